// --restore GAME NAMES: the originals the editor kept before its first write
// into the game put back in place of game.exe and the names file.
#include "app/restore_command.h"

#include "platform/dos/console.h"
#include "season/game_finder.h"
#include "season/originals.h"

namespace vlm {

int RestoreCommand(const LongOptions& options) {
  if (options.operands.size() != 2) {
    ReportTextError("--restore takes the game and its names file: --restore GAME NAMES");
    return 1;
  }
  // GAME as /m takes it (without ".exe"), or the file or its folder.
  const FoundGame game = FindGame(options.operands[0]);
  const std::string& names = options.operands[1];
  if (game.exe.empty()) {
    ReportTextError(game.problem);
    return 1;
  }
  const RestoredOriginals restored = RestoreOriginals(game.exe, names);
  if (!restored.game && !restored.names) {
    ReportTextError("no original of " + game.exe + " is kept in " + OriginalsFolder() +
                    " (the editor keeps one before its first write into a game)");
    return 1;
  }
  platform::ConsoleWriteLine(restored.game ? game.exe + " restored." : "No original of " + game.exe + " is kept.");
  platform::ConsoleWriteLine(restored.names ? names + " restored." : "No original of " + names + " is kept.");
  return 0;
}

}  // namespace vlm
