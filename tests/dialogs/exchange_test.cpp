/*
 * Checks how two teams or two drivers change places, first through ExchangeTeams itself and then
 * through the dialogs, driven by pointer steps queued on the host. The steps must be queued before
 * Run, which plays them while the dialog is open and returns true if it closed by itself, false if
 * the steps ran out first. The table cases call SetUp again for a fresh season and compare
 * TheSeason with a copy taken before the exchange.
 */
#include <string>

#include "dialogs/dialog_fixture.h"
#include "editor/dialogs.h"
#include "season/season.h"

namespace vlm::test {
namespace {

// Centres of the dialogs' controls and list lines.
constexpr int PreviousX = 94, NextX = 160, CancelX = 226, ButtonsY = 160;
int LineY(int line) { return 12 * line + 24; }
constexpr int ListX = 150;

using ExchangeTest = DialogTest;

std::string TeamName(int team) { return FieldToText(TheSeason.Teams[team].TeamName); }

TEST_F(ExchangeTest, TeamsSwapDataAndDriversButKeepCarNumbers) {
  for (const int player : {10, 3, 7}) {
    SCOPED_TRACE(player);
    SetUp();
    TheSeason.PlayerTeam = static_cast<std::uint8_t>(player);
    const Season before = TheSeason;
    ExchangeTeams(3, 10);
    // Each expected team is the other one's old record with its own car numbers put back: 5 and 6
    // for team 3, 19 and 20 for team 10.
    TeamEntry expected3 = before.Teams[10];
    expected3.FirstCar = 5;
    expected3.SecondCar = 6;
    TeamEntry expected10 = before.Teams[3];
    expected10.FirstCar = 19;
    expected10.SecondCar = 20;
    EXPECT_EQ(TheSeason.Teams[3], expected3);
    EXPECT_EQ(TheSeason.Teams[10], expected10);
    EXPECT_EQ(TheSeason.Drivers[5], before.Drivers[19]);
    EXPECT_EQ(TheSeason.Drivers[6], before.Drivers[20]);
    EXPECT_EQ(TheSeason.Drivers[19], before.Drivers[5]);
    EXPECT_EQ(TheSeason.Drivers[20], before.Drivers[6]);
    // The player follows the team's data to its new number: 10 becomes 3, 3 becomes 10, and 7 is
    // not involved.
    EXPECT_EQ(TheSeason.PlayerTeam, player == 10 ? 3 : player == 3 ? 10 : 7);
  }
}

TEST_F(ExchangeTest, StrayCarNumberLeavesTheBlankRecordBlank) {
  TheSeason.Teams[4].FirstCar = 7;
  TheSeason.Teams[9].FirstCar = 17;
  TheSeason.Teams[9].SecondCar = 18;
  // 77 is no driver's number, so the second cars have no pair to swap and driver 18 stays put.
  TheSeason.Teams[4].SecondCar = 77;
  const Season before = TheSeason;
  ExchangeTeams(4, 9);
  EXPECT_EQ(TheSeason.Drivers[0], before.Drivers[0]);
  EXPECT_EQ(TheSeason.Drivers[7], before.Drivers[17]);  // the first cars still swap drivers
  EXPECT_EQ(TheSeason.Drivers[18], before.Drivers[18]);
}

struct TeamPickCase {
  const char* what;
  std::vector<int> pages;  // page buttons clicked first, by x
  int line;
  int partner;  // 0: refused, the dialog stays open
};

TEST_F(ExchangeTest, TeamDialogExchangesOnThePress) {
  const TeamPickCase cases[] = {
      {"team 10 on the second page", {NextX}, 1, 10},
      {"<< on the first page wraps to the last", {PreviousX}, 1, 10},
      {">> on the last page wraps to the first", {NextX, NextX}, 5, 5},
      {"switched-off team refused", {}, 6, 0},
      {"the shown team itself refused", {}, 3, 0},
  };
  for (const TeamPickCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    TheSeason.Teams[6].SecondCar = 0;
    const Season before = TheSeason;
    for (const int x : c.pages) host.Click(x, ButtonsY);
    host.Move(ListX, LineY(c.line)).Down(Left).Wait(100);  // no release: the press acts
    EXPECT_EQ(Run([] { TeamExchangeDialog(3); }), c.partner != 0);
    if (c.partner != 0) {
      EXPECT_EQ(TheSeason.Teams[3].TeamName, before.Teams[c.partner].TeamName);
      EXPECT_EQ(TheSeason.Teams[c.partner].TeamName, before.Teams[3].TeamName);
    } else {
      EXPECT_EQ(TheSeason.Teams, before.Teams);
      EXPECT_EQ(TheSeason.Drivers, before.Drivers);
    }
  }
}

TEST_F(ExchangeTest, PagePressReleasedOverALineTakesThatLine) {
  const std::string team1 = TeamName(1);
  // A page button that is pressed but not released on it turns no page; the release picks the line
  // under the pointer.
  host.Move(NextX, ButtonsY).Down(Left).Move(ListX, LineY(1)).Up(Left).Wait(100);
  ASSERT_TRUE(Run([] { TeamExchangeDialog(3); }));
  EXPECT_EQ(TeamName(3), team1);  // page 0 stayed, its line 1 is team 1
}

TEST_F(ExchangeTest, DriverDialogSwapsRecordsAndWrapsPages) {
  struct DriverCase {
    const char* what;
    int page_x;  // 0: none
    int line;
    int partner;
  };
  const DriverCase cases[] = {
      {"the other seat of the same team", 0, 6, 6},
      {"a driver whose car is off", 0, 8, 8},
      {"<< shows the last page", PreviousX, 1, 28},
      {"the driver itself refused", 0, 5, 0},
  };
  for (const DriverCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    TheSeason.Teams[4].SecondCar = 0;  // driver 8 sits in no car
    const Season before = TheSeason;
    if (c.page_x != 0) host.Click(c.page_x, ButtonsY);
    host.Click(ListX, LineY(c.line));
    EXPECT_EQ(Run([] { DriverExchangeDialog(5); }), c.partner != 0);
    if (c.partner != 0) {
      EXPECT_EQ(TheSeason.Drivers[5], before.Drivers[c.partner]);
      EXPECT_EQ(TheSeason.Drivers[c.partner], before.Drivers[5]);
      EXPECT_EQ(TheSeason.Teams, before.Teams);
    } else {
      EXPECT_EQ(TheSeason.Drivers, before.Drivers);
    }
  }
}

TEST_F(ExchangeTest, CancelRestoresTheScreenAndConfinesThePointer) {
  // The pattern repeats every 251 pixels, not every 320-pixel row, so a background put back one
  // row off would differ.
  for (int i = 0; i < 64000; ++i)
    platform::TheAdapter().memory[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i % 251);
  const auto before = Screen();
  int x = -1, y = -1;
  // The position is read while the dialog is open, where the move to (0, 199) stops at (56, 171);
  // the mouse counts x in half pixels.
  host.Move(0, 199).Call([&] { x = Mouse().x / 2, y = Mouse().y; }).Click(CancelX, ButtonsY);
  const Season season = TheSeason;
  ASSERT_TRUE(Run([] { DriverExchangeDialog(1); }));
  EXPECT_EQ(x, 56);
  EXPECT_EQ(y, 171);
  EXPECT_EQ(Screen(), before);
  EXPECT_EQ(TheSeason.Drivers, season.Drivers);
  // The full height is open to the pointer again once the dialog has closed.
  EXPECT_EQ(Mouse().max_y, 199);
}

// The text after a line's number turns black (colour 0) when highlighted.
TEST_F(ExchangeTest, HighlightFollowsThePointerWithoutAPress) {
  auto black_in_line = [](int line) { return CountColour(90, 12 * line + 20, 264, 12 * line + 27, 0); };
  int line4 = -1, line1_after = -1, line4_next_page = -1;
  host.Move(ListX, LineY(4))
      .Call([&] {
        line4 = black_in_line(4);
        line1_after = black_in_line(1);
      })
      .Click(NextX, ButtonsY)
      .Move(ListX, LineY(4))
      .Call([&] { line4_next_page = black_in_line(4); })
      .Click(CancelX, ButtonsY);
  ASSERT_TRUE(Run([] { TeamExchangeDialog(1); }));
  EXPECT_GT(line4, 0);
  EXPECT_EQ(line1_after, 0);
  EXPECT_GT(line4_next_page, 0);
}

}  // namespace
}  // namespace vlm::test
