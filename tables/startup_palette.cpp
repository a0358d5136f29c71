// The editor's palette at start: 256 entries, each RRGGBB with two hexadecimal
// digits (00..3F) per 6-bit component, sixteen entries to a row.
#include <string_view>

#include "tables/tables.h"

namespace vlm {

namespace {

// Turns the hexadecimal text below into a 768-byte table at compile time. The adjacent literals
// join into one text, ParsePalette walks it and uses HexDigit for each digit, and the
// static_asserts check known entries before the table is copied out under the name other code
// links to. The last entry of a row touches the first of the next without a blank, which is fine
// because digits are taken strictly in pairs.
constexpr std::string_view
    kStartupPaletteText =
        "000000 2F2F2F 2F0F0F 3F3F00 002700 0F0027 17273F 1F1F1F 3F3F3F 3F0F0F 171717 001700 272727 2F2F2F 373737 "
        "001F00"  // 0..15
        "072400 082500 092600 0A2700 0B2800 0C2900 0D2A00 0E2B00 1B1B1F 1C1C20 1D1D20 1E1E21 1F1F22 202023 212124 "
        "222225"  // 16..31
        "000000 070707 0B0B0B 0F0F0F 131313 171717 1B1B1B 1F1F1F 232323 272727 2B2B2B 2F2F2F 333333 373737 3B3B3B "
        "3F3F3F"  // 32..47
        "000000 070002 0B0003 0F0003 130004 170004 1B0005 1F0005 230006 270006 2B0007 2F0007 330008 370008 3B0009 "
        "3F0009"  // 48..63
        "000000 020702 040B04 050F05 061306 061706 071B07 071F07 082308 082708 082B08 092F09 093309 093709 093B09 "
        "093F09"  // 64..79
        "000000 020007 03000B 03000F 040013 040017 05001B 05001F 060023 060027 07002B 07002F 080033 080037 09003B "
        "09003F"  // 80..95
        "000000 070702 0B0B03 0F0F03 131304 171704 1B1B05 1F1F05 232306 272706 2B2B07 2F2F07 333308 373708 3B3B09 "
        "3F3F09"  // 96..111
        "1B0400 1F0A00 230700 270B00 2B0F00 2F1300 331700 371B00 0B0400 0F0A00 130700 170B00 1B0F00 1F1300 231700 "
        "271B00"  // 112..127
        "12253F 13263F 14273F 15283F 16293F 172A3F 182B3F 192C3F 051105 061506 051205 061406 061606 3D3D0D 3C3C11 "
        "3A3A14"  // 128..143
        "071307 0C160C 101910 151C15 091909 0D1B0D 121E12 162016 172317 1B271B 1F2B1F 232F23 273327 2B372B 393918 "
        "333F33"  // 144..159
        "0D0532 110931 140E30 18132F 32050D 310911 300E14 2F1318 232317 27271B 2B2B1F 2F2F23 333327 37372B 3B3B2F "
        "3F3F33"  // 160..175
        "25251E 282821 2C2C25 313128 34342C 373731 3B3B34 3F3F37 252521 282825 2C2C28 31312C 343431 373734 3B3B37 "
        "3F3F3B"  // 176..191
        "1B1F07 1F230B 23270F 272B13 2B2F17 2F331B 33371F 373B23 23170F 271B13 2B1F17 2F231B 33271F 372B23 3B2F27 "
        "3F332B"  // 192..207
        "000101 000202 000404 000606 000808 000A0A 000C0C 000E0E 001010 001111 001313 001515 001717 001919 001B1B "
        "001D1D"  // 208..223
        "001F1F 002020 002222 002424 002626 002828 002A2A 002C2C 1A2D3F 1B2E3F 1C2F3F 1D303F 1E313F 1F323F 20333F "
        "21343F"  // 224..239
        "07080B 08090C 090A0E 0A0C0F 0B0D11 0D0E12 0E1014 101116 111317 121419 14161A 15171C 17181D 181A1F 1A1C21 "
        "3F3F3F"  // 240..255;

    constexpr int
    HexDigit(char c) {
  // Relies on the digits sorting below the letters. Only capitals work: 'F' gives 70 - 65 + 10 =
  // 15, but 'a' would give 42.
  return c <= '9' ? c - '0' : c - 'A' + 10;
}

// A blank may stand between pairs but not inside one, where it would be read as a digit. More than
// 768 pairs would index past the table and stop the compilation; fewer leave zeros at the end.
constexpr std::array<std::uint8_t, 768> ParsePalette(std::string_view text) {
  std::array<std::uint8_t, 768> table{};
  std::size_t out = 0;
  for (std::size_t i = 0; i + 1 < text.size();) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    // "2F" gives 2 * 16 + 15 = 47.
    table[out++] = static_cast<std::uint8_t>(HexDigit(text[i]) * 16 + HexDigit(text[i + 1]));
    i += 2;
  }
  return table;
}

}  // namespace

constexpr std::array<std::uint8_t, 768> kStartupPalette = ParsePalette(kStartupPaletteText);
// Entry 255 fills bytes 765..767, so a text that is even one entry short leaves zeros here and
// fails to compile.
static_assert(kStartupPalette[3 * 255] == 0x3F && kStartupPalette[3 * 255 + 2] == 0x3F);
static_assert(kStartupPalette[3 * 12] == 0x27);  // panel face (39, 39, 39)

// The constexpr copy is what the static_asserts can read; this one has the external linkage
// declared in tables.h.
const std::array<std::uint8_t, 768> StartupPalette = kStartupPalette;

}  // namespace vlm
