/*
 * Searches the usual places for games under a time limit and prints one tab-separated line for
 * each to standard output. Remarks on a search that was cut short or found nothing go through the
 * console calls, after standard output is closed. A search cut short still ends with 0 if it found
 * a game.
 */
#include "app/find_games_command.h"

#include <string>

#include "platform/dos/console.h"
#include "platform/os/os_places.h"
#include "platform/pc/clock.h"
#include "season/game_search.h"

namespace vlm {

namespace {

std::string VariableOr(const char* name, const char* other) {
  if (auto value = platform::os::EnvironmentValue(name)) return *value;
  // A null `other` means there is no second variable to try, and it must not reach the lookup
  // below.
  if (other == nullptr) return {};
  return platform::os::EnvironmentValue(other).value_or(std::string());
}

// "1 folder", "3 folders".
std::string Counted(std::size_t n, const std::string& thing) {
  return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
}

}  // namespace

int FindGamesCommand(const LongOptions& options) {
  if (!options.operands.empty()) {
    ReportTextError("--find-games takes nothing more: --find-games");
    return 1;
  }
  const std::uint64_t start = platform::NowMs();
  const GamePlaces places = UsualGamePlaces(VariableOr("HOME", "USERPROFILE"), VariableOr("LOCALAPPDATA", nullptr));
  // The function handed over is the stop test: true once GameSearchMilliseconds have passed since
  // `start`.
  const GameSearch search =
      SearchGames(places.folders, [start] { return platform::NowMs() - start >= GameSearchMilliseconds; });
  // One line a game on standard output: its path, what it is, the names
  // files beside it.
  for (const FoundGame& game : search.games) {
    std::string line = game.exe + "\t" + DescribeGame(game);
    const std::vector<std::string> names = NamesFilesBeside(game.exe);
    line += names.empty() ? std::string("\tno names file beside it") : "\tnames files:";
    for (const std::string& name : names) line += " " + name;
    platform::StdoutWrite(line + "\n");
  }
  platform::StdoutClose();
  if (search.cut_short) {
    // cut_short does not say which limit was hit, so the folder count decides: from
    // GameSearchFolders on the folders are named, below it the time.
    platform::ConsoleWriteLine("The search stopped after " +
                               std::string(search.folders >= GameSearchFolders ? "20,000 folders" : "2 seconds") +
                               "; games in folders after those may be missing.");
  }
  if (search.games.empty()) {
    platform::ConsoleWriteLine("No game found (" +
                               Counted(places.configurations.size(), "emulator configuration file") + " read, " +
                               Counted(static_cast<std::size_t>(search.folders), "folder") + " looked into).");
    return 1;
  }
  return 0;
}

}  // namespace vlm
