// The season code: a whole season (and, if wanted, its name) in a few
// characters of the URL-safe alphabet A-Z a-z 0-9 - _, for links. docs/season-code.md
// describes the format so that others can read and write it:
//   character 0   the format's version letter, 'A'
//   the rest      base64url without padding of:
//                   raw deflate of: name length (0..64), the name's bytes, then
//                                   changes from the built-in 1994 season, each
//                                   a gap and a length - 1 (LEB128) and the new bytes
//                   CRC-32 of the 2,920 season bytes and the name, 4 bytes low first
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "season/season.h"

namespace vlm {

inline constexpr char SeasonCodeVersion = 'A';
inline constexpr std::size_t MaxSeasonCodeNameBytes = 64;
// Longer than any code the encoder makes (some 4,000 characters at worst, with
// the longest name under 4,100); longer text is refused before it is looked at.
inline constexpr std::size_t MaxSeasonLinkLength = 8192;

// The code of a season image; a name longer than MaxSeasonCodeNameBytes is
// cut at a character's boundary, control characters in it are dropped.
std::string EncodeSeasonCode(const SeasonImage& image, std::string_view name = {});

// What is wrong with a code or a link, each said in its own words.
enum class SeasonCodeFault { None, NotACode, CutShort, Changed, NewerVersion, TooLong };

struct SeasonCodeReading {
  bool ok = false;
  SeasonCodeFault fault = SeasonCodeFault::None;
  SeasonImage image{};
  std::string name;   // empty: the code carries none
  std::string error;  // when not ok: one line saying what is wrong with the code
};

// A refusal of a code or a link: the fault and its one line.
SeasonCodeReading RefusedCode(SeasonCodeFault fault, std::string text);

// A code as EncodeSeasonCode makes it, the link around it already taken off.
SeasonCodeReading DecodeSeasonCode(std::string_view code);

// The built-in season as a save of it writes it: what codes differ from.
const SeasonImage& BuiltInSeasonSaved();

}  // namespace vlm
