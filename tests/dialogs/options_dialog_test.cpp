/*
 * Plays scripted mouse input into the options dialog and checks the season values and the screen
 * afterwards. A test sets the season, queues its whole script on host, and only then calls Run,
 * which plays the script while the dialog is open. Run gives true once the dialog has closed, so
 * the scripts end with a press on OK. The loops over case tables call SetUp again for each case,
 * since the dialog works on the shared TheSeason. The icon test draws directly, with no dialog
 * running.
 */
#include <array>
#include <cstdint>

#include "dialogs/dialog_fixture.h"
#include "editor/dialogs.h"
#include "season/season.h"

namespace vlm::test {
namespace {

// Centres of the dialog's controls.
constexpr int HorsepowerDownX = 152, HorsepowerUpX = 199, HorsepowerBoxX = 175, HorsepowerY = 12;
// The grip row shares its columns with the horsepower row; only y tells the two apart.
constexpr int GripDownX = 152, GripUpX = 199, GripBoxX = 175, GripY = 28;
constexpr int OkX = 282, OkY = 52;
// Aids count from 1 and sit 19 pixels apart: aid 3 is at 102 + 38 = 140, inside its icon's columns
// 134 to 147.
int SwitchX(int aid) { return 102 + 19 * (aid - 1); }
constexpr int SwitchY = 44;

// The icons as hexadecimal rows, aid 1 first.
constexpr std::array<std::array<std::uint16_t, 8>, 6> kIconRows = {{
    {0x0330, 0x0618, 0x0C0C, 0x0C0C, 0x0C0C, 0x0C0C, 0x0618, 0x0330},
    {0x30C3, 0x30C3, 0x30C3, 0x3FFF, 0x3FFF, 0x30C3, 0x30C3, 0x30C3},
    {0x00C0, 0x01E0, 0x03F0, 0x06D8, 0x0CCC, 0x00C0, 0x00C0, 0x00C0},
    {0x00C0, 0x01E0, 0x03F0, 0x07F8, 0x07F8, 0x03F0, 0x01E0, 0x00C0},
    {0x0000, 0x0000, 0x0000, 0x3DEF, 0x3DEF, 0x0000, 0x0000, 0x0000},
    {0x00FC, 0x03FC, 0x0F00, 0x0C00, 0x1C00, 0x3800, 0x3000, 0x3000},
}};

using OptionsDialogTest = DialogTest;

// One click on one arrow, from a start value that may lie outside the dialog's range.
struct StepCase {
  const char* what;
  bool horsepower;  // else the grip
  int start;
  int x;  // the arrow
  int button;
  int expected;
};

// A step is held only by the limit it moves towards. From 2000, down gives 1999, still above the
// range, while up gives 1400. From 300, up gives 301 and down gives 450.
constexpr StepCase kStepCases[] = {
    {"left click down steps by one", true, 716, HorsepowerDownX, Left, 715},
    {"right click down steps by ten", true, 716, HorsepowerDownX, Right, 706},
    {"right click down stops at 450", true, 455, HorsepowerDownX, Right, 450},
    {"down at 450 keeps 450", true, 450, HorsepowerDownX, Left, 450},
    {"right click up stops at 1400", true, 1395, HorsepowerUpX, Right, 1400},
    {"up from below the range steps by one", true, 300, HorsepowerUpX, Left, 301},
    {"down from below the range jumps to 450", true, 300, HorsepowerDownX, Left, 450},
    {"down from above the range steps by one", true, 2000, HorsepowerDownX, Left, 1999},
    {"up from above the range jumps to 1400", true, 2000, HorsepowerUpX, Left, 1400},
    {"grip down at 1 keeps 1", false, 1, GripDownX, Left, 1},
    {"grip right click up steps by ten", false, 1, GripUpX, Right, 11},
    {"grip right click up stops at 100", false, 95, GripUpX, Right, 100},
};

TEST_F(OptionsDialogTest, StepButtonsKeepLimits) {
  for (const StepCase& c : kStepCases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // Bound after SetUp to the season field itself, so the check after Run reads what the dialog
    // wrote there.
    std::int16_t& value = c.horsepower ? TheSeason.PlayersHorsepower : TheSeason.ComputerCarsGrip;
    value = static_cast<std::int16_t>(c.start);
    // The step's 175 ms wait passes before the next click is seen.
    host.Click(c.x, c.horsepower ? HorsepowerY : GripY, c.button).Wait(200).Click(OkX, OkY);
    ASSERT_TRUE(Run(OptionsDialog));
    EXPECT_EQ(value, c.expected);
  }
}

TEST_F(OptionsDialogTest, HeldStepButtonRepeatsEvery175ms) {
  // The release at 380 ms falls between the third step at 350 ms and a fourth due at 525 ms, so
  // 716 becomes 719.
  TheSeason.PlayersHorsepower = 716;
  // Held for 400 ms: one step at the press, one at 175 ms, one at 350 ms.
  host.Move(HorsepowerUpX, HorsepowerY).Down(Left).Wait(380).Up(Left).Wait(200).Click(OkX, OkY);
  ASSERT_TRUE(Run(OptionsDialog));
  EXPECT_EQ(TheSeason.PlayersHorsepower, 719);
}

// Only the step at the press counts, 716 to 717. Repeats would have been due at 175, 350 and 525
// ms within the 600 ms spent off the arrow.
TEST_F(OptionsDialogTest, LeavingAStepButtonStopsTheRepeat) {
  TheSeason.PlayersHorsepower = 716;
  host.Move(HorsepowerUpX, HorsepowerY).Down(Left).Move(60, 30).Wait(600).Up(Left).Click(OkX, OkY);
  ASSERT_TRUE(Run(OptionsDialog));
  EXPECT_EQ(TheSeason.PlayersHorsepower, 717);
}

// A step button left with the mouse button still held gives way to the
// control the pointer moves onto.
TEST_F(OptionsDialogTest, HeldPressMovedOntoAnotherControlActsThere) {
  struct DragCase {
    const char* what;
    int x, y;  // where the held press moves after its first step
    int hold_ms;
    // Counts the first step at the press, so 717 means that the move added none. Back on the
    // arrow, 380 ms gives steps at 0, 175 and 350 ms: 717 + 3 = 720.
    int horsepower;
    bool aid3_on;
    bool closed;  // by the move alone, before the later release and OK click
  };
  const DragCase cases[] = {
      {"onto switch 3, which flips", SwitchX(3), SwitchY, 100, 717, true, false},
      {"onto OK, which closes", OkX, OkY, 100, 717, false, true},
      {"back onto the arrow, which steps again", HorsepowerUpX, HorsepowerY, 380, 720, false, false},
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    TheSeason.PlayersHorsepower = 716;
    TheSeason.DrivingAids = {};
    // Starts true and is cleared by the Call queued after the drag. If the dialog closes on the
    // drag, the script never gets that far and the flag stays true.
    bool closed_early = true;
    host.Move(HorsepowerUpX, HorsepowerY).Down(Left).Move(60, 30).Wait(300).Move(c.x, c.y).Wait(c.hold_ms);
    host.Call([&] { closed_early = false; }).Up(Left).Wait(200).Click(OkX, OkY);
    ASSERT_TRUE(Run(OptionsDialog));
    EXPECT_EQ(closed_early, c.closed);
    EXPECT_EQ(TheSeason.PlayersHorsepower, c.horsepower);
    EXPECT_EQ(TheSeason.DrivingAids[3], c.aid3_on ? 1 : 0);
  }
}

struct ResetCase {
  const char* what;
  bool horsepower;
  int button;
  // The pointer leaves the box between press and release; a reset needs both over the box.
  bool release_elsewhere;
  int expected;
};

constexpr ResetCase kResetCases[] = {
    {"left click resets horsepower", true, Left, false, 716},
    {"released elsewhere keeps horsepower", true, Left, true, 900},
    {"right click keeps horsepower", true, Right, false, 900},
    {"left click resets grip", false, Left, false, 1},
    {"right click keeps grip", false, Right, false, 50},
};

TEST_F(OptionsDialogTest, ValueBoxesResetOnALeftClick) {
  for (const ResetCase& c : kResetCases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // 900 and 50 differ from the reset values 716 and 1, so a reset cannot be mistaken for an
    // untouched value.
    TheSeason.PlayersHorsepower = 900;
    TheSeason.ComputerCarsGrip = 50;
    const int x = c.horsepower ? HorsepowerBoxX : GripBoxX;
    const int y = c.horsepower ? HorsepowerY : GripY;
    host.Move(x, y).Down(c.button);
    if (c.release_elsewhere) host.Move(60, 30);
    host.Up(c.button).Click(OkX, OkY);
    ASSERT_TRUE(Run(OptionsDialog));
    EXPECT_EQ(c.horsepower ? TheSeason.PlayersHorsepower : TheSeason.ComputerCarsGrip, c.expected);
  }
}

TEST_F(OptionsDialogTest, SwitchesToggleOnThePress) {
  TheSeason.DrivingAids = {};
  // With -1 at the start, both pixel checks at the end fail if their Call has not run.
  int on_pixels = -1, off_pixels = -1;
  // The counted area, 134 to 147 by 41 to 48, is exactly the icon of aid 3, and 9 is the colour of
  // a switch that is on. Aid 3 is pressed twice and ends at 0; aid 5 is pressed once, with the
  // right button, and ends at 1.
  host.Click(SwitchX(3), SwitchY)
      .Call([&] { on_pixels = CountColour(134, 41, 147, 48, 9); })
      .Move(SwitchX(5), SwitchY)
      .Down(Right)
      .Move(60, 30)  // released elsewhere: the press has toggled already
      .Up(Right)
      .Click(SwitchX(3), SwitchY)
      .Call([&] { off_pixels = CountColour(134, 41, 147, 48, 9); })
      .Click(OkX, OkY);
  ASSERT_TRUE(Run(OptionsDialog));
  EXPECT_EQ(TheSeason.DrivingAids[3], 0);
  EXPECT_EQ(TheSeason.DrivingAids[5], 1);
  EXPECT_GT(on_pixels, 0);
  EXPECT_EQ(off_pixels, 0);
}

TEST_F(OptionsDialogTest, OkClosesOnThePressAndFreesThePointer) {
  int confined_y = -1;
  host.Move(160, 150).Call([&] { confined_y = Mouse().y; }).Move(OkX, OkY).Down(Left).Wait(500);
  ASSERT_TRUE(Run(OptionsDialog));  // returned with the button still held
  // The script asked for y 150, but the open dialog holds the pointer at 60. After closing, the
  // limits are those of the whole screen again.
  EXPECT_EQ(confined_y, 60);
  EXPECT_EQ(Mouse().buttons & 1, 1);
  EXPECT_EQ(Mouse().max_y, 199);
  EXPECT_EQ(Mouse().max_x, 638);  // screen x 319
}

TEST_F(OptionsDialogTest, AidIconsDrawTheirRowsInOnAndOffColours) {
  for (int aid = 1; aid <= 6; ++aid) {
    for (const std::uint8_t on : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "aid " << aid << " on " << int{on});
      TheSeason.DrivingAids[static_cast<std::size_t>(aid)] = on;
      DrawAidIcon(aid);
      for (int j = 1; j <= 8; ++j) {
        // Columns 3 to 16 map to bits 13 to 0, so the top two bits of a row word are not drawn.
        // Row 1 of aid 1, 0x0330, has bits 9, 8, 5 and 4 set: k is 7, 8, 11 and 12, which is x
        // 100, 101, 104 and 105 at y 41.
        for (int k = 3; k <= 16; ++k) {
          const bool set =
              (kIconRows[static_cast<std::size_t>(aid - 1)][static_cast<std::size_t>(j - 1)] >> (16 - k)) & 1;
          const int x = 19 * aid + 74 + k, y = 40 + j;
          // Clear bits must be background 42, so the check also catches stray pixels and an on
          // icon not fully redrawn.
          ASSERT_EQ(Screen()[static_cast<std::size_t>(y * 320 + x)], set ? (on ? 9 : 40) : 42) << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vlm::test
