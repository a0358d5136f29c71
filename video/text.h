// Text in the built-in proportional font (8 rows, transparent background).
#pragma once

#include <string>
#include <string_view>

namespace vlm {

int DrawChar(unsigned char character, int x, int y);  // returns the advance, width + 1
void DrawText(int x, int y, std::string_view text, int colour);
int TextWidth(std::string_view text);  // 2 for the empty text
int GlyphWidth(unsigned char character);

// The text of a path field (UTF-8), kept exactly as typed: every printable
// ASCII character as the font draws it, '|' and '~' too (with glyphs of their
// own, which only path fields show); a character the font lacks as its
// closest ASCII letters ("?" when it has none) over a dotted line, so that it
// is seen to stand for another.
int DrawPathText(int x, int y, std::string_view utf8, int colour);  // returns the advance
int PathTextWidth(std::string_view utf8);                           // 0 for the empty text
// The end of `utf8` after "..", whole characters, within `width` pixels; the
// text itself where it fits.
std::string PathCutAtLeft(std::string_view utf8, int width);
// The start of `utf8` before "..", likewise.
std::string PathCutAtRight(std::string_view utf8, int width);

}  // namespace vlm
