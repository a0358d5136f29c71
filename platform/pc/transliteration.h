// Text typed on a modern keyboard, as the font can show it: printable ASCII
// stays, a Latin letter beyond ASCII becomes its closest ASCII letters (e for
// e acute, a for a umlaut, ss for sharp s, o for o slash, AE for the ligature),
// a few typographic marks become their plain forms, and everything else is
// dropped. Malformed UTF-8 is dropped byte by byte.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vlm::platform {

std::string AsciiOf(std::string_view utf8);

// One character of UTF-8 text: its bytes, and the ASCII the font shows it as
// (itself for printable ASCII; empty for a character without any).
struct TextCharacter {
  std::string_view utf8;
  std::string_view ascii;
};
// The characters of `utf8` in order, control characters and malformed bytes left out.
std::vector<TextCharacter> CharactersOf(std::string_view utf8);

}  // namespace vlm::platform
