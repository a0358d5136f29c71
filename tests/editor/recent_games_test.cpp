// The Game panel's last games: latest first, each once, at most eight; and
// the games offered after a search, the last ones first.
#include "editor/recent_games.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vlm {
namespace {

using Games = std::vector<std::string>;

TEST(RecentGames, TheLatestComesFirstOnceAndTheOldestGoesBeyondEight) {
  struct Case {
    const char* what;
    Games before;
    std::string exe;
    Games after;
  };
  const Games eight{"1", "2", "3", "4", "5", "6", "7", "8"};
  const Case cases[] = {
      {"into none", {}, "a", {"a"}},
      {"before the others", {"b", "c"}, "a", {"a", "b", "c"}},
      {"moved up from further down", {"b", "a", "c"}, "a", {"a", "b", "c"}},
      {"first already", {"a", "b"}, "a", {"a", "b"}},
      {"the ninth pushes out the oldest", eight, "9", {"9", "1", "2", "3", "4", "5", "6", "7"}},
      {"one of eight moves up, none goes", eight, "8", {"8", "1", "2", "3", "4", "5", "6", "7"}},
      {"nothing is no game", {"a"}, "", {"a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Games recent = c.before;
    NoteRecentGame(recent, c.exe);
    EXPECT_EQ(recent, c.after);
  }
}

TEST(RecentGames, TheLastGamesAreOfferedBeforeTheGamesFoundEachOnce) {
  EXPECT_EQ(GamesToOffer({"b", "a"}, {"c", "a", "d", "c"}), (Games{"b", "a", "c", "d"}));
  EXPECT_EQ(GamesToOffer({}, {"c", ""}), (Games{"c"}));
  // A longer list from a hand-edited settings file: eight of it, then the games found.
  EXPECT_EQ(GamesToOffer({"1", "2", "3", "4", "5", "6", "7", "8", "9"}, {"9", "x"}),
            (Games{"1", "2", "3", "4", "5", "6", "7", "8", "9", "x"}));
}

}  // namespace
}  // namespace vlm
