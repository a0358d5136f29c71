// Writes a sheet of the built-in font as a PNG, for looking at the glyphs:
// every glyph in code order, then some sample lines and look-alike pairs, in
// dark text on a light panel, at 1:1.
//
//   font_sheet OUT.png
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/png/png_writer.h"
#include "tables/tables.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 120;
constexpr std::uint32_t kPaper = 0xFFD0D0D0;
constexpr std::uint32_t kInk = 0xFF000000;

struct Sheet {
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kWidth * kHeight, kPaper);

  // Draws one glyph as the editor does (columns beyond the width stay clear)
  // and returns the advance.
  int Char(unsigned char code, int x, int y) {
    const int index = code >= 32 && code <= 122 ? code - 32 : 0;
    const vlm::Glyph& glyph = vlm::FontTable[static_cast<std::size_t>(index)];
    for (int r = 0; r < 8; ++r) {
      for (int c = 0; c < glyph.width; ++c) {
        const int px = x + c;
        const int py = y + r;
        if ((glyph.rows[static_cast<std::size_t>(r)] & (0x80 >> c)) && px >= 0 && px < kWidth && py >= 0 &&
            py < kHeight) {
          pixels[static_cast<std::size_t>(py * kWidth + px)] = kInk;
        }
      }
    }
    return glyph.width + 1;
  }

  void Text(int x, int y, std::string_view text) {
    for (const char ch : text) x += Char(static_cast<unsigned char>(ch), x, y);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: font_sheet OUT.png\n");
    return 2;
  }
  Sheet sheet;
  // The whole table, 23 glyphs to a line on a fixed pitch.
  for (int code = 32; code <= 122; ++code) {
    const int i = code - 32;
    sheet.Char(static_cast<unsigned char>(code), 4 + (i % 23) * 13, 4 + (i / 23) * 12);
  }
  // Running text at the editor's spacing.
  const std::string_view lines[] = {
      "The quick brown fox jumps over the lazy dog.",
      "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG!",
      "0O 1Il 5S 8B 2Z 6G 9g DO UV",
      "Save Load Options OK Cancel Reset <<  >>",
      "[a-z] (1,234.5) 50% #3 $9 @x 'q' \"p\" \\/ ^_`",
      "Player's horsepower: 716   Grip: 100",
  };
  int y = 54;
  for (const std::string_view line : lines) {
    sheet.Text(4, y, line);
    y += 11;
  }
  std::string error;
  if (!vlm::platform::WritePng(argv[1], sheet.pixels.data(), kWidth, kHeight, &error)) {
    std::fprintf(stderr, "font_sheet: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
