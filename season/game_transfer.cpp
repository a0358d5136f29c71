/*
 * Moves a season to and from the game files by way of its stored form, using temporary seasons, so
 * the caller's season changes only in the final load.
 */
#include "season/game_transfer.h"

#include "platform/dos/files.h"
#include "platform/dos/replacement_file.h"
#include "season/game_io.h"
#include "season/names_file.h"

namespace vlm {

Season SeasonAsStored(const Season& season) {
  Season packed = season;
  PackSeason(packed);
  const SeasonImage image = MakeSeasonImage(packed);
  Season stored;
  LoadSeasonImage(stored, image);
  return stored;
}

bool WriteSeasonIntoGameFiles(const Season& season, const GameLayoutOffsets& layout, const std::string& game,
                              const std::string& names) {
  Season stored = SeasonAsStored(season);
  // Created first, so a refusal returns before the game file is even read.
  auto names_file = CreateNamesFile(names);
  if (!names_file) return false;
  platform::ReplacementFile game_file = GameFileWithSeason(stored, layout, game);
  // Must follow GameFileWithSeason: this call leaves the player team swapped into slot 1 of
  // `stored`, and the game writer does its own swap.
  FillNamesFile(*names_file, stored);
  platform::CommitBoth(game_file, *names_file);
  return true;
}

void ReadSeasonFromGameFiles(Season& season, const GameLayoutOffsets& layout, const std::string& game,
                             const std::string& names) {
  // The state /c starts from: no season read yet.
  Season rebuilt;
  ReadSeasonFromImage(rebuilt, ReadNamesFile(names), LoadGameImage(game, layout), layout);
  LoadSeasonImage(season, MakeRebuiltSeasonImage(rebuilt));
}

}  // namespace vlm
