#include "platform/dos/input_file.h"

#include <cstring>

#include "platform/os/os_files.h"

namespace vlm::platform {

namespace {

int ReadAll(os::FileHandle file, std::string& content) {
  char buffer[65536];
  for (;;) {
    std::size_t got = 0;
    if (const int error = os::ReadNext(file, buffer, sizeof buffer, &got)) return error;
    if (got == 0) return 0;
    content.append(buffer, got);
  }
}

}  // namespace

int ReadFileToEnd(const std::string& path, std::string& content) {
  content.clear();
  os::FileHandle file = os::NoFile;
  if (const int error = os::OpenForReading(path, &file)) return error;
  const int error = ReadAll(file, content);
  os::Close(file);
  return error;
}

bool ReadInputFile(const std::string& path, std::string& content, std::string& error) {
  content.clear();
  const int failure = path == "-" ? ReadAll(os::StandardInput(), content) : ReadFileToEnd(path, content);
  if (failure != 0) error = std::strerror(failure);
  return failure == 0;
}

}  // namespace vlm::platform
