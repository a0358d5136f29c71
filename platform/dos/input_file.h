// Reading a file that is only read, never written (a text season to import,
// the settings file, a replay script, a picture): unlike the DOS-style
// services of files.h, a read-only file is fine here, and the name is taken
// as it is given. "-" is standard input for ReadInputFile.
#pragma once

#include <cstddef>
#include <string>

namespace vlm::platform {

// The whole content of the file `path`: 0, or the <cerrno> number that says
// why it cannot be read (EISDIR, or EACCES on Windows, for a folder).
int ReadFileToEnd(const std::string& path, std::string& content);

enum class InputRead { Whole, Failed, TooLarge };

// Whether a named pipe (or another file that is no regular one: a device, a
// socket) is read and waited for, as a command line's file is; or refused at
// once, as a file the editor opens is, which must never hang the window.
enum class Pipes { Waited, Refused };

// The whole content of `path` (or of standard input for "-"): Failed, with
// `error` saying why, when it cannot be read; TooLarge when it holds more than
// `limit` bytes (reading stops there, so an endless stream such as /dev/zero
// ends too). With Pipes::Waited a pipe nobody writes to is waited for, as any
// reader waits; with Pipes::Refused it is Failed, "not a regular file".
InputRead ReadInputFile(const std::string& path, std::size_t limit, std::string& content, std::string& error,
                        Pipes pipes = Pipes::Waited);

// "4 MB" for 4 << 20, as messages name a limit.
std::string MegabytesText(std::size_t bytes);

}  // namespace vlm::platform
