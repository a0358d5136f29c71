// The editor's start and the team view: team 1 first whatever the player
// team, switched-off slots, centred numbers, names cut at their zero byte, a
// fresh start on every run, and the window closing like Quit.
#include <gtest/gtest.h>

#include <string>

#include "editor/buttons.h"
#include "editor/pictures.h"
#include "platform/pc/adapter.h"
#include "platform/pc/mouse_driver.h"
#include "screen_checks.h"
#include "season/season.h"
#include "support/editor_session.h"
#include "support/test_support.h"

namespace vlm {
namespace {

using test::BoxShows;
using test::EditorSession;

// Writes the built-in season, changed by `change`, as data/NAME.vlm.
void WriteSeason(const EditorSession& session, const std::string& name, void (*change)(Season&)) {
  static Season season;
  season = Season{};
  LoadBuiltInSeason(season);
  change(season);
  PackSeason(season);
  const SeasonImage image = MakeSeasonImage(season);
  test::WriteBytes(session.DataDir() / (name + ".vlm"), {image.begin(), image.end()});
}

TEST(MainScreen, StartsOnTeamOneWithTheWholeScreen) {
  EditorSession session;
  ASSERT_EQ(session.Run("wait 10\n"), 0);
  EXPECT_NE(TheSeason.PlayerTeam, 1) << "the built-in player team is not team 1";
  EXPECT_EQ(TheSeason.CurrentTeam, 1);
  EXPECT_EQ(platform::TheAdapter().mode, platform::TextMode) << "graphics left at the end";
  const TeamEntry& team = TheSeason.Teams[1];
  EXPECT_TRUE(
      BoxShows(1, 63, 205, 73, 43, {{6, 65, FieldToText(team.TeamName)}, {106, 65, FieldToText(team.EngineName)}}));
  EXPECT_TRUE(BoxShows(210, 63, 240, 73, 43, {{214, 65, NumberToText(team.Horsepower)}}));
  const DriverEntry& first = TheSeason.Drivers[team.FirstCar];
  EXPECT_TRUE(BoxShows(1, 128, 156, 138, 43, {{3, 130, FieldToText(first.DriverName)}}));
  // A one-digit car number is centred in its 23-pixel box: (22 - 7) div 2 + 1.
  EXPECT_TRUE(BoxShows(1, 142, 21, 152, 43, {{8, 144, "1"}}));
  const std::string a = NumberToText(first.RatingA);
  EXPECT_TRUE(BoxShows(118, 142, 143, 152, 42, {{(54 - TextWidth(a)) / 2 + 104, 144, a}}));
  // The three raised panels and the black between them.
  EXPECT_EQ(EditorSession::ScreenPixel(0, 76), 46);
  EXPECT_EQ(EditorSession::ScreenPixel(241, 125), 38);
  EXPECT_EQ(EditorSession::ScreenPixel(24, 141), 46);
  EXPECT_EQ(EditorSession::ScreenPixel(186, 199), 46);
  EXPECT_EQ(EditorSession::ScreenPixel(10, 170), 0);
  EXPECT_EQ(EditorSession::ScreenPixel(170, 193), 0) << "entry 27 is not drawn";
  // The photo buttons carry their caption.
  EXPECT_FALSE(BoxShows(105, 188, 156, 198, 43));
}

TEST(MainScreen, SwitchedOffSlotShowsEmptyBoxesAndAGreyHelmetPlace) {
  EditorSession session;
  WriteSeason(session, "off", [](Season& s) {
    s.Teams[1].FirstCar = 0;
    TextToField("Ab", s.Teams[1].TeamName);  // the old name's bytes stay after the zero
  });
  ASSERT_EQ(session.Run("wait 10\n", {"off"}), 0);
  EXPECT_TRUE(BoxShows(1, 142, 21, 152, 43)) << "no car number";
  EXPECT_TRUE(BoxShows(1, 128, 156, 138, 43)) << "no name";
  EXPECT_TRUE(BoxShows(118, 142, 143, 152, 42)) << "no first rating";
  EXPECT_TRUE(BoxShows(118, 156, 143, 166, 42)) << "no second rating";
  EXPECT_TRUE(BoxShows(28, 144, 99, 196, 12)) << "the helmet place is blank";
  EXPECT_TRUE(BoxShows(163, 142, 183, 152, 43, {{(22 - TextWidth("2")) / 2 + 163, 144, "2"}}))
      << "the second slot as usual";
  EXPECT_FALSE(BoxShows(190, 144, 261, 196, 12)) << "the second helmet is drawn";
  EXPECT_TRUE(BoxShows(1, 63, 105, 73, 43, {{6, 65, "Ab"}})) << "only the text before the zero byte";
}

// A run that ends mid-action leaves the editor's state behind; the next run
// starts afresh anyway.
TEST(MainScreen, EveryRunStartsAfresh) {
  EditorSession session;
  ASSERT_EQ(session.Run("wait 10\nclick 300 117\nwait 300\nclick 155 25\nmove 250 70\ndown left\n"), 0);
  ASSERT_EQ(TheSeason.CurrentTeam, 2);
  ASSERT_NE(SelectedColour, 0);
  ASSERT_EQ(ButtonTable[1].state, 1) << "Save was held when the window closed";
  ASSERT_EQ(session.Run("wait 10\n"), 0);
  EXPECT_EQ(TheSeason.CurrentTeam, 1);
  EXPECT_EQ(SelectedColour, 0);
  EXPECT_EQ(ButtonTable[1].state, 0);
  EXPECT_EQ(EditorSession::ScreenPixel(245, 75), 43) << "Save drawn up";
}

// Closing the window ends the editor like a completed Quit, also in the middle
// of a text entry; Quit itself ends the run before the script does.
TEST(MainScreen, QuitAndAClosedWindowBothEndNormally) {
  struct Case {
    const char* what;
    const char* script;
    bool script_done;
  };
  const Case cases[] = {
      {"Quit", "wait 10\nclick 280 100\nclick 300 117\nclick 300 117\n", false},
      {"closed during a text entry", "wait 10\nclick 50 133\ntype Jo\n", true},
      {"Quit released elsewhere goes on", "wait 10\nmove 280 100\ndown left\nmove 280 120\nup left\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditorSession session;
    EXPECT_EQ(session.Run(c.script), 0);
    EXPECT_EQ(session.ScriptDone(), c.script_done);
    EXPECT_EQ(platform::TheAdapter().mode, platform::TextMode);
  }
}

}  // namespace
}  // namespace vlm
