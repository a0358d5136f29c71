// The emulated VGA adapter: 64,000 bytes of video memory (mode 13h, 320 x 200,
// one palette index per pixel), a DAC of 256 entries of 6-bit red, green and
// blue, and the video mode number. Plain values; the host presents them.
#pragma once

#include <array>
#include <cstdint>

namespace vlm::platform {

inline constexpr int ScreenWidth = 320;
inline constexpr int ScreenHeight = 200;
inline constexpr int ScreenBytes = ScreenWidth * ScreenHeight;

inline constexpr std::uint8_t TextMode = 0x03;
inline constexpr std::uint8_t GraphicsMode = 0x13;

struct DacEntry {
  std::uint8_t red = 0, green = 0, blue = 0;  // 0..63 each
  bool operator==(const DacEntry&) const = default;
};

struct Adapter {
  std::array<std::uint8_t, ScreenBytes> memory{};
  std::array<DacEntry, 256> dac{};
  std::uint8_t mode = TextMode;
};

// The one adapter of the machine.
Adapter& TheAdapter();

// 6-bit DAC value to 8 bits: v x 255 / 63, rounded.
constexpr std::uint8_t Dac6To8(std::uint8_t v) { return static_cast<std::uint8_t>((v * 255 + 31) / 63); }

}  // namespace vlm::platform
