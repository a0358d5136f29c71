// The font table itself: the widths every caller measures with, the glyphs
// whose bits are fixed, and the rules the designed glyphs keep.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "tables/tables.h"
#include "video/fixed_glyphs.h"

namespace vlm::test {
namespace {

const Glyph& GlyphFor(char character) { return FontTable[static_cast<std::size_t>(character - 32)]; }

std::string Name(int code) {
  return "'" + std::string(1, static_cast<char>(code)) + "' (" + std::to_string(code) + ")";
}

TEST(FontTable, WidthsAreTheFixedOnes) {
  // Codes 32..122 in order, sixteen to a line.
  constexpr std::array<int, 91> kWidths = {
      6, 4, 5, 7, 6, 7, 7, 3, 4, 4, 7, 6, 3, 6, 3, 7,  // 32..47
      7, 6, 6, 6, 7, 6, 6, 6, 6, 6, 2, 3, 5, 6, 5, 6,  // 48..63
      7, 6, 7, 7, 7, 7, 7, 7, 6, 4, 7, 7, 7, 7, 7, 6,  // 64..79
      7, 6, 7, 6, 6, 6, 6, 7, 6, 6, 7, 4, 7, 4, 7, 6,  // 80..95
      3, 7, 7, 6, 7, 6, 6, 7, 7, 4, 5, 7, 4, 7, 6, 6,  // 96..111
      7, 7, 7, 6, 5, 7, 6, 7, 7, 6, 6,                 // 112..122
  };
  for (int code = 32; code <= 122; ++code) {
    EXPECT_EQ(FontTable[static_cast<std::size_t>(code - 32)].width, kWidths[static_cast<std::size_t>(code - 32)])
        << Name(code);
  }
}

TEST(FontTable, FixedGlyphsMatchByteForByte) {
  for (const FixedGlyph& c : kFixedGlyphs) {
    const Glyph& glyph = GlyphFor(static_cast<char>(c.character));
    EXPECT_EQ(glyph.width, c.width) << Name(c.character);
    EXPECT_EQ(glyph.rows, c.rows) << Name(c.character);
  }
}

// Bits right of the width are never drawn, so a designed glyph that had any
// would lose part of itself. Q's tail is the one stored exception.
TEST(FontTable, NoBitLiesBeyondTheWidthButQsTail) {
  for (int code = 32; code <= 122; ++code) {
    const Glyph& glyph = FontTable[static_cast<std::size_t>(code - 32)];
    const unsigned inside = (0xFF00u >> glyph.width) & 0xFFu;
    for (int r = 0; r < 8; ++r) {
      const unsigned outside = glyph.rows[static_cast<std::size_t>(r)] & ~inside & 0xFFu;
      const unsigned expected = code == 'Q' && r == 7 ? 0x02u : 0u;
      EXPECT_EQ(outside, expected) << Name(code) << " row " << r;
    }
  }
}

TEST(FontTable, OnlyTheDescendersReachRowSeven) {
  const std::string descenders = "gjpqyQ";
  for (int code = 32; code <= 122; ++code) {
    const bool descends = FontTable[static_cast<std::size_t>(code - 32)].rows[7] != 0;
    EXPECT_EQ(descends, descenders.find(static_cast<char>(code)) != std::string::npos) << Name(code);
  }
}

// Capitals and digits stand on rows 0..6 in full; every other printable
// character draws something.
TEST(FontTable, CapitalsAndDigitsFillRowsZeroToSix) {
  for (int code = 33; code <= 122; ++code) {
    const Glyph& glyph = FontTable[static_cast<std::size_t>(code - 32)];
    std::uint8_t any = 0;
    for (const std::uint8_t row : glyph.rows) any |= row;
    EXPECT_NE(any, 0) << Name(code) << " draws nothing";
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) {
      EXPECT_NE(glyph.rows[0], 0) << Name(code) << " row 0";
      EXPECT_NE(glyph.rows[6], 0) << Name(code) << " row 6";
    }
  }
}

// Characters that a reader could take for one another are drawn differently.
TEST(FontTable, LookAlikesDiffer) {
  const char* const groups[] = {"0OQD", "1Il", "5S", "8B", "2Z", "6G", "UV", "ij"};
  for (const std::string group : groups) {
    for (std::size_t a = 0; a < group.size(); ++a) {
      for (std::size_t b = a + 1; b < group.size(); ++b) {
        EXPECT_NE(GlyphFor(group[a]).rows, GlyphFor(group[b]).rows) << group[a] << " and " << group[b];
      }
    }
  }
}

}  // namespace
}  // namespace vlm::test
