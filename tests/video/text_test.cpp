#include "video/text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tables/tables.h"
#include "video/drawing_fixture.h"
#include "video/fixed_glyphs.h"

namespace vlm::test {
namespace {

// The pixels a glyph's row bytes ask for at (x, y), columns 0..width-1 only.
Pixels GlyphPixels(int width, const std::array<std::uint8_t, 8>& rows, int x, int y) {
  Pixels pixels;
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < width; ++c) {
      if (rows[static_cast<std::size_t>(r)] & (0x80 >> c)) pixels.emplace_back(x + c, y + r);
    }
  }
  return pixels;
}

TEST(TextWidth, CountsOneSpacingColumnPerCharacter) {
  struct Case {
    std::string text;
    int width;
  };
  const Case cases[] = {
      {"", 2},  // the empty text is not 0 wide
      {" ", 7},
      {"Save", 29},
      {"A:", 7 + 3},
      {std::string("\x01{", 2), 7 + 7},  // codes outside the font measure as the blank
      {std::string(1, '\xFF'), 7},
  };
  for (const Case& c : cases) EXPECT_EQ(TextWidth(c.text), c.width) << '"' << c.text << '"';
}

TEST(GlyphWidth, ReadsTheTableAndTreatsUnknownCodesAsBlank) {
  struct Case {
    unsigned char character;
    int width;
  };
  const Case cases[] = {{'A', 6}, {'W', 7}, {'1', 6}, {':', 2}, {'z', 6},
                        {' ', 6}, {31, 6},  {123, 6}, {255, 6}, {0, 6}};
  for (const Case& c : cases) EXPECT_EQ(GlyphWidth(c.character), c.width) << int{c.character};
}

TEST_F(DrawingTest, DrawCharSetsTheGlyphsBitsAndReturnsItsAdvance) {
  for (const FixedGlyph& c : kFixedGlyphs) {
    SCOPED_TRACE(std::string(1, static_cast<char>(c.character)));
    ClearSurface(0);
    EXPECT_EQ(DrawChar(c.character, 10, 20), c.width + 1);
    EXPECT_EQ(SetPixels(), GlyphPixels(c.width, c.rows, 10, 20));
  }
  ClearSurface(0);
  DrawChar('Q', 0, 0);
  for (int y = 0; y < 8; ++y) EXPECT_EQ(GetPixel(6, y), 0) << y;
}

TEST_F(DrawingTest, EveryGlyphDrawsExactlyItsTableBits) {
  for (int code = 32; code <= 122; ++code) {
    const Glyph& glyph = FontTable[static_cast<std::size_t>(code - 32)];
    ClearSurface(0);
    EXPECT_EQ(DrawChar(static_cast<unsigned char>(code), 100, 50), glyph.width + 1) << code;
    EXPECT_EQ(SetPixels(), GlyphPixels(glyph.width, glyph.rows, 100, 50)) << code;
  }
}

TEST_F(DrawingTest, DrawCharOfACodeOutsideTheFontDrawsNothing) {
  for (int code : {0, 31, 123, 200, 255}) {
    EXPECT_EQ(DrawChar(static_cast<unsigned char>(code), 5, 5), 7) << code;
  }
  EXPECT_TRUE(SetPixels().empty());
}

TEST_F(DrawingTest, DrawTextIsTransparentAndSetsThePen) {
  ClearSurface(9);
  DrawText(3, 4, "AW", 2);
  EXPECT_EQ(PenColour, 2);
  // Each glyph at the x where the one before ended; every other pixel keeps 9.
  const FixedGlyph& a = FixedGlyphFor('A');
  const FixedGlyph& w_glyph = FixedGlyphFor('W');
  Pixels glyphs = GlyphPixels(a.width, a.rows, 3, 4);
  const Pixels w = GlyphPixels(w_glyph.width, w_glyph.rows, 3 + a.width + 1, 4);
  glyphs.insert(glyphs.end(), w.begin(), w.end());
  int pen_pixels = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      const int p = GetPixel(x, y);
      ASSERT_TRUE(p == 9 || p == 2) << x << "," << y;
      if (p == 2) ++pen_pixels;
    }
  }
  EXPECT_EQ(pen_pixels, static_cast<int>(glyphs.size()));
  for (auto [x, y] : glyphs) EXPECT_EQ(GetPixel(x, y), 2) << x << "," << y;
}

TEST_F(DrawingTest, DrawTextOfTheEmptyTextChangesNothing) {
  SetPenColour(77);
  DrawText(0, 0, "", 3);
  EXPECT_EQ(PenColour, 77);
  EXPECT_TRUE(SetPixels().empty());
}

TEST_F(DrawingTest, TextPastTheRightEdgeIsClipped) {
  DrawText(316, 196, "WW", 4);
  // Only the part of the first W that lies on the surface: nothing wraps
  // round to the left edge of the rows below, and the second W is all off it.
  const Glyph& w = FontTable['W' - 32];
  Pixels inside;
  for (auto [x, y] : GlyphPixels(w.width, w.rows, 316, 196)) {
    if (x < 320 && y < 200) inside.emplace_back(x, y);
  }
  EXPECT_EQ(SetPixels(), InRowOrder(inside));
  EXPECT_EQ(GetPixel(316, 196), 4);  // W's top-left pixel
}

}  // namespace
}  // namespace vlm::test
