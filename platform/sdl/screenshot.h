// F12 screenshots: the picture as the window shows it, pointer included,
// scaled by whole numbers to 1280 x 960 (4:3) with sharp pixels, encoded as a
// PNG file and handed to the program, which writes it as velmarin-NNN.png in
// the screenshot folder (platform/module/screenshot_file.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vlm::platform::window {

inline constexpr int ScreenshotWidth = 1280;
inline constexpr int ScreenshotHeight = 960;

// The 320 x 200 picture `argb` at 1280 x 960: each pixel becomes a block of
// whole output pixels, 4 wide and 5 tall (every fifth row 4 tall), so
// no colour is blended.
std::vector<std::uint32_t> ScaleForScreenshot(const std::uint32_t* argb);

// The program's side that writes the file (WindowServices::write_screenshot).
using ScreenshotWriter = bool (*)(const char* folder, const std::uint8_t* png, std::size_t size, char* said,
                                  int said_size);

// F12: `argb` (320 x 200 pixels, 0xAARRGGBB) scaled, encoded and written by
// `write` into `folder`, and one line on standard error that says which
// file was written, or why none was. Returns the short form of that line for
// the window's title ("Screenshot saved: velmarin-001.png").
std::string SaveScreenshot(const std::string& folder, const std::uint32_t* argb, ScreenshotWriter write);

}  // namespace vlm::platform::window
