/*
 * Turns the two ends of a transfer into console lines and results. FindGameFiles runs before it
 * and gathers the paths and the table layout for the game's variant; ReportRefusalOrFailure runs
 * after it and maps the outcome to an exit code, using the same GameFiles for the names it prints.
 */
#include "app/game_outcome.h"

#include "app/long_options.h"
#include "platform/dos/console.h"
#include "tables/game_layouts.h"

namespace vlm {

bool FindGameFiles(const std::string& game, const std::string& names, GameFiles& files) {
  const FoundGame found = FindGame(game);
  // A file can be found and still not be a recognised version, so both are checked before variant
  // indexes GameLayouts. On false, files is left unchanged.
  if (found.exe.empty() || !found.Recognised()) {
    ReportTextError(found.problem);
    return false;
  }
  files.exe = found.exe;
  files.names = names;
  files.layout = GameLayouts[static_cast<std::size_t>(found.variant)];
  return true;
}

int ReportRefusalOrFailure(const GameWriteOutcome& outcome, const GameFiles& files, const std::string& damaged_advice) {
  for (const std::string& note : outcome.notes) platform::ConsoleWriteLine(note);
  switch (outcome.result) {
    case GameWriteResult::Done:
      return 0;
    case GameWriteResult::Busy:
      platform::ConsoleWriteLine(BusyLine(files.exe));
      return 1;
    case GameWriteResult::Damaged:
      // damaged_advice is spliced in before the full stop, so it must bring its own leading space
      // or punctuation and no final stop.
      ReportTextError(outcome.damaged + " Nothing was written" + damaged_advice + ".");
      return 1;
    case GameWriteResult::NothingKept:
      return 1;
    case GameWriteResult::NoSuchWrite:
      ReportTextError("no such write of " + files.exe + " is kept (velmarin --history GAME lists them)");
      return 1;
    case GameWriteResult::RebuiltOtherwise:
      ReportTextError("that write of " + files.exe +
                      " cannot be rebuilt as it was (its files differ from what it wrote); nothing was written.");
      return 1;
    case GameWriteResult::NamesUnopenable:
      ReportTextError("Can't open " + files.names + ". Nothing was written.");
      return 1;
    case GameWriteResult::Failed:
      break;
  }
  // Failed is the one result that leaves the switch, and it must come with failure set.
  const platform::IoFailure& failure = *outcome.failure;
  platform::ConsoleWriteLine(failure.Report());
  platform::ConsoleWriteLine(outcome.files_now);
  return static_cast<int>(failure.code());
}

}  // namespace vlm
