// The main screen's event loop driven through whole runs: painting, the photo
// view, the probe key, right clicks, and clicks and keys on nothing.
#include <gtest/gtest.h>

#include <string>

#include "editor/pictures.h"
#include "event_loop_fixture.h"
#include "platform/pc/mouse_driver.h"
#include "screen_checks.h"
#include "tables/tables.h"

namespace vlm {
namespace {

using test::BoxShows;
using test::BuiltIn;
using test::EditorSession;
using test::EventLoop;

// Runs whole scripts and compares pictures or season data from before and after an action. The
// photo view test takes a shot at each stage of a series of button presses, with the pointer
// brought back to one spot so that only the view can differ. The do-nothing test uses the screen
// of an idle run as its reference, and the painting test counts the colour slots that differ from
// the built-in season. The last tests look for the probe's pointer and for a dialog covering the
// main screen.
TEST_F(EventLoop, PhotoViewStaysUntilTheRightButtonAloneIsReleased) {
  // In the "both" stage the right button is released while the left is still down, which must not
  // close the view. Only the later press and release of the right button alone does.
  ASSERT_EQ(Run("move 300 190\nshot before.png\nclick 130 193\nwait 100\nmove 300 190\nshot photo.png\n"
                "click 50 50\nmove 300 190\nshot left.png\n"
                "down left\ndown right\nup right\nup left\nshot both.png\n"
                "down right\nshot during.png\nup right\nshot after.png\n"),
            0);
  const auto before = session_.ShotColours("before.png");
  const auto photo = session_.ShotColours("photo.png");
  ASSERT_FALSE(before.empty());
  ASSERT_FALSE(photo.empty());
  // Without this check the comparisons below would also pass if the view had never opened.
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
  // The last row picks a colour from the grid first, so that a helmet which still took clicks
  // would be visibly repainted.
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
    // Switching slot 1 off is a real change made by the script itself. It goes into the expected
    // season, so that whatever follows it must change nothing more.
    if (std::string(c.script).find("click 10 147") != std::string::npos) expected.Teams[1].FirstCar = 0;
    EXPECT_EQ(TheSeason.Teams, expected.Teams);
    EXPECT_EQ(TheSeason.Drivers, expected.Drivers);
    EXPECT_NE(platform::TheMouse().shape, ProbePointer);
    // Switching a slot off or picking a colour alters the screen rightly, so those rows are
    // checked by their season data only.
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
    // The slots to compare are the driver's helmet if a driver is given, otherwise the team's suit
    // or car. `before` must be chosen in the same way from the built-in season.
    const ColourSlots& now = c.driver ? TheSeason.Drivers[static_cast<std::size_t>(c.driver)].HelmetColours
                             : c.suit ? TheSeason.Teams[1].SuitColours
                                      : TheSeason.Teams[1].CarColours;
    const ColourSlots& before = c.driver ? old.Drivers[static_cast<std::size_t>(c.driver)].HelmetColours
                                : c.suit ? old.Teams[1].SuitColours
                                         : old.Teams[1].CarColours;
    int changed = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
      // A slot that already held 111 would not be counted, so the parts clicked must start in
      // another colour.
      if (now[i] != before[i]) {
        ++changed;
        EXPECT_EQ(now[i], 111);
      }
    }
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(EditorSession::ScreenPixel(c.x, c.y), 111) << "the part is drawn in its new colour";
  }
}

// Nothing follows F1 but the closing wait, so the pointer shape found after the run is the one the
// key set.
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
