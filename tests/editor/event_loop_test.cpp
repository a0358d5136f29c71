// The main screen's event loop driven through whole runs: paging and its
// repeat, rating steps and their repeat, horsepower and name entries, slot
// switches, the photo view, keys, right clicks and clicks on nothing.
#include <gtest/gtest.h>

#include <string>

#include "editor/pictures.h"
#include "platform/mouse_driver.h"
#include "screen_checks.h"
#include "season/season.h"
#include "support/editor_session.h"
#include "tables/tables.h"

namespace vlm {
namespace {

using test::BoxShows;
using test::EditorSession;

const Season& BuiltIn() {
  static const Season season = [] {
    Season s;
    LoadBuiltInSeason(s);
    return s;
  }();
  return season;
}

// The editor on the built-in season (or data/NAME.vlm made from it by `change`).
// The scripts end with a pause, so that the last action runs to its end before
// the run ends.
class EventLoop : public ::testing::Test {
 protected:
  int Run(const std::string& script) { return session_.Run("wait 10\n" + script + "\nwait 400\n"); }
  int RunOn(void (*change)(Season&), const std::string& script) {
    static Season season;
    season = BuiltIn();
    change(season);
    PackSeason(season);
    const SeasonImage image = MakeSeasonImage(season);
    test::WriteBytes(session_.DataDir() / "changed.vlm", {image.begin(), image.end()});
    return session_.Run("wait 10\n" + script + "\nwait 400\n", {"changed"});
  }
  EditorSession session_;
};

TEST_F(EventLoop, PagesThroughTheTeamsWithWrapAndRepeat) {
  struct Case {
    const char* what;
    const char* script;
    int team;
  };
  const Case cases[] = {
      {">> steps once on a click", "click 300 117", 2},
      {">> held 600 ms steps at 0, 250 and 500 ms", "move 300 117\ndown left\nwait 600\nup left", 4},
      {">> held 900 ms steps four times", "move 300 117\ndown left\nwait 900\nup left", 5},
      {"<< on team 1 shows team 18", "click 260 117", 18},
      {">> on team 18 shows team 1", "click 260 117\nwait 300\nclick 300 117", 1},
      {"<< held 600 ms", "move 260 117\ndown left\nwait 600\nup left", 16},
      {"leaving the button stops the stepping", "move 300 117\ndown left\nwait 300\nmove 300 140\nwait 1000\nup left",
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(Run(c.script), 0);
    EXPECT_EQ(TheSeason.CurrentTeam, c.team);
    const TeamEntry& team = TheSeason.Teams[static_cast<std::size_t>(c.team)];
    EXPECT_TRUE(
        BoxShows(1, 63, 205, 73, 43, {{6, 65, FieldToText(team.TeamName)}, {106, 65, FieldToText(team.EngineName)}}));
    EXPECT_EQ(EditorSession::ScreenPixel(282, 112), 0) << "both paging buttons drawn up";
    EXPECT_EQ(EditorSession::ScreenPixel(284, 112), 43);
    EXPECT_EQ(EditorSession::ScreenPixel(245, 112), 43);
  }
}

// Driver 1 (slot 1 of team 1) has ratings 39 and 37, driver 2 has 40 and 40.
TEST_F(EventLoop, RatingArrowsStepRepeatAndStopAtTheLimits) {
  struct Case {
    const char* what;
    const char* script;
    int driver, rating_a, rating_b;
  };
  const Case cases[] = {
      {"a click steps once", "click 110 147", 1, 38, 37},
      {"held 300 ms: steps at 0 and 200", "move 110 147\ndown left\nwait 300\nup left", 1, 37, 37},
      {"held 1100 ms: six steps 200 ms apart", "move 110 147\ndown left\nwait 1100\nup left", 1, 33, 37},
      {"held 1250 ms: the seventh at 1200", "move 110 147\ndown left\nwait 1250\nup left", 1, 32, 37},
      {"held 1450 ms: then every 100 ms", "move 110 147\ndown left\nwait 1450\nup left", 1, 30, 37},
      {"the pointer may leave the arrow", "move 110 147\ndown left\nwait 100\nmove 10 10\nwait 1000\nup left", 1, 33,
       37},
      {"> stops at 40", "move 150 147\ndown left\nwait 1000\nup left", 1, 40, 37},
      {"< stops at 1", "move 110 161\ndown left\nwait 6000\nup left", 1, 39, 1},
      {"> on the second rating", "click 150 161", 1, 39, 38},
      {"slot 2, second rating down", "move 272 161\ndown left\nwait 300\nup left", 2, 40, 38},
      {"slot 2, first rating up at the limit", "click 313 147", 2, 40, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(Run(c.script), 0);
    const DriverEntry& d = TheSeason.Drivers[static_cast<std::size_t>(c.driver)];
    EXPECT_EQ(d.RatingA, c.rating_a);
    EXPECT_EQ(d.RatingB, c.rating_b);
    const int left = c.driver == 1 ? 104 : 266;
    const std::string a = NumberToText(d.RatingA), b = NumberToText(d.RatingB);
    EXPECT_TRUE(BoxShows(left + 14, 142, left + 39, 152, 42, {{(54 - TextWidth(a)) / 2 + left, 144, a}}));
    EXPECT_TRUE(BoxShows(left + 14, 156, left + 39, 166, 42, {{(54 - TextWidth(b)) / 2 + left, 158, b}}));
    EXPECT_EQ(EditorSession::ScreenPixel(left + 1, 166), 43) << "arrows drawn up";
    EXPECT_EQ(EditorSession::ScreenPixel(left + 42, 152), 43);
  }
}

TEST_F(EventLoop, ArrowsOfASwitchedOffSlotDoNothing) {
  ASSERT_EQ(Run("click 10 147\nwait 50\nmove 110 147\ndown left\nwait 500\nup left\nclick 150 161"), 0);
  EXPECT_EQ(TheSeason.Teams[1].FirstCar, 0);
  EXPECT_EQ(TheSeason.Drivers[1], BuiltIn().Drivers[1]);
  EXPECT_EQ(TheSeason.Drivers[0], DriverEntry{}) << "the blank record stays blank";
  EXPECT_TRUE(BoxShows(118, 142, 143, 152, 42));
}

TEST_F(EventLoop, HorsepowerTakesOnlyThreeDigitValuesFrom450) {
  struct Case {
    const char* typed;
    int horsepower;
  };
  const Case cases[] = {
      {"type 449\nkey Enter", 760},
      {"type abc\nkey Enter", 760},
      {"key Enter", 760},
      {"type 1000\nkey Enter", 760},  // only "100" fits
      {"type -50\nkey Enter", 760},
      {"type 450\nkey Enter", 450},
      {"type 999\nkey Enter", 999},
      {"type abc\nkey Enter\nkey Esc\ntype 600\nkey Enter", 600},
      {"type 44\nkey Enter\nkey Enter", 760},  // reopened on the old value, which is accepted
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_EQ(Run(std::string("click 225 68\nkey Esc\n") + c.typed), 0);
    EXPECT_EQ(TheSeason.Teams[1].Horsepower, c.horsepower);
    // Refused: the entry is open again on the old value (cursor row aside).
    // Accepted: the field shows the new value.
    EXPECT_TRUE(BoxShows(210, 63, 240, 72, 43, {{214, 65, NumberToText(c.horsepower)}}));
  }
}

TEST_F(EventLoop, NameFieldEditsTeamOrEngineByTheClickedHalf) {
  struct Case {
    int x;
    bool team_name;
  };
  const Case cases[] = {{6, true}, {114, true}, {115, false}, {5, false}, {0, false}, {206, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    ASSERT_EQ(Run("click " + std::to_string(c.x) + " 68\nkey Esc\ntype Foo\nkey Enter"), 0);
    const TeamEntry& t = TheSeason.Teams[1];
    const TeamEntry& old = BuiltIn().Teams[1];
    EXPECT_EQ(FieldToText(t.TeamName), c.team_name ? "Foo" : FieldToText(old.TeamName));
    EXPECT_EQ(FieldToText(t.EngineName), c.team_name ? FieldToText(old.EngineName) : "Foo");
  }
}

TEST_F(EventLoop, NameEntriesStoreTheTextAndKeepTheOldNameWhenEmpty) {
  struct Case {
    const char* what;
    const char* script;
    int driver;  // 0: the team name
    const char* expected;
  };
  const Case cases[] = {
      {"team name cleared", "click 50 68\nkey Esc\nkey Enter", 0, "Williams"},
      {"first driver", "click 50 133\nkey Esc\ntype Jo Bloggs\nkey Enter", 1, "Jo Bloggs"},
      {"second driver", "click 200 133\nkey Esc\ntype Max\nkey Enter", 2, "Max"},
      {"at most 19 characters", "click 50 133\nkey Esc\ntype ABCDEFGHIJKLMNOPQRSTUVWXY\nkey Enter", 1,
       "ABCDEFGHIJKLMNOPQRS"},
      {"driver name cleared", "click 50 133\nkey Esc\nkey Enter", 1, "Damon Hill"},
      {"a switched-off slot's name", "click 10 147\nwait 50\nclick 50 133\nkey Esc\ntype Jo\nkey Enter", 1, "Jo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(Run(c.script), 0);
    if (c.driver == 0) {
      EXPECT_EQ(FieldToText(TheSeason.Teams[1].TeamName), c.expected);
      EXPECT_TRUE(BoxShows(1, 63, 205, 73, 43, {{6, 65, "Williams"}, {106, 65, "Renault"}}));
      continue;
    }
    const auto& name = TheSeason.Drivers[static_cast<std::size_t>(c.driver)].DriverName;
    const auto& old = BuiltIn().Drivers[static_cast<std::size_t>(c.driver)].DriverName;
    EXPECT_EQ(FieldToText(name), c.expected);
    const std::size_t end = std::string(c.expected).size();
    for (std::size_t i = end + 1; i < name.size(); ++i) EXPECT_EQ(name[i], old[i]) << "byte " << i << " kept";
    if (TheSeason.Teams[1].FirstCar != 0 || c.driver == 2) {
      const int left = c.driver == 1 ? 1 : 163;
      EXPECT_TRUE(BoxShows(left, 128, left + 155, 138, 43, {{c.driver == 1 ? 3 : 164, 130, c.expected}}));
    }
  }
}

// Team 3 owns drivers 5 and 6.
TEST_F(EventLoop, SlotSwitchesStoreTheCarNumberAndFreshRatingsWhereNeeded) {
  struct Case {
    const char* what;
    void (*change)(Season&);
    const char* clicks;
    int first_car, second_car;
    bool fresh;
  };
  const char* kToTeam3 = "click 300 117\nwait 300\nclick 300 117\nwait 300\n";
  const Case cases[] = {
      {"off", [](Season&) {}, "click 10 147", 0, 6, false},
      {"off and on, ratings kept", [](Season&) {}, "click 10 147\nwait 50\nclick 10 147", 5, 6, false},
      {"on with one rating unset", [](Season& s) { s.Teams[3].FirstCar = 0, s.Drivers[5].RatingA = 0; }, "click 10 147",
       5, 6, true},
      {"on with both unset",
       [](Season& s) { s.Teams[3].FirstCar = 0, s.Drivers[5].RatingA = s.Drivers[5].RatingB = 0; }, "click 10 147", 5,
       6, true},
      {"second slot off", [](Season&) {}, "click 172 147", 5, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(RunOn(c.change, std::string(kToTeam3) + c.clicks), 0);
    EXPECT_EQ(TheSeason.Teams[3].FirstCar, c.first_car);
    EXPECT_EQ(TheSeason.Teams[3].SecondCar, c.second_car);
    Season expected = BuiltIn();
    c.change(expected);
    if (c.fresh) AssignFreshRatings(expected, 5);
    EXPECT_EQ(TheSeason.Drivers[5], expected.Drivers[5]) << "switching off keeps the record";
    if (c.fresh) {
      EXPECT_NE(TheSeason.Drivers[5].RatingA, 0);
      EXPECT_NE(TheSeason.Drivers[5].RatingB, 0);
    }
    const std::string number = c.first_car ? NumberToText(c.first_car) : "";
    EXPECT_TRUE(BoxShows(1, 142, 21, 152, 43, {{(22 - TextWidth(number)) / 2 + 1, 144, number}}));
  }
}

TEST_F(EventLoop, PhotoViewStaysUntilTheRightButtonAloneIsReleased) {
  ASSERT_EQ(Run("move 300 190\nshot before.png\nclick 130 193\nwait 100\nmove 300 190\nshot photo.png\n"
                "click 50 50\nmove 300 190\nshot left.png\n"
                "down left\ndown right\nup right\nup left\nshot both.png\n"
                "down right\nshot during.png\nup right\nshot after.png\n"),
            0);
  const auto before = session_.ShotColours("before.png");
  const auto photo = session_.ShotColours("photo.png");
  ASSERT_FALSE(before.empty());
  ASSERT_FALSE(photo.empty());
  EXPECT_NE(photo, before);
  EXPECT_EQ(session_.ShotColours("left.png"), photo) << "a left click does not close it";
  EXPECT_EQ(session_.ShotColours("both.png"), photo) << "both buttons do not close it";
  EXPECT_EQ(session_.ShotColours("during.png"), photo) << "it closes on the release";
  EXPECT_EQ(session_.ShotColours("after.png"), before) << "the main screen as it was";
}

// Clicks and keys that must leave the screen and the season as they were.
TEST_F(EventLoop, ClicksAndKeysOnNothingDoNothing) {
  struct Case {
    const char* what;
    const char* script;
  };
  const Case cases[] = {
      {"keys other than F1", "type abc;\nkey Enter\nkey Esc\nkey Del\nkey Home"},
      {"the area of entry 27", "click 170 193\nclick 182 199"},
      {"a value box", "click 130 147\nclick 290 161"},
      {"black between the panels", "click 10 180\nclick 160 160"},
      {"right click on the car with slot 1 off", "click 10 147\nwait 50\nmove 1 1\nclick 100 100 right"},
      {"right click on a switched-off helmet", "click 10 147\nwait 50\nmove 1 1\nclick 60 170 right"},
      {"left click on a switched-off helmet",
       "click 155 25\nwait 200\nclick 10 147\nwait 200\nclick 60 170\nwait 200\nclick 40 160"},
  };
  ASSERT_EQ(Run(""), 0);
  const auto untouched = EditorSession::Screen();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(Run(std::string(c.script) + "\nmove 1 1\nshot end.png"), 0);
    Season expected = BuiltIn();
    if (std::string(c.script).find("click 10 147") != std::string::npos) expected.Teams[1].FirstCar = 0;
    EXPECT_EQ(TheSeason.Teams, expected.Teams);
    EXPECT_EQ(TheSeason.Drivers, expected.Drivers);
    EXPECT_NE(platform::TheMouse().shape, ProbePointer);
    if (expected.Teams[1].FirstCar != 0 && std::string(c.script).find("155 25") == std::string::npos) {
      EXPECT_EQ(EditorSession::Screen(), untouched);
    }
  }
}

// A left click paints the part under it in the selected colour (111, picked
// from the grid): exactly one colour slot of the car, the suit or a helmet.
TEST_F(EventLoop, LeftClickPaintsThePartUnderIt) {
  struct Case {
    const char* what;
    int x, y;
    int driver;  // 0: the team's car or suit
    bool suit;
  };
  const Case cases[] = {
      {"side view", 120, 95, 0, false},
      {"suit figure", 220, 100, 0, true},
      {"first helmet", 45, 165, 1, false},
      {"second helmet", 200, 175, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(Run("click 155 25\nwait 200\nclick " + std::to_string(c.x) + " " + std::to_string(c.y)), 0);
    ASSERT_EQ(SelectedColour, 111);
    const Season& old = BuiltIn();
    const ColourSlots& now = c.driver ? TheSeason.Drivers[static_cast<std::size_t>(c.driver)].HelmetColours
                             : c.suit ? TheSeason.Teams[1].SuitColours
                                      : TheSeason.Teams[1].CarColours;
    const ColourSlots& before = c.driver ? old.Drivers[static_cast<std::size_t>(c.driver)].HelmetColours
                                : c.suit ? old.Teams[1].SuitColours
                                         : old.Teams[1].CarColours;
    int changed = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
      if (now[i] != before[i]) {
        ++changed;
        EXPECT_EQ(now[i], 111);
      }
    }
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(EditorSession::ScreenPixel(c.x, c.y), 111) << "the part is drawn in its new colour";
  }
}

TEST_F(EventLoop, F1StartsTheProbe) {
  ASSERT_EQ(Run("key F1"), 0);
  EXPECT_EQ(platform::TheMouse().shape, ProbePointer);
}

TEST_F(EventLoop, RightClickOnTheCarOpensTheTeamExchange) {
  ASSERT_EQ(Run("click 100 100 right\nwait 100"), 0);
  EXPECT_FALSE(BoxShows(1, 63, 205, 73, 43, {{6, 65, "Williams"}, {106, 65, "Renault"}}))
      << "the exchange dialog covers the main screen";
}

}  // namespace
}  // namespace vlm
