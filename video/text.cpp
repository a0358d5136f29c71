/*
 * Draws and measures text glyph by glyph from FontTable. Both paths look glyphs up through
 * GlyphOf, so widths agree with what is drawn. DrawText leaves its colour in the shared PenColour,
 * which DrawChar uses as it finds it.
 */
#include "video/text.h"

#include "tables/tables.h"
#include "video/screen.h"

namespace vlm {

namespace {

// Codes outside the table are drawn and measured as the blank.
const Glyph& GlyphOf(unsigned char character) {
  // 'A' (65) gives 33; '{' (123) gives 0.
  const int index = character >= 32 && character <= 122 ? character - 32 : 0;
  return FontTable[static_cast<std::size_t>(index)];
}

}  // namespace

int DrawChar(unsigned char character, int x, int y) {
  const Glyph& glyph = GlyphOf(character);
  for (int row = 0; row < 8; ++row) {
    const unsigned bits = glyph.rows[static_cast<std::size_t>(row)];
    for (int column = 0; column < glyph.width; ++column) {
      // The top bit is the leftmost column.
      if (bits & (0x80u >> column)) PutPixel(x + column, y + row);
    }
  }
  return glyph.width + 1;
}

void DrawText(int x, int y, std::string_view text, int colour) {
  if (text.empty()) return;
  SetPenColour(colour);
  for (const char c : text) x += DrawChar(static_cast<unsigned char>(c), x, y);
}

int TextWidth(std::string_view text) {
  if (text.empty()) return 2;
  int width = 0;
  // Matches DrawChar's advance, including the gap after the last character.
  for (const char c : text) width += GlyphWidth(static_cast<unsigned char>(c)) + 1;
  return width;
}

int GlyphWidth(unsigned char character) { return GlyphOf(character).width; }

}  // namespace vlm
