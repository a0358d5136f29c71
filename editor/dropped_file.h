// Files (and season links as text) dropped onto the window, or named by
// `velmarin --open`, and a web page's request to read a game.
#pragma once

#include <string>

namespace vlm {

// Opens the file at `path` (any folder): a season file (.vlm) is loaded, a
// text season (.toml, .json) is taken in as an unsaved season, a game
// (.exe) or its folder opens the Game panel with it, and anything else, or a
// file that cannot be read, is reported on the panel. A season with unsaved
// changes is given up only after the question (MayReplaceSeason). The palette
// panel and the team view are drawn afresh at the end.
void OpenDroppedFile(const std::string& path);

// Opens a season link or a code alone (pasted, dropped as text, given on the
// command line): a bad one is said on the panel and the season stays as it
// was; a good one replaces the season after MayReplaceSeason's question, as
// an unsaved season titled by the name the code carries, else "shared season".
void OpenSeasonLink(const std::string& text);

// A web page's Game control asks for the season of the game at `exe` (found
// as the Game panel finds a typed path) with the names file at `names`: read
// as the panel's Read does (ReadFromGame), the main screen drawn afresh.
void ReadGameAsked(const std::string& exe, const std::string& names);

}  // namespace vlm
