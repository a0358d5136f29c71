#include "platform/sdl/screenshot.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/adapter.h"
#include "platform/png/png_writer.h"

namespace vlm::platform::window {

std::string ScreenshotName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "velmarin-%03d.png", number);
  return name;
}

std::optional<std::filesystem::path> WriteScreenshot(const std::filesystem::path& directory, const std::uint32_t* argb,
                                                     std::string* error) {
  for (int number = 0; number < MaxScreenshots; ++number) {
    const std::filesystem::path path = directory / ScreenshotName(number);
    // Claiming the name with O_EXCL first means that a file made meanwhile by
    // anyone else is skipped, never overwritten.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      if (error != nullptr) *error = path.string() + ": " + std::strerror(errno);
      return std::nullopt;
    }
    close(fd);
    std::string reason;
    if (!WritePng(path.string(), argb, ScreenWidth, ScreenHeight, &reason)) {
      std::error_code ignored;
      std::filesystem::remove(path, ignored);
      if (error != nullptr) *error = path.string() + ": " + reason;
      return std::nullopt;
    }
    return path;
  }
  if (error != nullptr) *error = "every name from velmarin-000.png to velmarin-999.png is taken";
  return std::nullopt;
}

}  // namespace vlm::platform::window
