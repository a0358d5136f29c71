// --write SEASON GAME NAMES: the season data/SEASON.vlm written into the game
// as the Game panel writes it: the originals checked and kept first, under
// the game's lock and journal, both files or neither.
#include "app/write_command.h"

#include "app/game_outcome.h"
#include "app/season_source.h"
#include "platform/dos/console.h"
#include "season/game_finder.h"

namespace vlm {

int WriteCommand(const LongOptions& options) {
  if (options.operands.size() != 3) {
    ReportTextError("--write takes a season, the game and its names file: --write SEASON GAME NAMES");
    return 1;
  }
  SeasonImage image{};
  if (!ReadNamedSeason(options.operands[0], image)) return 1;
  GameFiles files;
  if (!FindGameFiles(options.operands[1], options.operands[2], files)) return 1;
  if (const std::string problem = NamesFileProblem(files.names, NamesUse::Write); !problem.empty()) {
    ReportTextError(problem + " Nothing was written.");
    return 1;
  }
  Season season;
  LoadSeasonImage(season, image);
  WriteChoices choices;
  choices.keep_damaged_originals = options.keep_damaged_originals;
  const GameWriteOutcome outcome = WriteSeasonIntoGame(season, options.operands[0], files, choices);
  if (outcome.result != GameWriteResult::Done)
    return ReportRefusalOrFailure(outcome, files, " (--keep-damaged-originals writes all the same)");
  for (const std::string& note : outcome.notes) platform::ConsoleWriteLine(note);
  platform::ConsoleWriteLine(files.exe + " updated.");
  platform::ConsoleWriteLine(files.names + " created.");
  if (outcome.kept_game) platform::ConsoleWriteLine("Its original is kept: --restore puts it back.");
  return 0;
}

}  // namespace vlm
