// Reading a file that is only read, never written (a text season to import):
// unlike the DOS-style services of files.h, a read-only file is fine here.
// "-" is standard input.
#pragma once

#include <string>

namespace vlm::platform {

// The whole content of `path` (or of standard input for "-"). False, with
// *error saying why, when it cannot be read.
bool ReadInputFile(const std::string& path, std::string& content, std::string& error);

}  // namespace vlm::platform
