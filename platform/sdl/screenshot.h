// F12 screenshots: the picture as the window shows it, pointer included,
// scaled by whole numbers to 1280 x 960 (4:3) with sharp pixels, as
// velmarin-NNN.png in the screenshot folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vlm::platform::window {

inline constexpr int MaxScreenshots = 1000;  // velmarin-000.png .. velmarin-999.png
inline constexpr int ScreenshotWidth = 1280;
inline constexpr int ScreenshotHeight = 960;

std::string ScreenshotName(int number);

// The 320 x 200 picture `argb` at 1280 x 960: each pixel becomes a block of
// whole output pixels, 4 wide and 5 tall (every fifth row 4 tall), so
// no colour is blended.
std::vector<std::uint32_t> ScaleForScreenshot(const std::uint32_t* argb);

// Writes `argb` (320 x 200 pixels, 0xAARRGGBB) scaled for a screenshot under
// the first free name in `directory`; an existing file is never overwritten.
// Returns the path written, or none with the reason in *error.
std::optional<std::filesystem::path> WriteScreenshot(const std::filesystem::path& directory, const std::uint32_t* argb,
                                                     std::string* error);

// F12: writes the screenshot into `folder` (made when missing; empty: the
// current folder) and says in one line on standard error which file was
// written, or why none was. Returns the short form of that line for the
// window's title ("Screenshot saved: velmarin-001.png").
std::string SaveScreenshot(const std::string& folder, const std::uint32_t* argb);

}  // namespace vlm::platform::window
