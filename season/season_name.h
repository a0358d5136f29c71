// How the commands take the names on their command line: a season is named
// without folder and extension (a trailing ".vlm" is taken off, as tab
// completion adds it), the game without ".exe" (or with it).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vlm {

// The season name `given` stands for: without a trailing ".vlm" in any
// letters. Nothing when it holds a folder separator ('/' or '\') or "..",
// which would name a file outside the data folder.
std::optional<std::string> SeasonNameOf(const std::string& given);

// "NAME is no valid season name (no folder, no extension)."
std::string NoSeasonNameText(const std::string& given);

// The game's file: `given` + ".exe", or `given` itself when it already ends
// in ".exe" in any letters.
std::string GameFilePath(const std::string& given);

// Whether `text` ends in `end` (given in lower case), ASCII case aside.
bool EndsWithInAnyCase(const std::string& text, std::string_view end);

}  // namespace vlm
