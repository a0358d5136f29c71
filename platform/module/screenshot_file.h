// F12's file, written on the program's side of the window module: the window
// hands over the picture as the bytes of a PNG file, and the program's file
// layer puts them under the first free name velmarin-NNN.png.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vlm::platform {

inline constexpr int MaxScreenshots = 1000;  // velmarin-000.png .. velmarin-999.png

std::string ScreenshotName(int number);

// Writes `png` under the first free name in `folder` (made when missing;
// empty: the current folder); an existing file is never overwritten. Returns
// the path written, or none with the reason in *error.
std::optional<std::string> WriteScreenshotFile(const std::string& folder, std::span<const std::uint8_t> png,
                                               std::string* error);

// WriteScreenshotFile as the window module calls it (WindowServices): true
// with the path written in `said`, or false with the reason there.
bool WriteScreenshotService(const char* folder, const std::uint8_t* png, std::size_t size, char* said, int said_size);

}  // namespace vlm::platform
