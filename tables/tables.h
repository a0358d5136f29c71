// The built-in tables the program carries. Each is defined in its own file of
// this folder.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace vlm {

// 256 entries of red, green, blue (6-bit), in entry order.
extern const std::array<std::uint8_t, 768> StartupPalette;

// The font: glyphs for codes 32..122; bit 7 of a row byte is column 0.
struct Glyph {
  std::uint16_t width;
  std::array<std::uint8_t, 8> rows;
};
extern const std::array<Glyph, 91> FontTable;
// The glyphs of '|' and '~' that only path fields draw.
extern const std::array<Glyph, 2> PathGlyphTable;

// The two pointer shapes, as the mouse driver takes them: 16 words of screen
// mask, then 16 of cursor mask; bit 15 is the leftmost pixel.
extern const std::array<std::uint16_t, 32> ArrowPointer;
extern const std::array<std::uint16_t, 32> ProbePointer;

// The built-in 1994 season, 20 records of 146 bytes.
std::span<const std::uint8_t, 2920> BuiltInSeasonImage();

// The compressed photo collage (run-length code: 1, count high, count low, value).
std::span<const std::uint8_t> CompressedPhoto();

// The options dialog's driving-aid icons: aid i is AidIcons[i - 1], 8 rows
// whose bits 13 (leftmost pixel) down to 0 are the pixels.
extern const std::array<std::array<std::uint16_t, 8>, 6> AidIcons;

}  // namespace vlm
