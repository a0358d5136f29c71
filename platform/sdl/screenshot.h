// F12 screenshots: the 320 x 200 picture as the window shows it, pointer
// included, as velmarin-NNN.png in the current directory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vlm::platform::window {

inline constexpr int MaxScreenshots = 1000;  // velmarin-000.png .. velmarin-999.png

std::string ScreenshotName(int number);

// Writes `argb` (320 x 200 pixels, 0xAARRGGBB) under the first free name in
// `directory`; an existing file is never overwritten. Returns the path
// written, or none with the reason in *error.
std::optional<std::filesystem::path> WriteScreenshot(const std::filesystem::path& directory, const std::uint32_t* argb,
                                                     std::string* error);

}  // namespace vlm::platform::window
