// Files dropped onto the window, or named by `velmarin --open`.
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

// What a dropped path is taken for, by its extension (any letter case) or as
// a folder.
enum class DroppedKind { SeasonFile, TextSeason, Game, Unknown };
DroppedKind DroppedKindOf(const std::string& path);

}  // namespace vlm
