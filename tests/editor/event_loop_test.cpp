// The main screen's event loop driven through whole runs: paging and its
// repeat, rating steps and their repeat, horsepower and name entries, slot
// switches.
#include <gtest/gtest.h>

#include <string>

#include "editor/pictures.h"
#include "event_loop_fixture.h"
#include "screen_checks.h"
#include "video/text.h"

namespace vlm {
namespace {

using test::BoxShows;
using test::BuiltIn;
using test::EditorSession;
using test::EventLoop;

// Replays mouse and key scripts through the whole editor, then reads the outcome from TheSeason
// and from the screen. Each run starts again from its season, so the expected values are counted
// from the built-in data and not from the previous case. BoxShows and ScreenPixel check that the
// screen agrees with what was stored. Where a test needs a state the built-in season lacks, such
// as unset ratings, RunOn first writes a changed season file and opens the editor on it.
TEST_F(EventLoop, PagesThroughTheTeamsWithWrapAndRepeat) {
  struct Case {
    const char* what;
    const char* script;
    int team;
  };
  // Counting starts at team 1. Held for 600 ms, ">>" steps at 0, 250 and 500 ms, so 1 becomes 4;
  // at 900 ms the step at 750 has been added, giving 5. "<<" held for 600 ms goes 18, 17, 16.
  // Leaving the button at 300 ms keeps the two steps made so far, and the further second of
  // holding adds none.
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
    // Teams is indexed by the team number itself, 1 to 18, without subtracting one.
    const TeamEntry& team = TheSeason.Teams[static_cast<std::size_t>(c.team)];
    EXPECT_TRUE(
        BoxShows(1, 63, 205, 73, 43, {{6, 65, FieldToText(team.TeamName)}, {106, 65, FieldToText(team.EngineName)}}));
    EXPECT_EQ(EditorSession::ScreenPixel(282, 112), 0) << "both paging buttons drawn up";
    EXPECT_EQ(EditorSession::ScreenPixel(284, 112), 43);
    EXPECT_EQ(EditorSession::ScreenPixel(245, 112), 43);
  }
}

// Clicks released in the millisecond of their press, as a touchpad tap
// reaches the window: each counts once, also right after a step of the
// program's that waits (paging waits 250 ms after each team).
TEST_F(EventLoop, QuickClicksCountOnceEach) {
  // The second ">>" click falls within the wait that follows the first, so it has to be remembered
  // until that wait ends; if it were dropped, the team would be 2 and not 3.
  ASSERT_EQ(Run("click 155 25 quick\n"                                             // colour 111 from the grid
                "click 110 147 quick\nclick 110 147 quick\nclick 110 147 quick\n"  // rating down three times
                "click 300 117 quick\nclick 300 117 quick\n"),                     // >> twice, 20 ms apart
            0);
  EXPECT_EQ(SelectedColour, 111);
  EXPECT_EQ(TheSeason.Drivers[1].RatingA, 36);
  EXPECT_EQ(TheSeason.CurrentTeam, 3);
}

// Driver 1 (slot 1 of team 1) has ratings 39 and 37, driver 2 has 40 and 40.
TEST_F(EventLoop, RatingArrowsStepRepeatAndStopAtTheLimits) {
  struct Case {
    const char* what;
    const char* script;
    int driver, rating_a, rating_b;
  };
  // Steps come at 0, 200, 400 and so on to 1200 ms, then every 100 ms. By 1100 ms there are six
  // (39 to 33), by 1250 seven, and by 1450 nine, with 1300 and 1400 added, which gives 30. Going
  // from 37 to 1 takes 36 steps, the last at about 4100 ms, so holding for 6000 ms runs well into
  // the limit. Unlike the paging buttons, an arrow keeps stepping after the pointer leaves it.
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
    // The number is centred in a width of 54 from the slot's left edge, rounding down: a number 16
    // pixels wide in slot 1 starts at 19 + 104 = 123.
    EXPECT_TRUE(BoxShows(left + 14, 142, left + 39, 152, 42, {{(54 - TextWidth(a)) / 2 + left, 144, a}}));
    EXPECT_TRUE(BoxShows(left + 14, 156, left + 39, 166, 42, {{(54 - TextWidth(b)) / 2 + left, 158, b}}));
    EXPECT_EQ(EditorSession::ScreenPixel(left + 1, 166), 43) << "arrows drawn up";
    EXPECT_EQ(EditorSession::ScreenPixel(left + 42, 152), 43);
  }
}

// The first click switches slot 1 off, which stores 0 as its car number. An arrow that still used
// that number as an index would change Drivers[0], so that record is checked as well as driver 1.
TEST_F(EventLoop, ArrowsOfASwitchedOffSlotDoNothing) {
  ASSERT_EQ(Run("click 10 147\nwait 50\nmove 110 147\ndown left\nwait 500\nup left\nclick 150 161"), 0);
  EXPECT_EQ(TheSeason.Teams[1].FirstCar, 0);
  EXPECT_EQ(TheSeason.Drivers[1], BuiltIn().Drivers[1]);
  EXPECT_EQ(TheSeason.Drivers[0], DriverEntry{}) << "the blank record stays blank";
  EXPECT_TRUE(BoxShows(118, 142, 143, 152, 42));
}

TEST_F(EventLoop, ArrowsOfASlotWhoseCarNumberIsAbove40DoNothing) {
  // RunOn takes a plain function pointer, so this lambda can't capture anything.
  ASSERT_EQ(RunOn([](Season& s) { s.Teams[1].FirstCar = 41; },
                  "move 150 147\ndown left\nwait 500\nup left\nclick 150 161\nclick 110 161"),
            0);
  EXPECT_EQ(TheSeason.Drivers[0], DriverEntry{}) << "the blank record stays blank";
  EXPECT_EQ(TheSeason.Drivers[1], BuiltIn().Drivers[1]);
}

TEST_F(EventLoop, HorsepowerTakesOnlyThreeDigitValuesFrom450) {
  struct Case {
    const char* typed;
    int horsepower;
  };
  // The old value is 760. A refused entry opens again on it, which is why the later rows can go on
  // typing: after "abc" is refused, Esc and 600 are accepted. "1000" is cut to 100 and refused for
  // being below 450.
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
    // Esc empties the field first. The old value already fills all three places, and a full field
    // takes no more characters.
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
  // The team name owns only x 6 to 114; any other x tried here edits the engine, even 0 and 5 to
  // the left of the team name. The cases sit on both sides of each border: 5 and 6, 114 and 115.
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
  // The 25 letters typed are cut after the nineteenth, S. In the last row the car number is
  // already 0 when the name is typed, yet the name must still reach driver 1's record.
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
    // Only the text and the byte that ends it may change. "Jo Bloggs" takes bytes 0 to 8 and ends
    // at byte 9, so from byte 10 on the old contents must still be there.
    for (std::size_t i = end + 1; i < name.size(); ++i) EXPECT_EQ(name[i], old[i]) << "byte " << i << " kept";
    // Slot 1's name box is checked only while the slot is on; slot 2 is never switched off in
    // these cases.
    if (TheSeason.Teams[1].FirstCar != 0 || c.driver == 2) {
      const int left = c.driver == 1 ? 1 : 163;
      EXPECT_TRUE(BoxShows(left, 128, left + 155, 138, 43, {{c.driver == 1 ? 3 : 164, 130, c.expected}}));
    }
  }
}

// Team 3 owns drivers 5 and 6.
TEST_F(EventLoop, SlotSwitchesStoreTheCarNumberAndFreshRatingsWhereNeeded) {
  // `change` is applied twice, to the season the editor opens and to the expected one, so both
  // start from the same data. `fresh` says whether switching on must deal new ratings, which one
  // unset rating is enough to cause.
  struct Case {
    const char* what;
    void (*change)(Season&);
    const char* clicks;
    int first_car, second_car;
    bool fresh;
  };
  // Each wait of 300 ms outlasts the 250 ms pause after a page, so the slot click that follows
  // lands on team 3.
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
    // The expected ratings come from the same function the editor uses, so this comparison needs
    // it to give the same result for the same season.
    if (c.fresh) AssignFreshRatings(expected, 5);
    EXPECT_EQ(TheSeason.Drivers[5], expected.Drivers[5]) << "switching off keeps the record";
    // Comparing with the expected record alone would also pass if both sides were left at 0.
    if (c.fresh) {
      EXPECT_NE(TheSeason.Drivers[5].RatingA, 0);
      EXPECT_NE(TheSeason.Drivers[5].RatingB, 0);
    }
    // A slot that is off shows no number, so its box must be bare.
    const std::string number = c.first_car ? NumberToText(c.first_car) : "";
    EXPECT_TRUE(BoxShows(1, 142, 21, 152, 43, {{(22 - TextWidth(number)) / 2 + 1, 144, number}}));
  }
}

}  // namespace
}  // namespace vlm
