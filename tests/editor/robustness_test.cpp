// Long seeded random scripts of clicks, drags, holds and keys over the whole
// screen (dialogs included, Quit left out so that the run goes to its end).
// Under the sanitizers any read or write outside a surface, record or table
// ends the test; afterwards the season must still be one the editor can make.
#include <gtest/gtest.h>

#include <algorithm>

#include "season/season.h"
#include "support/editor_session.h"

namespace vlm {
namespace {

void ExpectSeasonInvariants() {
  for (int i = 1; i <= RealTeams; ++i) {
    SCOPED_TRACE(testing::Message() << "team " << i);
    const TeamEntry& t = TheSeason.Teams[static_cast<std::size_t>(i)];
    EXPECT_TRUE(t.FirstCar == 0 || t.FirstCar == 2 * i - 1) << int{t.FirstCar};
    EXPECT_TRUE(t.SecondCar == 0 || t.SecondCar == 2 * i) << int{t.SecondCar};
    EXPECT_NE(std::find(t.TeamName.begin(), t.TeamName.end(), 0), t.TeamName.end()) << "team name terminated";
    EXPECT_NE(std::find(t.EngineName.begin(), t.EngineName.end(), 0), t.EngineName.end()) << "engine terminated";
    EXPECT_GE(t.Horsepower, 450);
    EXPECT_LE(t.Horsepower, 999);
    for (int slot = 1; slot <= 2; ++slot) {
      const DriverEntry& d = TheSeason.Drivers[static_cast<std::size_t>(2 * i - 2 + slot)];
      EXPECT_NE(std::find(d.DriverName.begin(), d.DriverName.end(), 0), d.DriverName.end()) << "name terminated";
      if ((slot == 1 ? t.FirstCar : t.SecondCar) == 0) continue;
      EXPECT_GE(d.RatingA, 1);
      EXPECT_LE(d.RatingA, 40);
      EXPECT_GE(d.RatingB, 1);
      EXPECT_LE(d.RatingB, 40);
    }
  }
  EXPECT_GE(TheSeason.CurrentTeam, 1);
  EXPECT_LE(TheSeason.CurrentTeam, RealTeams);
}

TEST(Robustness, RandomScriptsKeepTheSeasonSound) {
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    test::RandomScriptOptions options;
    options.seed = seed;
    options.steps = 3000;
    test::EditorSession session;
    EXPECT_EQ(session.Run("wait 10\n" + test::RandomEditorScript(options)), 0);
    EXPECT_TRUE(session.ScriptDone()) << "the run went to the script's end";
    Season untouched;
    LoadBuiltInSeason(untouched);
    EXPECT_NE(TheSeason.Teams, untouched.Teams) << "the script reached the editing actions";
    ExpectSeasonInvariants();
  }
}

}  // namespace
}  // namespace vlm
