// The controls: layout, bevelled boxes, the look of each kind and state, the
// hit test (overlaps, the odd-width column) and a press tracked to its release.
#include "editor/buttons.h"

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "platform/pc/mouse_driver.h"
#include "support/editor_session.h"
#include "video/text.h"

namespace vlm {
namespace {

using Buttons = test::EditorFixture;

// Caption widths worked out from the font's glyph widths (each glyph plus its
// spacing column): "Save" 7+8+7+7 = 29, "Quit" 7+8+5+6 = 26, "Options" 47,
// "<<" 12, "<" 6, a blank 7, "Photo" 36, "Cancel" 42, "Reset" 35, "OK" 15, "I" 5.
TEST_F(Buttons, LayoutCentresCaptionsAndGivesTheStandardHeight) {
  struct Case {
    int n, captionX, captionY, bottom;
  } cases[] = {
      {1, 247, 66, 76},     // "Save" in 244..280
      {3, 268, 96, 106},    // "Quit" in 244..319
      {6, 258, 81, 91},     // "Options" in 244..319
      {4, 256, 113, 123},   // "<<" in 244..280
      {7, 99, 64, 74},      // a blank in 0..206
      {13, 107, 143, 153},  // "<" in 104..116
      {14, 127, 143, 153},  // a blank in 117..144
      {25, 112, 189, 199},  // "Photo" in 104..157
      {27, 169, 189, 199},  // "I" in 162..182
      {30, 205, 156, 166},  // "Cancel" in 194..258
      {44, 145, 116, 126},  // "Reset" in 128..197
      {46, 155, 146, 156},  // "OK" in 128..197
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    const ButtonEntry& b = ButtonTable[static_cast<std::size_t>(c.n)];
    EXPECT_EQ(b.captionX, c.captionX);
    EXPECT_EQ(b.captionY, c.captionY);
    EXPECT_EQ(b.bottom, c.bottom);
  }
  for (int n = 1; n <= ButtonEntries; ++n) {
    const ButtonEntry& b = ButtonTable[static_cast<std::size_t>(n)];
    EXPECT_EQ(b.bottom - b.top, 12) << n;
    EXPECT_EQ(b.captionY - b.top, 2) << n;
  }
}

// A caption wider than its box starts left of it, the halving truncated
// towards zero (-27 / 2 is -13); a stored height other than 0 is kept.
TEST_F(Buttons, LayoutOfAWideCaptionAndAStoredHeight) {
  ButtonTable = BuiltInButtonTable;
  ButtonTable[27].caption = "Options";  // 47 pixels in the 20 of 162..182
  ButtonTable[27].bottom = 20;
  LayoutButtons();
  EXPECT_EQ(ButtonTable[27].captionX, 149);
  EXPECT_EQ(ButtonTable[27].bottom, 187 + 20);
}

TEST_F(Buttons, RaisedAndSunkenBoxesLightOppositeEdges) {
  struct Case {
    bool sunken;
    int top_left, top_right, bottom_left, bottom_right, top, left, bottom, right;
  };
  const Case cases[] = {
      {false, 46, 46, 46, 38, 46, 46, 38, 38},
      {true, 38, 38, 38, 46, 38, 38, 46, 46},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sunken ? "sunken" : "raised");
    if (c.sunken) {
      DrawSunkenBox(10, 20, 30, 40, 12);
    } else {
      DrawRaisedBox(10, 20, 30, 40, 12);
    }
    EXPECT_EQ(Pixel(10, 20), c.top_left);
    EXPECT_EQ(Pixel(30, 20), c.top_right);
    EXPECT_EQ(Pixel(10, 40), c.bottom_left);
    EXPECT_EQ(Pixel(30, 40), c.bottom_right);
    EXPECT_EQ(Pixel(20, 20), c.top);
    EXPECT_EQ(Pixel(10, 30), c.left);
    EXPECT_EQ(Pixel(20, 40), c.bottom);
    EXPECT_EQ(Pixel(30, 30), c.right);
    EXPECT_EQ(Pixel(20, 30), 12);
    EXPECT_EQ(Pixel(31, 30), 0);  // nothing outside the box
    EXPECT_EQ(Pixel(20, 41), 0);
  }
}

// The look of an entry: edge, face, and where the caption's two passes land.
TEST_F(Buttons, EachKindAndStateHasItsLook) {
  struct Case {
    int kind, state;
    int top_edge, face, shadow_shift;  // caption shadow at captionX + shift
  };
  const Case cases[] = {
      {1, 0, 46, 43, 0},  // push button up
      {1, 1, 38, 42, 1},  // push button down: darker face, caption one pixel right and down
      {0, 1, 38, 43, 0},  // panel box down: sunken, caption in place
      {0, 0, 46, 43, 0},  // panel box up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " state " << c.state);
    ClearSurface(0);
    ButtonEntry& b = ButtonTable[3];  // "Quit"
    b.kind = c.kind;
    b.state = c.state;
    DrawButton(3);
    EXPECT_EQ(Pixel(260, b.top), c.top_edge);
    EXPECT_EQ(Pixel(245, b.bottom - 1), c.face);
    // "Q" has its leftmost column set in row 2 of its glyph: find the shadow's first column.
    int first = -1;
    for (int x = b.left + 1; x < b.right && first < 0; ++x)
      for (int y = b.top + 1; y < b.bottom; ++y)
        if (Pixel(x, y) == 41) first = x;
    EXPECT_EQ(first, b.captionX + c.shadow_shift);
  }
}

TEST_F(Buttons, HitTestTakesTheLowestEntryFromTheFirstAsked) {
  struct Case {
    int x, y, first, expected;
    const char* what;
  };
  const Case cases[] = {
      {260, 50, 31, 32, "entries 32, 47, 48 share a box: 32 from 31"},
      {260, 50, 32, 32, "... and from 32"},
      {260, 50, 48, 48, "... 48 from 48"},
      {260, 50, 33, 47, "47 only when asked from above 32 and below 48"},
      {270, 160, 1, 22, "entries 22 and 34 share a box: 22"},
      {319, 100, 1, 0, "Quit is 75 wide: its rightmost column does not count"},
      {318, 100, 1, 3, "the column before it does"},
      {244, 94, 1, 3, "top left corner"},
      {244, 106, 1, 3, "bottom row"},
      {244, 107, 1, 0, "below the box"},
      {20, 190, 1, 0, "outside every box"},
      {170, 190, 1, 27, "entry 27's box answers, the main screen ignores it"},
      {250, 70, 2, 0, "Save lies before the first asked"},
      {283, 64, 1, 2, "Load's corner"},
  };
  platform::SetHost(nullptr);  // the pointer is placed directly
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::MouseMovedTo(DriverXFromScreen(c.x), c.y);
    EXPECT_EQ(ButtonAt(c.first), c.expected);
  }
}

// A press shows the entry down while any button is held, wherever the pointer
// goes, and answers whether it was released over the entry.
TEST_F(Buttons, PressAnswersWhereTheButtonWasReleased) {
  struct Case {
    int release_x, release_y;
    bool expected;
  };
  const Case cases[] = {{300, 70, false}, {270, 75, true}, {250, 100, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.release_x);
    Start("move 250 70\ndown left\nmove " + std::to_string(c.release_x) + " " + std::to_string(c.release_y) +
          "\nshot held.png\nup left\n");
    DrawButton(1);
    WaitForButtons(1);
    EXPECT_EQ(PressButton(1), c.expected);
    EXPECT_EQ(ButtonTable[1].state, 0);
    EXPECT_EQ(MouseButtons(), 0);
    EXPECT_EQ(Pixel(245, 75), 43) << "drawn up again";
    const auto held = test::ShotColours(dir_ / "held.png");
    ASSERT_FALSE(held.empty());
    EXPECT_EQ(held[75 * 320 + 245], test::ColourOf(42)) << "drawn pressed while held";
  }
}

}  // namespace
}  // namespace vlm
