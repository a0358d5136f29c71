/*
 * Runs the palette editor on a single palette entry under scripted clicks and compares the colour
 * in the display adapter, and in places the season's work palette, with the expected one. SetUp
 * gives the entry a current colour that differs from its loaded one, so a result tells which of
 * the two the editor went back to. Scripts are queued before Run, which gives false if the editor
 * is still open when they end. The last tests enter through OpenPaletteEditor, which takes a
 * screen position instead of an entry.
 */
#include <cstdint>

#include "dialogs/dialog_fixture.h"
#include "editor/dialogs.h"
#include "season/season.h"
#include "video/mouse.h"
#include "video/screen.h"

namespace vlm::test {
namespace {

// Centres of the editor's controls.
constexpr int DownX = 154, UpX = 195;
int RowY(int row) { return 68 + 15 * row; }  // 0 red, 1 green, 2 blue
constexpr int ButtonX = 162, ResetY = 120, CancelY = 135, OkY = 150;

// Must stay the entry that belongs to index 3 of LoadedCustomColours, which SetUp fills.
constexpr int Entry = 197;  // custom colour 3

class PaletteEditorTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The colour that Reset and Cancel go back to; the current colour below is close to both
    // limits, 0 and 63, so that clamping shows after few steps.
    TheSeason.LoadedCustomColours[3] = {10, 20, 30};
    SetColour({5, 58, 3});
    host.Wait(20);  // the first press comes after the editor has opened
  }
  static void SetColour(Rgb c) { SetPaletteEntry(c.red, c.green, c.blue, Entry); }
  // Reads the adapter's own register, so it sees a change while the editor is still open.
  static Rgb Dac() {
    const auto& d = platform::TheAdapter().dac[Entry];
    return {d.red, d.green, d.blue};
  }
};

struct ArrowCase {
  const char* what;
  int row;
  int x;
  int button;
  // Steps come at the press and every 175 ms after it. 900 ms gives six, one more than red needs
  // from 5 to 0, so the last must clamp; 380 ms gives three, taking blue from 3 to 6.
  int hold_ms;  // 0: a short click
  Rgb expected;
};

// Start colour (5, 58, 3).
constexpr ArrowCase kArrowCases[] = {
    {"held red down stops at 0", 0, DownX, Left, 900, {0, 58, 3}},
    {"red down by one", 0, DownX, Left, 0, {4, 58, 3}},
    {"right click green up stops at 63", 1, UpX, Right, 0, {5, 63, 3}},
    {"right click blue down stops at 0", 2, DownX, Right, 0, {5, 58, 0}},
    {"blue up by one", 2, UpX, Left, 0, {5, 58, 4}},
    {"held blue up repeats every 175 ms", 2, UpX, Left, 380, {5, 58, 6}},
};

TEST_F(PaletteEditorTest, ArrowsStepAndClampLive) {
  for (const ArrowCase& c : kArrowCases) {
    SCOPED_TRACE(c.what);
    SetUp();
    if (c.hold_ms == 0) {
      host.Click(c.x, RowY(c.row), c.button);
    } else {
      host.Move(c.x, RowY(c.row)).Down(c.button).Wait(c.hold_ms).Up(c.button);
    }
    host.Wait(200);  // the step's 175 ms wait passes before the next click is seen
    Rgb live{};
    // Read before OK is clicked, which proves that a step shows at once and not only on closing.
    host.Call([&] { live = Dac(); }).Click(ButtonX, OkY);
    ASSERT_TRUE(Run([] { PaletteEditor(Entry); }));
    EXPECT_EQ(live, c.expected);
    EXPECT_EQ(Dac(), c.expected);
    EXPECT_EQ(TheSeason.WorkPaletteEntry(Entry), c.expected);
  }
}

TEST_F(PaletteEditorTest, DraggingOffAnArrowStopsStepping) {
  host.Move(UpX, RowY(0)).Down(Left).Move(120, 140).Wait(600).Up(Left).Wait(200).Click(ButtonX, OkY);
  ASSERT_TRUE(Run([] { PaletteEditor(Entry); }));
  // Red goes from 5 to 6 by the press alone, although the button stays down for 600 ms more.
  EXPECT_EQ(Dac(), (Rgb{6, 58, 3}));
}

struct CloseCase {
  const char* what;
  int y;
  int button;
  Rgb expected;
};

// Each case first steps red from 5 to 4. Cancel then gives the loaded colour, not the (5, 58, 3)
// the editor opened with.
TEST_F(PaletteEditorTest, ResetAndCancelGoBackToTheLoadedColour) {
  const CloseCase cases[] = {
      {"OK keeps the stepped colour", OkY, Left, {4, 58, 3}},
      {"Cancel goes back to the loaded colour", CancelY, Left, {10, 20, 30}},
      {"right click on Cancel closes and goes back", CancelY, Right, {10, 20, 30}},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    host.Click(DownX, RowY(0)).Wait(200).Click(ButtonX, c.y, c.button);
    ASSERT_TRUE(Run([] { PaletteEditor(Entry); }));
    EXPECT_EQ(Dac(), c.expected);
    EXPECT_EQ(TheSeason.WorkPaletteEntry(Entry), c.expected);
  }
}

// The right click leaves the stepped colour alone and the left click brings the loaded one. The
// editor stays open after a reset and steps on from there: green 20 becomes 21.
TEST_F(PaletteEditorTest, ResetActsOnlyForACompletedLeftPress) {
  Rgb after_right{}, after_left{};
  host.Click(DownX, RowY(0))
      .Wait(200)
      .Click(ButtonX, ResetY, Right)
      .Call([&] { after_right = Dac(); })
      .Click(ButtonX, ResetY, Left)
      .Call([&] { after_left = Dac(); })
      .Click(UpX, RowY(1))
      .Wait(200)
      .Click(ButtonX, OkY);
  ASSERT_TRUE(Run([] { PaletteEditor(Entry); }));
  EXPECT_EQ(after_right, (Rgb{4, 58, 3}));
  EXPECT_EQ(after_left, (Rgb{10, 20, 30}));
  EXPECT_EQ(Dac(), (Rgb{10, 21, 30}));
}

// Pressed on OK and released on Reset, neither button acts and the editor is still open when the
// script ends.
TEST_F(PaletteEditorTest, LeftPressOnOkClosesOnlyWhenReleasedOverIt) {
  host.Move(ButtonX, OkY).Down(Left).Move(ButtonX, ResetY).Up(Left).Wait(200);
  EXPECT_FALSE(Run([] { PaletteEditor(Entry); }));
}

TEST_F(PaletteEditorTest, PointerStaysInThePanel) {
  int x = -1, y = -1;
  // The adapter's x counts two units for each screen pixel, hence the half. The move to (0, 0)
  // ends at the panel's corner, (106, 32).
  host.Move(0, 0).Call([&] { x = Mouse().x / 2, y = Mouse().y; }).Click(ButtonX, OkY);
  ASSERT_TRUE(Run([] { PaletteEditor(Entry); }));
  EXPECT_EQ(x, 106);
  EXPECT_EQ(y, 32);
  EXPECT_EQ(Mouse().max_y, 199);
}

// The right press that opens the editor is still down while the pointer is
// placed on the blue "<" arrow; it must not step blue down.
TEST_F(PaletteEditorTest, OpeningPressDoesNotAct) {
  SetPenColour(Entry);
  FillRectangle(72, 46, 77, 49);
  host.Move(74, 47).Down(Right).Wait(500).Up(Right).Click(ButtonX, OkY);
  ASSERT_TRUE(Run([] {
    // Waits until the right button alone is down, so the editor opens in the middle of the press.
    // The 500 ms hold would be long enough for several steps if that press counted.
    while (MouseButtons() != 2) {
    }
    OpenPaletteEditor(MouseX(), MouseY());
  }));
  EXPECT_EQ(Dac(), (Rgb{5, 58, 3}));
}

TEST_F(PaletteEditorTest, ScreenIsRestoredByteForByte) {
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      // Neighbouring pixels differ, by 7 across and 13 down, so a restore that is shifted or
      // leaves a part out shows up.
      SetPenColour((x * 7 + y * 13) % 256);
      PutPixel(x, y);
    }
  }
  SetPenColour(Entry);
  FillRectangle(72, 46, 77, 49);
  const auto before = Screen();
  // The green step from 58 to 59 proves that the editor really opened before the screens are
  // compared.
  host.Click(UpX, RowY(1)).Wait(200).Click(ButtonX, OkY);
  ASSERT_TRUE(Run([] { OpenPaletteEditor(74, 47); }));
  EXPECT_EQ(Screen(), before);
  EXPECT_EQ(Dac(), (Rgb{5, 59, 3}));
}

TEST_F(PaletteEditorTest, ClicksOffTheSwatchInnerPixelsOpenNothing) {
  SetPenColour(Entry);
  // Painted larger than the inner area, 72 to 77 by 46 to 49, so all four points below carry the
  // swatch's colour and still lie outside it.
  FillRectangle(70, 45, 79, 51);
  const auto before = Screen();
  for (const auto& [x, y] : {std::pair{70, 47}, {78, 47}, {74, 45}, {74, 50}}) {
    SCOPED_TRACE(testing::Message() << x << "," << y);
    // No clicks are queued, so Run gives true only because OpenPaletteEditor returns by itself.
    ASSERT_TRUE(Run([x, y] { OpenPaletteEditor(x, y); }));
    EXPECT_EQ(Screen(), before);
  }
}

}  // namespace
}  // namespace vlm::test
