// Text typed on a modern keyboard, as the font can show it: printable ASCII
// stays, a Latin letter beyond ASCII becomes its closest ASCII letters (e for
// e acute, a for a umlaut, ss for sharp s, o for o slash, AE for the ligature),
// a few typographic marks become their plain forms, and everything else is
// dropped. Malformed UTF-8 is dropped byte by byte.
#pragma once

#include <string>
#include <string_view>

namespace vlm::platform {

std::string AsciiOf(std::string_view utf8);

}  // namespace vlm::platform
