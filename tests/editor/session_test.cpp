// One whole editing session through the real program: start, page to team 4,
// paint a part of its car, rename its first driver, change its horsepower and
// quit without saving. Afterwards the season holds exactly those changes.
#include <gtest/gtest.h>

#include "season/season.h"
#include "support/editor_session.h"

namespace vlm {
namespace {

TEST(EditingSession, ChangesExactlyWhatTheUserEdited) {
  test::EditorSession session;
  const int code = session.Run(
      "wait 10\n"
      "click 300 117\nwait 300\nclick 300 117\nwait 300\nclick 300 117\nwait 300\n"  // team 4
      "click 155 25\nwait 200\n"                                                     // colour 111
      "click 120 95\nwait 200\n"                                                     // a part of the car
      "click 50 133\nkey Esc\ntype Jo Bloggs\nkey Enter\nwait 200\n"                 // driver 7
      "click 225 68\nkey Esc\ntype 650\nkey Enter\nwait 200\n"                       // horsepower
      "click 280 100\nwait 200\nkey Enter\nwait 200\n"  // Quit, and OK to "Quit without saving?"
      "click 300 117\n");                               // never seen
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(session.ScriptDone()) << "Quit ended the run";

  Season expected;
  LoadBuiltInSeason(expected);
  expected.CurrentTeam = 4;
  TextToField("Jo Bloggs", expected.Drivers[7].DriverName);
  expected.Teams[4].Horsepower = 650;
  int painted = 0;
  for (std::size_t s = 0; s < 16; ++s) {
    if (TheSeason.Teams[4].CarColours[s] != expected.Teams[4].CarColours[s]) {
      ++painted;
      expected.Teams[4].CarColours[s] = 111;
    }
  }
  EXPECT_EQ(painted, 1) << "one slot of the car painted";

  EXPECT_EQ(TheSeason.CurrentTeam, expected.CurrentTeam);
  for (int t = 1; t <= TeamRecords; ++t) {
    EXPECT_EQ(TheSeason.Teams[static_cast<std::size_t>(t)], expected.Teams[static_cast<std::size_t>(t)])
        << "team " << t;
  }
  for (int d = 0; d <= DriverRecords; ++d) {
    EXPECT_EQ(TheSeason.Drivers[static_cast<std::size_t>(d)], expected.Drivers[static_cast<std::size_t>(d)])
        << "driver " << d;
  }
  EXPECT_EQ(TheSeason.CarNumbers, expected.CarNumbers);
  EXPECT_EQ(TheSeason.PlayerTeam, expected.PlayerTeam);
  EXPECT_EQ(TheSeason.PlayersHorsepower, expected.PlayersHorsepower);
  EXPECT_EQ(TheSeason.ComputerCarsGrip, expected.ComputerCarsGrip);
  EXPECT_EQ(TheSeason.DrivingAids, expected.DrivingAids);
  EXPECT_EQ(TheSeason.LoadedCustomColours, expected.LoadedCustomColours);
  EXPECT_EQ(TheSeason.WorkPalette, expected.WorkPalette);
}

}  // namespace
}  // namespace vlm
