/*
 * Turns UTF-8 text into plain ASCII in one pass. CharactersOf walks the bytes, takes printable
 * ASCII as it is and hands everything from 0x80 up to Decode, whose code point AsciiOfCode then
 * looks up in two constant tables. AsciiOf joins the ASCII halves of that result. No state is kept
 * between calls.
 */
#include "platform/pc/transliteration.h"

#include <array>
#include <cstdint>

namespace vlm::platform {

namespace {

// U+00C0 .. U+017F (Latin-1 letters and Latin Extended-A), one row of 16 a line.
// clang-format off
constexpr std::array<std::string_view, 192> kLatin = {
  "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",   // C0
  "D", "N", "O", "O", "O", "O", "O", "x", "O", "U", "U", "U", "U", "Y", "TH", "ss",  // D0
  "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",   // E0
  "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "y",    // F0
  "A", "a", "A", "a", "A", "a", "C", "c", "C", "c", "C", "c", "C", "c", "D", "d",    // 100
  "D", "d", "E", "e", "E", "e", "E", "e", "E", "e", "E", "e", "G", "g", "G", "g",    // 110
  "G", "g", "G", "g", "H", "h", "H", "h", "I", "i", "I", "i", "I", "i", "I", "i",    // 120
  "I", "i", "IJ", "ij", "J", "j", "K", "k", "k", "L", "l", "L", "l", "L", "l", "L",  // 130
  "l", "L", "l", "N", "n", "N", "n", "N", "n", "n", "N", "n", "O", "o", "O", "o",    // 140
  "O", "o", "OE", "oe", "R", "r", "R", "r", "R", "r", "S", "s", "S", "s", "S", "s",  // 150
  "S", "s", "T", "t", "T", "t", "T", "t", "U", "u", "U", "u", "U", "u", "U", "u",    // 160
  "U", "u", "U", "u", "W", "w", "Y", "y", "Y", "Z", "z", "Z", "z", "Z", "z", "s",    // 170
};
// clang-format on

struct Mark {
  char32_t code;
  std::string_view ascii;
};
constexpr Mark kMarks[] = {
    {0x00A0, " "}, {0x2010, "-"},  {0x2011, "-"},  {0x2013, "-"},  {0x2014, "-"},   {0x2018, "'"},  {0x2019, "'"},
    {0x201A, "'"}, {0x201C, "\""}, {0x201D, "\""}, {0x201E, "\""}, {0x2026, "..."}, {0x1E9E, "SS"},
};

std::string_view AsciiOfCode(char32_t code) {
  if (code >= 0x20 && code < 0x7F) return {};  // handled by the caller
  // The table is indexed directly, so its rows must stay in code order without gaps: U+0153 is
  // entry 0x93 (147), "oe". The division sign U+00F7 has an empty entry.
  if (code >= 0xC0 && code < 0xC0 + kLatin.size()) return kLatin[code - 0xC0];
  for (const Mark& mark : kMarks) {
    if (mark.code == code) return mark.ascii;
  }
  return {};
}

// Decodes the character at utf8[i]; returns its length in bytes, 0 when malformed.
std::size_t Decode(std::string_view utf8, std::size_t i, char32_t& code) {
  const auto lead = static_cast<std::uint8_t>(utf8[i]);
  std::size_t length = 0;
  // C0 and C1 could only start overlong forms of ASCII, and leads above F4 would pass U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (i + length > utf8.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<std::uint8_t>(utf8[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  return length;
}

}  // namespace

// The `utf8` views point into the caller's text, which must outlive the result. A well-formed
// character without ASCII stays in the list with an empty `ascii`.
std::vector<TextCharacter> CharactersOf(std::string_view utf8) {
  std::vector<TextCharacter> characters;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      // Control characters are no text.
      if (c >= 0x20 && c < 0x7F) characters.push_back({utf8.substr(i, 1), utf8.substr(i, 1)});
      ++i;
      continue;
    }
    char32_t code = 0;
    const std::size_t length = Decode(utf8, i, code);
    if (length == 0) {
      // Skipping a single byte lets the next one start a character: in C3 41 the C3 is lost and
      // the A kept.
      ++i;
      continue;
    }
    characters.push_back({utf8.substr(i, length), AsciiOfCode(code)});
    i += length;
  }
  return characters;
}

std::string AsciiOf(std::string_view utf8) {
  std::string ascii;
  for (const TextCharacter& character : CharactersOf(utf8)) ascii += character.ascii;
  return ascii;
}

}  // namespace vlm::platform
