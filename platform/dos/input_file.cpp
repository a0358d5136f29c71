#include "platform/dos/input_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vlm::platform {

namespace {

bool ReadAll(std::FILE* file, std::string& content) {
  char buffer[65536];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, got);
  return std::ferror(file) == 0;
}

}  // namespace

bool ReadInputFile(const std::string& path, std::string& content, std::string& error) {
  content.clear();
  if (path == "-") {
    if (ReadAll(stdin, content)) return true;
    error = std::strerror(errno);
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    error = std::strerror(errno);
    return false;
  }
  const bool read = ReadAll(file, content);
  if (!read) error = std::strerror(errno);
  std::fclose(file);
  return read;
}

}  // namespace vlm::platform
