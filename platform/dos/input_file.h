// Reading a file that is only read, never written (a text season to import,
// the settings file, a replay script, a picture): unlike the DOS-style
// services of files.h, a read-only file is fine here, and the name is taken
// as it is given.
#pragma once

#include <string>

namespace vlm::platform {

// The whole content of the file `path`: 0, or the <cerrno> number that says
// why it cannot be read (EISDIR, or EACCES on Windows, for a folder).
int ReadFileToEnd(const std::string& path, std::string& content);

// The whole content of `path` (or of standard input for "-"). False, with
// *error saying why, when it cannot be read.
bool ReadInputFile(const std::string& path, std::string& content, std::string& error);

}  // namespace vlm::platform
