/*
 * Checks the mouse state as two sides change it: the program through the reset, range and position
 * calls, and a host through MouseMovedTo and MouseButtonChanged. Both sides work on the one state
 * behind TheMouse, in driver coordinates of 640 by 200. The last test installs a stub host to show
 * that a query polls before it reads.
 */
#include "platform/pc/mouse_driver.h"

#include <gtest/gtest.h>

#include "platform/pc/host.h"
#include "platform/pc/machine.h"

namespace vlm::platform {
namespace {

class MouseDriverTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetMachine(); }
  void TearDown() override { ResetMachine(); }
};

TEST_F(MouseDriverTest, ResetHidesCentresAndGivesTheWholeScreen) {
  MouseState& m = TheMouse();
  m.visibility = 0;
  m.min_x = 100;
  m.max_y = 20;
  m.x = 101;
  m.shape = {};
  MouseReset();
  // Visibility 0 means shown and -1 hidden, so a reset hides a pointer that was showing.
  EXPECT_EQ(m.visibility, -1);
  EXPECT_EQ(m.x, 320);
  EXPECT_EQ(m.y, 100);
  EXPECT_EQ(m.min_x, 0);
  EXPECT_EQ(m.max_x, 639);
  EXPECT_EQ(m.min_y, 0);
  EXPECT_EQ(m.max_y, 199);
  EXPECT_EQ(m.shape, DefaultPointerShape());
}

TEST_F(MouseDriverTest, RangesClampPositionsAndTakeBackwardRangesTheRightWayRound) {
  struct Case {
    const char* name;
    int min_x, max_x, min_y, max_y;  // as passed
    int move_x, move_y;
    int want_x, want_y;
  };
  // In the last case 200, 100 is taken as 100 to 200 and 20, 10 as 10 to 20, so a move to 0, 199
  // ends at 100, 20.
  const Case cases[] = {
      {"inside", 0, 639, 0, 199, 300, 150, 300, 150},
      {"clamped high", 100, 200, 10, 20, 500, 150, 200, 20},
      {"clamped low", 100, 200, 10, 20, 0, 0, 100, 10},
      {"backwards ranges", 200, 100, 20, 10, 0, 199, 100, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Resetting restores the full ranges, so no case inherits the limits of the one before.
    MouseReset();
    MouseSetHorizontalRange(c.min_x, c.max_x);
    MouseSetVerticalRange(c.min_y, c.max_y);
    MouseMovedTo(c.move_x, c.move_y);
    EXPECT_EQ(TheMouse().x, c.want_x);
    EXPECT_EQ(TheMouse().y, c.want_y);
    MouseSetPosition(c.move_x, c.move_y);
    EXPECT_EQ(TheMouse().x, c.want_x);
    EXPECT_EQ(TheMouse().y, c.want_y);
  }
}

TEST_F(MouseDriverTest, NarrowingTheRangeMovesThePointerIntoIt) {
  MouseSetPosition(600, 190);
  // No move follows the range calls: setting a range must itself pull the pointer in, here from
  // 600 to 100 and then from 190 to 50.
  MouseSetHorizontalRange(0, 100);
  MouseSetVerticalRange(0, 50);
  EXPECT_EQ(TheMouse().x, 100);
  EXPECT_EQ(TheMouse().y, 50);
}

TEST_F(MouseDriverTest, ButtonsChangeOneBitEach) {
  MouseButtonChanged(1, true);
  MouseButtonChanged(0, true);
  // The button number is the bit number: buttons 1 and 0 give 2 + 1 = 3, and button 2 later adds 4
  // to the remaining 1.
  EXPECT_EQ(TheMouse().buttons, 3);
  MouseButtonChanged(1, false);
  EXPECT_EQ(TheMouse().buttons, 1);
  MouseButtonChanged(2, true);
  EXPECT_EQ(TheMouse().buttons, 5);
}

class MovingHost : public Host {
 public:
  // Each poll moves the pointer 10 further right, so x tells how many polls came before a reading.
  void Poll(bool) override { MouseMovedTo(10 * ++polls, 7); }
  void Present() override {}
  std::uint64_t NowMs() override { return 0; }
  void Delay(int) override {}
  void ModeChanged(std::uint8_t) override {}
  int polls = 0;
};

TEST_F(MouseDriverTest, EveryQueryPumpsTheHostFirst) {
  MovingHost host;
  SetHost(&host);
  int x = 0, y = 0;
  std::uint16_t buttons = 0;
  MouseQuery(x, y, buttons);
  EXPECT_EQ(x, 10);
  MouseQuery(x, y, buttons);
  EXPECT_EQ(x, 20);
  EXPECT_EQ(y, 7);
  EXPECT_EQ(host.polls, 2);
}

}  // namespace
}  // namespace vlm::platform
