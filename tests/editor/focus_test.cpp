// The main screen's focus cursor: its order over the controls (as the words
// the screen reader gets), drawn only after the first Tab or arrow key and
// gone at the next click, and the keys doing on the focused control what
// clicks do there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/event_loop_fixture.h"
#include "season/season.h"

namespace vlm {
namespace {

using test::EventLoop;

constexpr const char* kPark = "move 160 192\nwait 300\n";

std::string Keys(const std::string& key, int times) {
  std::string keys;
  for (int i = 0; i < times; ++i) keys += "key " + key + "\n";
  return keys;
}

TEST(FocusCursor, TabFollowsTheReadingOrderAndComesRound) {
  const std::vector<std::string> order = {
      "Palette colour 0 of 256",
      "Team 1, Williams: team name",
      "Team 1, Williams: engine Renault",
      "Team 1, Williams: horsepower 760",
      "Team 1, Williams: car, part 1",
      "Team 1, Williams: suit, part 3",
      "Save: keeps the season as a file",
      "Load: opens a season file",
      "Options",
      "Quit",
      "<<: the previous team",
      ">>: the next team",
      "Damon Hill: name",
      "Damon Hill: car 1 on",
      "Damon Hill: helmet, part 2",
      "Damon Hill: first rating 39",
      "Damon Hill: second rating 37",
      "Damon Hill: photo",
      "Ayrton Senna: name",
      "Ayrton Senna: car 2 on",
      "Ayrton Senna: helmet, part 2",
      "Ayrton Senna: first rating 40",
      "Ayrton Senna: second rating 40",
      "Ayrton Senna: photo",
  };
  test::EditorSession session;
  ASSERT_EQ(session.Run("wait 10\n" + Keys("Tab", 25) + Keys("Shift+Tab", 2) + "wait 200\n"), 0);
  std::vector<std::string> expected = order;
  expected.push_back(order.front());  // round to the palette
  expected.push_back(order.back());   // and back over the start
  expected.push_back(order[order.size() - 2]);
  EXPECT_EQ(session.Announced(), expected);
}

// A helmet whose car is off is passed over, by Tab and by Shift+Tab.
TEST_F(EventLoop, FocusPassesOverTheHelmetOfACarSwitchedOff) {
  ASSERT_EQ(RunOn([](Season& s) { s.Teams[1].SecondCar = 0; }, Keys("Tab", 21) + Keys("Shift+Tab", 1)), 0);
  const std::vector<std::string>& words = session_.Announced();
  ASSERT_EQ(words.size(), 22u);
  EXPECT_EQ(words[19], "Car 2 of team 1, off: car off");
  EXPECT_EQ(words[20], "Car 2 of team 1, off: first rating");
  EXPECT_EQ(words[21], "Car 2 of team 1, off: car off");
}

// Nothing is drawn before the first key; Tab frames the palette's selected
// colour in the pointer's colours, an arrow shows the cursor where it was, and a
// click takes it away again.
TEST(FocusCursor, DrawnOnlyAfterTheFirstKeyAndGoneAtAClick) {
  test::EditorSession session;
  // (160, 150) lies between the driver panels: a click there does nothing.
  ASSERT_EQ(session.Run(std::string("wait 10\n") + kPark + "shot before.png\nkey PageDown\nkey PageUp\nwait 100\n" +
                        "shot paged.png\nkey Tab\nwait 100\nshot framed.png\nclick 160 150\nwait 100\n" + kPark +
                        "shot clicked.png\nkey Down\nwait 100\nshot arrow.png\n"),
            0);
  const auto before = session.ShotColours("before.png");
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(session.ShotColours("paged.png"), before) << "keys that page draw no cursor";
  const auto framed = session.ShotColours("framed.png");
  EXPECT_EQ(session.ShotColours("clicked.png"), before);
  EXPECT_EQ(session.ShotColours("arrow.png"), framed) << "the first arrow shows the cursor on the palette";
  // Every changed pixel is on the frame round colour 0's swatch (0..9 x 2..9),
  // in white or black.
  int changed = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      const std::size_t at = static_cast<std::size_t>(320 * y + x);
      if (framed[at] == before[at]) continue;
      ++changed;
      EXPECT_TRUE(x <= 12 && y <= 12) << x << "," << y;
      EXPECT_TRUE(framed[at] == 0xFFFFFF || framed[at] == 0x000000) << x << "," << y;
    }
  }
  EXPECT_GT(changed, 20);
}

struct KeyCase {
  const char* name;
  std::string keys;
  void (*check)(const Season& s);
};

TEST(FocusCursor, KeysDoWhatClicksDo) {
  const KeyCase cases[] = {
      {"Enter on the team name edits it", Keys("Tab", 2) + "key Enter\nkey Esc\ntype Lotus\nkey Enter\n",
       [](const Season& s) { EXPECT_EQ(FieldToText(s.Teams[1].TeamName), "Lotus"); }},
      {"a letter on a text field starts its entry with it", Keys("Tab", 3) + "type Ford\nkey Enter\n",
       [](const Season& s) { EXPECT_EQ(FieldToText(s.Teams[1].EngineName), "Ford"); }},
      {"digits on the horsepower", Keys("Tab", 4) + "type 800\nkey Enter\n",
       [](const Season& s) { EXPECT_EQ(s.Teams[1].Horsepower, 800); }},
      {"Space on >> pages", Keys("Tab", 12) + "type  \n", [](const Season& s) { EXPECT_EQ(s.CurrentTeam, 2); }},
      {"Enter on << pages back", Keys("Tab", 11) + "key Enter\n",
       [](const Season& s) { EXPECT_EQ(s.CurrentTeam, 18); }},
      {"Enter on the car switch turns it off", Keys("Tab", 14) + "key Enter\n",
       [](const Season& s) { EXPECT_EQ(s.Teams[1].FirstCar, 0); }},
      {"Up and Right raise a rating, Down and Left lower it",
       Keys("Tab", 16) + "key Up\nkey Right\nkey Tab\nkey Down\nkey Left\nkey Left\n",
       [](const Season& s) {
         EXPECT_EQ(s.Drivers[1].RatingA, 40) << "39 raised, and not past 40";
         EXPECT_EQ(s.Drivers[1].RatingB, 34);
       }},
      {"the arrows pick a colour, Enter paints the car's part",
       "key Tab\nkey Right\nkey Right\nkey Down\n" + Keys("Tab", 4) + "key Right\nkey Enter\n",
       [](const Season& s) { EXPECT_EQ(s.Teams[1].CarColours[2], 34); }},
      {"Enter paints the focused part of a helmet", "key Tab\nkey Left\n" + Keys("Tab", 14) + "key Enter\n",
       [](const Season& s) { EXPECT_EQ(s.Drivers[1].HelmetColours[2], 255); }},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::EditorSession session;
    ASSERT_EQ(session.Run("wait 10\n" + c.keys + "wait 300\n"), 0);
    c.check(TheSeason);
  }
}

// Enter on Quit quits as the button does (here with nothing to ask).
TEST(FocusCursor, EnterOnQuitEndsTheEditor) {
  test::EditorSession session;
  ASSERT_EQ(session.Run("wait 10\n" + Keys("Tab", 10) + "key Enter\nwait 300\nkey Tab\nwait 100\n"), 0);
  EXPECT_FALSE(session.ScriptDone());
}

}  // namespace
}  // namespace vlm
