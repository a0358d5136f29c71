#include "platform/sdl/screenshot.h"

#include <png.h>

#include <array>
#include <cstdio>

#include "platform/pc/adapter.h"
#include "platform/png/png_image.h"

namespace vlm::platform::window {

std::vector<std::uint32_t> ScaleForScreenshot(const std::uint32_t* argb) {
  std::vector<std::uint32_t> scaled(static_cast<std::size_t>(ScreenshotWidth) * ScreenshotHeight);
  constexpr int across = ScreenshotWidth / ScreenWidth;
  for (int y = 0; y < ScreenshotHeight; ++y) {
    const std::uint32_t* from = argb + static_cast<std::size_t>(y * ScreenHeight / ScreenshotHeight) * ScreenWidth;
    std::uint32_t* to = scaled.data() + static_cast<std::size_t>(y) * ScreenshotWidth;
    for (int x = 0; x < ScreenshotWidth; ++x) to[x] = from[x / across];
  }
  return scaled;
}

namespace {

std::string NotWritten(const std::string& reason) {
  std::fprintf(stderr, "velmarin: screenshot not written: %s\n", reason.c_str());
  return "Screenshot not written: " + reason;
}

}  // namespace

std::string SaveScreenshot(const std::string& folder, const std::uint32_t* argb, ScreenshotWriter write) {
  std::vector<std::uint8_t> png;
  std::string error;
  if (!EncodePngWith(png_image_write_to_memory, png_image_free, ScaleForScreenshot(argb).data(), ScreenshotWidth,
                     ScreenshotHeight, png, &error)) {
    return NotWritten(error);
  }
  std::array<char, 1024> said{};
  if (!write(folder.c_str(), png.data(), png.size(), said.data(), static_cast<int>(said.size()))) {
    return NotWritten(said.data());
  }
  const std::string path = said.data();
  std::fprintf(stderr, "velmarin: screenshot written to %s\n", path.c_str());
  return "Screenshot saved: " + path.substr(path.find_last_of("/\\") + 1);
}

}  // namespace vlm::platform::window
