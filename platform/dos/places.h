// Folders: whether one is there, and making those the program keeps its
// user's files in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vlm::platform {

// Whether `path` is a folder (links followed).
bool IsDirectory(const std::string& path);

// The size of the regular file `path` names (links followed, names found
// ignoring case as file_names.h says), also of one that may not be written;
// nothing for a missing file, a folder or anything else. Never throws.
std::optional<std::int64_t> RegularFileSize(const std::string& path);

// `path` with a leading "~/" standing for the home folder ($HOME), as in a
// shell; any other path, or any path while there is no home, as it is.
std::string WithHomeExpanded(const std::string& path);

// Makes the folder `path` and every missing folder above it. True when it is
// there afterwards; otherwise false with the reason ("PATH: Not a directory")
// in *error.
bool MakeDirectories(const std::string& path, std::string* error);

}  // namespace vlm::platform
