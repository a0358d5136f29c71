/*
 * Draws and measures strings glyph by glyph, setting pixels through PutPixel only where a glyph
 * row has a bit. DrawText and TextWidth work byte by byte, while the path functions first split
 * UTF-8 into ShownCharacters and then draw or measure the ASCII glyphs of each. Drawing and
 * measuring both advance by glyph width plus one, so a measured width matches the drawn advance. A
 * colour set for drawing stays in the shared pen afterwards.
 */
#include "video/text.h"

#include <vector>

#include "platform/pc/transliteration.h"
#include "tables/tables.h"
#include "video/screen.h"

namespace vlm {

namespace {

// Codes outside the table are drawn and measured as the blank.
const Glyph& GlyphOf(unsigned char character) {
  // 'A' (65) gives entry 33; '{' (123) is past the end and gives entry 0.
  const int index = character >= 32 && character <= 122 ? character - 32 : 0;
  return FontTable[static_cast<std::size_t>(index)];
}

}  // namespace

// Draws in whatever pen colour is current, so the caller sets it first.
int DrawChar(unsigned char character, int x, int y) {
  const Glyph& glyph = GlyphOf(character);
  for (int row = 0; row < 8; ++row) {
    const unsigned bits = glyph.rows[static_cast<std::size_t>(row)];
    for (int column = 0; column < glyph.width; ++column) {
      // The top bit is the leftmost column: a glyph 3 wide tests 0x80, 0x40 and 0x20.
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
  for (const char c : text) width += GlyphWidth(static_cast<unsigned char>(c)) + 1;
  return width;
}

int GlyphWidth(unsigned char character) { return GlyphOf(character).width; }

namespace {

// Both codes (124 and 126) lie above the font's last, 122, so GlyphOf would show them as blanks.
const Glyph& PathGlyphOf(char c) {
  if (c == '|') return PathGlyphTable[0];
  if (c == '~') return PathGlyphTable[1];
  return GlyphOf(static_cast<unsigned char>(c));
}

// One character as a path field shows it.
struct ShownCharacter {
  std::string_view utf8;
  std::string_view ascii;  // the glyphs drawn
  bool marked;             // a character the font lacks
};

std::vector<ShownCharacter> ShownCharacters(std::string_view utf8) {
  std::vector<ShownCharacter> shown;
  for (const platform::TextCharacter& c : platform::CharactersOf(utf8)) {
    // In UTF-8 more than one byte means a character outside ASCII.
    const bool marked = c.utf8.size() > 1;
    shown.push_back({c.utf8, c.ascii.empty() ? std::string_view("?") : c.ascii, marked});
  }
  return shown;
}

int Width(const ShownCharacter& c) {
  int width = 0;
  for (const char a : c.ascii) width += PathGlyphOf(a).width + 1;
  return width;
}

}  // namespace

int DrawPathText(int x, int y, std::string_view utf8, int colour) {
  SetPenColour(colour);
  const int start = x;
  for (const ShownCharacter& c : ShownCharacters(utf8)) {
    const int left = x;
    for (const char a : c.ascii) {
      const Glyph& glyph = PathGlyphOf(a);
      for (int row = 0; row < 8; ++row) {
        const unsigned bits = glyph.rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < glyph.width; ++column) {
          if (bits & (0x80u >> column)) PutPixel(x + column, y + row);
        }
      }
      x += glyph.width + 1;
    }
    // The mark: every other pixel of the row below the letters.
    if (c.marked) {
      // Stops short of the gap column: one glyph 5 wide at 10 leaves x at 16, with dots at 10, 12
      // and 14.
      for (int dot = left; dot < x - 1; dot += 2) PutPixel(dot, y + 8);
    }
  }
  return x - start;
}

int PathTextWidth(std::string_view utf8) {
  int width = 0;
  for (const ShownCharacter& c : ShownCharacters(utf8)) width += Width(c);
  return width;
}

std::string PathCutAtLeft(std::string_view utf8, int width) {
  if (PathTextWidth(utf8) <= width) return std::string(utf8);
  const std::vector<ShownCharacter> shown = ShownCharacters(utf8);
  // The dots are counted first and always kept, even when `width` is too small for them.
  int used = TextWidth("..");
  std::size_t first = shown.size();
  while (first > 0 && used + Width(shown[first - 1]) <= width) used += Width(shown[--first]);
  std::string cut = "..";
  // Appends the original bytes, not the ASCII letters, so DrawPathText can still mark them.
  for (std::size_t i = first; i < shown.size(); ++i) cut += shown[i].utf8;
  return cut;
}

std::string PathCutAtRight(std::string_view utf8, int width) {
  if (PathTextWidth(utf8) <= width) return std::string(utf8);
  const std::vector<ShownCharacter> shown = ShownCharacters(utf8);
  int used = TextWidth("..");
  std::string cut;
  for (const ShownCharacter& c : shown) {
    // Stops at the first character that does not fit, even if a later one is narrower, so the
    // result stays an unbroken start.
    if (used + Width(c) > width) break;
    used += Width(c);
    cut += c.utf8;
  }
  return cut + "..";
}

}  // namespace vlm
