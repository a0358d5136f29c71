// Writing a file that the program makes for its user and never reads back (a
// picture, a screenshot): made or emptied and written in one go. Not the
// DOS-style replacement of replacement_file.h: no temporary file, no flush,
// and the name is taken as it is given.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/os/os_files.h"

namespace vlm::platform {

// Writes `bytes` as the whole of `path`. An existing file is emptied first,
// or left alone with EEXIST (os::Existing::Refused). 0, or the <cerrno>
// number that says why not; a file left half-written is removed.
int WriteOutputFile(const std::string& path, std::span<const std::uint8_t> bytes,
                    os::Existing existing = os::Existing::Emptied);

}  // namespace vlm::platform
