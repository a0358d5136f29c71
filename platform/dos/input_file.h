// Reading a file that is only read, never written (a text season to import,
// the settings file): unlike the DOS-style services of files.h, a read-only
// file is fine here. "-" is standard input.
#pragma once

#include <cstddef>
#include <string>

namespace vlm::platform {

enum class InputRead { Whole, Failed, TooLarge };

// The whole content of `path` (or of standard input for "-"): Failed, with
// `error` saying why, when it cannot be read; TooLarge when it holds more than
// `limit` bytes (reading stops there, so an endless stream such as /dev/zero
// ends too). A pipe nobody writes to is waited for, as any reader waits.
InputRead ReadInputFile(const std::string& path, std::size_t limit, std::string& content, std::string& error);

// "4 MB" for 4 << 20, as messages name a limit.
std::string MegabytesText(std::size_t bytes);

}  // namespace vlm::platform
