#include "video/mouse.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/pc/machine.h"
#include "platform/pc/mouse_driver.h"
#include "tables/tables.h"

namespace vlm::test {
namespace {

class MouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ResetMachine();
    ResetMouse();
  }
};

// The driver counts 640 columns for the screen's 320: each screen column has
// an even and an odd driver column.
TEST(MouseScaling, DriverXToScreenXForEveryDriverColumn) {
  const std::pair<int, int> pairs[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {319, 159}, {320, 160}, {638, 319}, {639, 319}};
  for (const auto& [driver_x, screen_x] : pairs) EXPECT_EQ(ScreenXFromDriver(driver_x), screen_x) << driver_x;
  int columns_of[320] = {};
  for (int driver_x = 0; driver_x < 640; ++driver_x) {
    const int screen_x = ScreenXFromDriver(driver_x);
    ASSERT_GE(screen_x, 0) << driver_x;
    ASSERT_LT(screen_x, 320) << driver_x;
    ++columns_of[screen_x];
    if (driver_x > 0) {
      EXPECT_LE(screen_x - ScreenXFromDriver(driver_x - 1), 1) << "no screen column skipped";
    }
  }
  for (int screen_x = 0; screen_x < 320; ++screen_x) {
    EXPECT_EQ(columns_of[screen_x], 2) << screen_x;
    EXPECT_EQ(ScreenXFromDriver(DriverXFromScreen(screen_x)), screen_x) << "the even column leads back";
  }
  EXPECT_EQ(DriverXFromScreen(0), 0);
  EXPECT_EQ(DriverXFromScreen(1), 2);
  EXPECT_EQ(DriverXFromScreen(160), 320);
  EXPECT_EQ(DriverXFromScreen(319), 638);
}

TEST_F(MouseTest, ReadingsHalveTheDriverXAndKeepY) {
  struct Case {
    int driver_x, y, screen_x;
  };
  const Case cases[] = {{639, 199, 319}, {1, 0, 0}, {0, 5, 0}, {321, 100, 160}};
  for (const Case& c : cases) {
    platform::MouseMovedTo(c.driver_x, c.y);
    EXPECT_EQ(MouseX(), c.screen_x) << c.driver_x;
    EXPECT_EQ(MouseY(), c.y) << c.driver_x;
  }
}

TEST_F(MouseTest, ButtonWordHasOneBitPerButton) {
  struct Case {
    bool left, right;
    int word;
  };
  const Case cases[] = {{false, false, 0}, {true, false, 1}, {false, true, 2}, {true, true, 3}};
  for (const Case& c : cases) {
    platform::MouseButtonChanged(0, c.left);
    platform::MouseButtonChanged(1, c.right);
    // Callers compare the whole word: both held (3) is neither "left" (1) nor "right" (2).
    EXPECT_EQ(MouseButtons(), c.word);
  }
}

// Hosts tell from the count whether the program has looked at the position
// since some moment: each reading of x or y counts, the button word does not,
// and a reset keeps the count going.
TEST_F(MouseTest, PositionReadsAreCountedButNotButtonReads) {
  const unsigned start = platform::TheMouse().position_reads;
  MouseButtons();
  EXPECT_EQ(platform::TheMouse().position_reads, start);
  MouseX();
  MouseY();
  EXPECT_EQ(platform::TheMouse().position_reads, start + 2);
  ResetMouse();
  EXPECT_EQ(platform::TheMouse().position_reads, start + 2);
}

struct AreaCase {
  const char* name;
  int xmin, ymin, xmax, ymax, x, y;
  int want_min_x, want_max_x, want_min_y, want_max_y;
  int want_screen_x, want_y;
};

const AreaCase kAreaCases[] = {
    {"file and options dialogs", 0, 0, 319, 60, 160, 30, 0, 638, 0, 60, 160, 30},
    {"palette colour editor", 106, 32, 214, 164, 160, 100, 212, 428, 32, 164, 160, 100},
    {"exchange dialogs", 56, 29, 264, 171, 160, 100, 112, 528, 29, 171, 160, 100},
    {"whole screen, position below it", 0, 0, 319, 199, 160, 200, 0, 638, 0, 199, 160, 199},
};

TEST_F(MouseTest, SetMouseAreaDoublesXAndClampsThePointer) {
  for (const AreaCase& c : kAreaCases) {
    SCOPED_TRACE(c.name);
    SetMouseArea(0, 0, 319, 199, 160, 100);
    SetMouseArea(c.xmin, c.ymin, c.xmax, c.ymax, c.x, c.y);
    const platform::MouseState& m = platform::TheMouse();
    EXPECT_EQ(m.min_x, c.want_min_x);
    EXPECT_EQ(m.max_x, c.want_max_x);
    EXPECT_EQ(m.min_y, c.want_min_y);
    EXPECT_EQ(m.max_y, c.want_max_y);
    EXPECT_EQ(MouseX(), c.want_screen_x);
    EXPECT_EQ(MouseY(), c.want_y);
  }
}

TEST_F(MouseTest, SetMouseAreaPlacesThePointerBeforeWideningTheRange) {
  // The position is set while the old, narrow range is in force, so it is
  // clamped by that one; the new range then leaves it where it is.
  SetMouseArea(106, 32, 214, 164, 160, 100);
  SetMouseArea(0, 0, 319, 199, 10, 10);
  EXPECT_EQ(MouseX(), 106);
  EXPECT_EQ(MouseY(), 32);
  // And a later movement by the user reaches the whole screen again.
  platform::MouseMovedTo(0, 0);
  EXPECT_EQ(MouseX(), 0);
  EXPECT_EQ(MouseY(), 0);
}

TEST_F(MouseTest, PointerIsHiddenAfterResetAndShowsOncePerHide) {
  EXPECT_EQ(platform::TheMouse().visibility, -1);
  ShowPointer();
  EXPECT_EQ(platform::TheMouse().visibility, 0);
  ShowPointer();  // never above the visible state
  EXPECT_EQ(platform::TheMouse().visibility, 0);
  HidePointer();
  HidePointer();
  ShowPointer();
  EXPECT_EQ(platform::TheMouse().visibility, -1);
  ShowPointer();
  EXPECT_EQ(platform::TheMouse().visibility, 0);
}

TEST_F(MouseTest, SetPointerShapeLoadsTheShape) {
  SetPointerShape(ProbePointer);
  EXPECT_EQ(platform::TheMouse().shape, ProbePointer);
  SetPointerShape(ArrowPointer);
  EXPECT_EQ(platform::TheMouse().shape, ArrowPointer);
  ResetMouse();
  EXPECT_EQ(platform::TheMouse().shape, platform::DefaultPointerShape());
}

}  // namespace
}  // namespace vlm::test
