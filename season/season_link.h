// Season links: velmarind:CODE for the program, PAGE#CODE for the web page
// (the fragment never reaches a server).
#pragma once

#include <string>
#include <string_view>

#include "season/season_code.h"

namespace vlm {

inline constexpr std::string_view SeasonLinkScheme = "velmarind:";

// velmarind:CODE, or PAGE#CODE when a page is given (the page's own fragment
// taken off).
std::string SeasonLink(std::string_view code, std::string_view page);

// Whether `text` is an http:// or https:// address (in any letter case).
bool IsWebPage(std::string_view text);

// Whether a command-line argument is written as a link (velmarind:... in any
// letter case, or an http or https address), so that it is read as one and
// never taken for a season name or a file.
bool IsWrittenAsLink(std::string_view argument);

// The name a season's code carries, from how the season was named: none for
// the built-in season, standard input or a link (a link's own name is in its
// code), else the season name or the file's name without its folder and its
// .vlm, .toml or .json.
std::string CodeNameOf(const std::string& season);

// A link's season. With `bare_code`, a code alone is taken too (where nothing
// but a link is expected: the clipboard, a drop, the page). Spaces and line
// ends around the text are ignored; text longer than MaxSeasonLinkLength is
// refused before it is looked at. The error is one line saying what is wrong.
SeasonCodeReading ReadSeasonLink(std::string_view text, bool bare_code);

}  // namespace vlm
