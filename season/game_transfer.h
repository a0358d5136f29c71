// The editor's way to the game: the season in the editor written into
// game.exe and the names file, and a season read from them, each with the
// very bytes of the commands (/m for the season saved as a file, /c followed
// by a load of the file it makes). Both go through the commands' own reader
// and writer.
#pragma once

#include <string>

#include "season/season.h"
#include "tables/game_layouts.h"

namespace vlm {

// The season as a load of its season file would give it: packed, stored and
// read back into a fresh season (player team 1 unless a team is "McLaren").
Season SeasonAsStored(const Season& season);

// Writes SeasonAsStored(season) into `game` and the names file `names`, as
// /m writes a season file: both new files made whole beside the old ones,
// then put in place together (both or neither). False, with nothing written,
// when the names file cannot be created; IoFailure on any other failure
// (both files are then as they were).
bool WriteSeasonIntoGameFiles(const Season& season, const GameLayoutOffsets& layout, const std::string& game,
                              const std::string& names);

// Replaces the records of `season` with the season /c builds from `game` and
// `names`, as a load of the season file it writes would (nothing is written).
// IoFailure when a file cannot be read; `season` is then as it was.
void ReadSeasonFromGameFiles(Season& season, const GameLayoutOffsets& layout, const std::string& game,
                             const std::string& names);

}  // namespace vlm
