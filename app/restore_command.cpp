// --restore GAME NAMES: the originals the editor kept put back in place of
// game.exe and the names file, both or neither, after their check.
#include "app/restore_command.h"

#include "app/game_outcome.h"
#include "platform/dos/console.h"
#include "season/originals.h"

namespace vlm {

int RestoreCommand(const LongOptions& options) {
  if (options.operands.size() != 2) {
    ReportTextError("--restore takes the game and its names file: --restore GAME NAMES");
    return 1;
  }
  GameFiles files;
  if (!FindGameFiles(options.operands[0], options.operands[1], files)) return 1;
  const GameWriteOutcome outcome = RestoreGameOriginals(files);
  if (outcome.result == GameWriteResult::NothingKept) {
    for (const std::string& note : outcome.notes) platform::ConsoleWriteLine(note);
    ReportTextError("no original of " + files.exe + " is kept in " + OriginalsFolder() +
                    " (the editor keeps one before its first write into a game)");
    return 1;
  }
  if (outcome.result != GameWriteResult::Done) return ReportRefusalOrFailure(outcome, files, "");
  for (const std::string& note : outcome.notes) platform::ConsoleWriteLine(note);
  platform::ConsoleWriteLine(files.exe + " restored.");
  platform::ConsoleWriteLine(outcome.names_done ? files.names + " restored."
                                                : "No original of " + files.names + " is kept.");
  return 0;
}

}  // namespace vlm
