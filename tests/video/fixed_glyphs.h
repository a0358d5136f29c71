// The glyphs whose bits are fixed, byte for byte: the font test checks the
// table against them, the text test draws them.
#pragma once

#include <array>
#include <cstdint>

namespace vlm::test {

struct FixedGlyph {
  unsigned char character;
  int width;
  std::array<std::uint8_t, 8> rows;  // bit 7 is column 0
};

inline constexpr FixedGlyph kFixedGlyphs[] = {
    {'A', 6, {0x30, 0x78, 0xCC, 0xCC, 0xFC, 0xCC, 0xCC, 0x00}},
    {'W', 7, {0xC6, 0xC6, 0xD6, 0xFE, 0xFE, 0xEE, 0xC6, 0x00}},
    // Q's tail reaches column 6, past its width of 6, and is cut there.
    {'Q', 6, {0x78, 0xCC, 0xCC, 0xCC, 0xCC, 0xDC, 0x78, 0x1E}},
    {'g', 7, {0x00, 0x00, 0x76, 0xCC, 0xCC, 0x7C, 0x0C, 0xF8}},
    {'1', 6, {0x30, 0x70, 0x30, 0x30, 0x30, 0x30, 0xFC, 0x00}},
    {':', 2, {0x00, 0xC0, 0xC0, 0x00, 0xC0, 0xC0, 0x00, 0x00}},
    {' ', 6, {0, 0, 0, 0, 0, 0, 0, 0}},
};

constexpr const FixedGlyph& FixedGlyphFor(unsigned char character) {
  for (const FixedGlyph& glyph : kFixedGlyphs) {
    if (glyph.character == character) return glyph;
  }
  return kFixedGlyphs[0];
}

}  // namespace vlm::test
