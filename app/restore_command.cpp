// --restore GAME NAMES [N]: the originals the editor kept put back in place
// of game.exe and the names file (or the files of write N of the game's
// history), both or neither, after their check.
#include "app/restore_command.h"

#include "app/game_outcome.h"
#include "platform/dos/console.h"
#include "season/originals.h"

namespace vlm {

int RestoreCommand(const LongOptions& options) {
  const std::vector<std::string>& operands = options.operands;
  const bool number = operands.size() == 3 && !operands[2].empty() && operands[2].size() < 6 &&
                      operands[2].find_first_not_of("0123456789") == std::string::npos;
  if (operands.size() != 2 && !number) {
    ReportTextError("--restore takes the game, its names file and a write's number: --restore GAME NAMES [N]");
    return 1;
  }
  const int write = number ? std::stoi(operands[2]) : 0;
  GameFiles files;
  if (!FindGameFiles(operands[0], operands[1], files)) return 1;
  const GameWriteOutcome outcome = RestoreGameWrite(files, write);
  if (outcome.result == GameWriteResult::NothingKept) {
    for (const std::string& note : outcome.notes) platform::ConsoleWriteLine(note);
    ReportTextError("no original of " + files.exe + " is kept in " + OriginalsFolder() +
                    " (the editor keeps one before its first write into a game)");
    return 1;
  }
  if (outcome.result != GameWriteResult::Done) return ReportRefusalOrFailure(outcome, files, "");
  for (const std::string& note : outcome.notes) platform::ConsoleWriteLine(note);
  if (write > 0) {
    platform::ConsoleWriteLine(files.exe + " and " + files.names + " hold write " + std::to_string(write) + " again.");
    return 0;
  }
  platform::ConsoleWriteLine(files.exe + " restored.");
  platform::ConsoleWriteLine(outcome.names_done ? files.names + " restored."
                                                : "No original of " + files.names + " is kept.");
  return 0;
}

}  // namespace vlm
