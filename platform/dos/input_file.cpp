/*
 * Reads a named file or standard input into a string in one pass, giving up as soon as the content
 * passes the limit. On failure or excess the string comes back empty, and only a failure sets the
 * error text.
 */
#include "platform/dos/input_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vlm::platform {

namespace {

InputRead ReadAll(std::FILE* file, std::size_t limit, std::string& content, std::string& error) {
  // With a limit of 100000 the reads ask for 65536 and then 34465 bytes, so 100001 at most are
  // held.
  char buffer[65536];
  std::size_t got;
  // One byte past the limit tells a file of exactly `limit` bytes from a larger one.
  while (content.size() <= limit &&
         (got = std::fread(buffer, 1, std::min(sizeof buffer, limit + 1 - content.size()), file)) > 0) {
    content.append(buffer, got);
  }
  if (std::ferror(file) != 0) {
    error = std::strerror(errno);
    content.clear();
    return InputRead::Failed;
  }
  if (content.size() > limit) {
    content.clear();
    return InputRead::TooLarge;
  }
  return InputRead::Whole;
}

}  // namespace

InputRead ReadInputFile(const std::string& path, std::size_t limit, std::string& content, std::string& error) {
  content.clear();
  if (path == "-") return ReadAll(stdin, limit, content, error);
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    error = std::strerror(errno);
    return InputRead::Failed;
  }
  const InputRead read = ReadAll(file, limit, content, error);
  std::fclose(file);
  return read;
}

// The shift rounds down: 5.5 MB gives "5 MB", and anything under 1 MB gives "0 MB".
std::string MegabytesText(std::size_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

}  // namespace vlm::platform
