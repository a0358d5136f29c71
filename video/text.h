// Text in the built-in proportional font (8 rows, transparent background).
#pragma once

#include <string_view>

namespace vlm {

int DrawChar(unsigned char character, int x, int y);  // returns the advance, width + 1
void DrawText(int x, int y, std::string_view text, int colour);
int TextWidth(std::string_view text);  // 2 for the empty text
int GlyphWidth(unsigned char character);

}  // namespace vlm
