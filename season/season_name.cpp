/*
 * Turns names typed on a command line into a season name or a game path by looking at their
 * letters alone.
 */
#include "season/season_name.h"

#include <algorithm>
#include <cctype>

namespace vlm {

bool EndsWithInAnyCase(const std::string& text, std::string_view end) {
  if (text.size() < end.size()) return false;
  // The size test above keeps this start inside `text`. Only the letters of `text` are lowered, so
  // a capital in `end` would never match.
  return std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                    [](char lower, char c) { return std::tolower(static_cast<unsigned char>(c)) == lower; });
}

std::optional<std::string> SeasonNameOf(const std::string& given) {
  if (given.find_first_of("/\\") != std::string::npos || given.find("..") != std::string::npos) return std::nullopt;
  return EndsWithInAnyCase(given, ".vlm") ? given.substr(0, given.size() - 4) : given;
}

std::string NoSeasonNameText(const std::string& given) {
  return given + " is no valid season name (no folder, no extension).";
}

std::string GameFilePath(const std::string& given) { return EndsWithInAnyCase(given, ".exe") ? given : given + ".exe"; }

}  // namespace vlm
