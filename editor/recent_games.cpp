/*
 * Keeps and merges lists of paths compared as exact strings, so two spellings of one path count as
 * two games.
 */
#include "editor/recent_games.h"

#include <algorithm>

namespace vlm {

void NoteRecentGame(std::vector<std::string>& recent, const std::string& exe) {
  if (exe.empty()) return;
  // Removing every earlier copy first keeps the path unique after the insertion.
  recent.erase(std::remove(recent.begin(), recent.end(), exe), recent.end());
  recent.insert(recent.begin(), exe);
  if (recent.size() > RecentGameCount) recent.resize(RecentGameCount);
}

std::vector<std::string> GamesToOffer(const std::vector<std::string>& recent, const std::vector<std::string>& found) {
  std::vector<std::string> games;
  for (const std::vector<std::string>* list : {&recent, &found}) {
    for (const std::string& exe : *list) {
      // Leaves only the inner loop: `found` is still added, without a limit.
      if (list == &recent && games.size() == RecentGameCount) break;
      if (!exe.empty() && std::find(games.begin(), games.end(), exe) == games.end()) games.push_back(exe);
    }
  }
  return games;
}

}  // namespace vlm
