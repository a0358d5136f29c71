/*
 * Saves the composed picture as a numbered PNG. SaveScreenshot makes the folder, WriteScreenshot
 * claims a name and passes the scaled pixels to the PNG writer, and the outcome returns as text
 * for the window's title. No number is kept between calls: each search starts at 000, so a gap
 * left by a deleted file is filled first.
 */
#include "platform/sdl/screenshot.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/pc/adapter.h"
#include "platform/png/png_writer.h"

namespace vlm::platform::window {

std::string ScreenshotName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "velmarin-%03d.png", number);
  return name;
}

std::vector<std::uint32_t> ScaleForScreenshot(const std::uint32_t* argb) {
  std::vector<std::uint32_t> scaled(static_cast<std::size_t>(ScreenshotWidth) * ScreenshotHeight);
  constexpr int across = ScreenshotWidth / ScreenWidth;
  for (int y = 0; y < ScreenshotHeight; ++y) {
    // Multiplying before dividing spreads the 200 rows over 960: y = 4 gives 800 / 960 = row 0, y
    // = 5 gives row 1, and row 4 gets only y = 20 to 23.
    const std::uint32_t* from = argb + static_cast<std::size_t>(y * ScreenHeight / ScreenshotHeight) * ScreenWidth;
    std::uint32_t* to = scaled.data() + static_cast<std::size_t>(y) * ScreenshotWidth;
    for (int x = 0; x < ScreenshotWidth; ++x) to[x] = from[x / across];
  }
  return scaled;
}

std::optional<std::filesystem::path> WriteScreenshot(const std::filesystem::path& directory, const std::uint32_t* argb,
                                                     std::string* error) {
  for (int number = 0; number < MaxScreenshots; ++number) {
    const std::filesystem::path path = directory / ScreenshotName(number);
    // Claiming the name with O_EXCL first means that a file made meanwhile by
    // anyone else is skipped, never overwritten.
    const int fd = open(path.string().c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) {
      // Only a taken name moves the search on; another error, such as a missing folder, ends it at
      // once.
      if (errno == EEXIST) continue;
      if (error != nullptr) *error = path.string() + ": " + std::strerror(errno);
      return std::nullopt;
    }
    close(fd);
    std::string reason;
    if (!WritePng(path.string(), ScaleForScreenshot(argb).data(), ScreenshotWidth, ScreenshotHeight, &reason)) {
      std::error_code ignored;
      // Frees the claimed number again; the error_code overload does not throw over a failed
      // removal, so the writer's reason is still reported.
      std::filesystem::remove(path, ignored);
      if (error != nullptr) *error = path.string() + ": " + reason;
      return std::nullopt;
    }
    return path;
  }
  if (error != nullptr) *error = "every name from velmarin-000.png to velmarin-999.png is taken";
  return std::nullopt;
}

std::string SaveScreenshot(const std::string& folder, const std::uint32_t* argb) {
  const std::filesystem::path directory = folder.empty() ? std::filesystem::path(".") : std::filesystem::path(folder);
  std::error_code made;
  // A failure here is not checked: the open in WriteScreenshot then fails and supplies the
  // message.
  std::filesystem::create_directories(directory, made);
  std::string error;
  if (const auto path = WriteScreenshot(directory, argb, &error)) {
    std::fprintf(stderr, "velmarin: screenshot written to %s\n", path->string().c_str());
    return "Screenshot saved: " + path->filename().string();
  }
  std::fprintf(stderr, "velmarin: screenshot not written: %s\n", error.c_str());
  return "Screenshot not written: " + error;
}

}  // namespace vlm::platform::window
