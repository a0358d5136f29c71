// --history GAME: one line a write the game's history keeps (its number, when
// it was written, the season), the originals as 0, and which of them the
// game holds now (by its SHA-256). An interrupted write is undone first.
#include "app/history_command.h"

#include "app/game_outcome.h"
#include "platform/dos/console.h"
#include "season/game_write.h"
#include "season/originals.h"

namespace vlm {

int HistoryCommand(const LongOptions& options) {
  if (options.operands.size() != 1) {
    ReportTextError("--history takes the game: --history GAME");
    return 1;
  }
  const FoundGame found = FindGame(options.operands[0]);
  if (found.exe.empty()) {
    ReportTextError(found.problem);
    return 1;
  }
  const GameHold hold = HoldGame(found.exe, false);
  if (hold.busy) {
    platform::ConsoleWriteLine("Another program is writing into " + found.exe + "; try again.");
    return 1;
  }
  if (!hold.undone.empty()) platform::ConsoleWriteLine(hold.undone);
  const GameHistoryNow history = HistoryOfGame(found.exe);
  if (!history.kept) {
    ReportTextError("no original of " + found.exe + " is kept in " + OriginalsFolder() +
                    " (the editor keeps one before its first write into a game)");
    return 1;
  }
  // Control bytes of season names show as '?' on a terminal.
  const bool terminal = platform::StdoutIsTerminal();
  auto now = [&](int number) { return history.holds == number ? "  (in the game now)" : ""; };
  std::string text = "0  " + history.originals_kept_at + "  the originals" + now(0) + "\n";
  for (const HistoryEntry& w : history.writes)
    text += std::to_string(w.number) + "  " + WrittenAt(w.time) + "  " +
            (terminal ? platform::ShownOnTerminal(w.season) : w.season) + now(w.number) + "\n";
  if (history.holds < 0) text += "The game holds a season Velmarind did not write.\n";
  // The list goes to standard output, for scripts.
  platform::StdoutWrite(text);
  platform::StdoutClose();
  return 0;
}

}  // namespace vlm
