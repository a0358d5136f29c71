// The palette panel: swatches, the selection frame, and which clicks pick a colour.
#include <gtest/gtest.h>

#include "editor/pictures.h"
#include "pictures_support.h"
#include "platform/pc/mouse_driver.h"
#include "video/screen.h"

namespace vlm {
namespace {

using test::ScreenAt;

constexpr int FrameColour = 9;
constexpr int PanelFace = 12;

// The main screen draws the grid on the screen and later picks on it.
class PaletteGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    DrawTarget = ScreenSurface();
    ClearSurface(0);
  }
  void ShowGridWith(int selected) {
    SelectedColour = static_cast<std::uint8_t>(selected);
    DrawPaletteGrid();
  }
};

struct Box {
  int x1, y1, x2, y2;
};

// Every pixel of the box's outline has the colour.
testing::AssertionResult OutlineIs(const Box& b, int colour) {
  for (int x = b.x1; x <= b.x2; ++x)
    for (int y : {b.y1, b.y2})
      if (ScreenAt(x, y) != colour)
        return testing::AssertionFailure() << "(" << x << ", " << y << ") is " << int{ScreenAt(x, y)};
  for (int y = b.y1; y <= b.y2; ++y)
    for (int x : {b.x1, b.x2})
      if (ScreenAt(x, y) != colour)
        return testing::AssertionFailure() << "(" << x << ", " << y << ") is " << int{ScreenAt(x, y)};
  return testing::AssertionSuccess();
}

struct FrameCase {
  int colour;
  Box frame;
};

const FrameCase kFrames[] = {
    {0, {0, 2, 9, 9}},        // first column, first row
    {31, {310, 2, 319, 9}},   // last column
    {32, {0, 9, 9, 16}},      // second row shares its top with the row above's bottom
    {197, {50, 44, 59, 51}},  // one of the flat editable swatches
    {255, {310, 51, 319, 58}},
};

TEST_F(PaletteGrid, FramesTheSelectedColourAndErasesItWithoutAGap) {
  for (const FrameCase& c : kFrames) {
    SCOPED_TRACE(c.colour);
    ShowGridWith(c.colour);
    EXPECT_TRUE(OutlineIs(c.frame, FrameColour));
    // Another colour far away takes the frame; the old one is panel face again.
    MarkSelectedColour(c.colour == 100 ? 101 : 100);
    EXPECT_TRUE(OutlineIs(c.frame, PanelFace));
  }
}

TEST_F(PaletteGrid, EdgeColumnsArePanelFace) {
  ShowGridWith(100);
  for (int y = 1; y <= 59; ++y) {
    EXPECT_EQ(ScreenAt(0, y), PanelFace) << "y " << y;
    EXPECT_EQ(ScreenAt(319, y), PanelFace) << "y " << y;
  }
  // The panel keeps its top and bottom edges.
  EXPECT_NE(ScreenAt(160, 0), PanelFace);
  EXPECT_NE(ScreenAt(160, 60), PanelFace);
}

TEST_F(PaletteGrid, SwatchesShowTheirColourInside) {
  ShowGridWith(0);
  for (int c : {0, 1, 31, 32, 100, 195, 200, 254, 255}) {
    const int x = 10 * (c % 32) + 2, y = 7 * (c / 32) + 4;
    for (int dy = 0; dy < 4; ++dy)
      for (int dx = 0; dx < 6; ++dx) ASSERT_EQ(ScreenAt(x + dx, y + dy), c) << "colour " << c;
  }
}

TEST_F(PaletteGrid, EditableSwatchesAreFlatWithABlackFrame) {
  ShowGridWith(0);
  for (int c = 196; c <= 199; ++c) {
    SCOPED_TRACE(c);
    const int x1 = 10 * (c % 32) + 1;
    EXPECT_TRUE(OutlineIs({x1, 45, x1 + 7, 50}, 0));
    for (int y = 46; y <= 49; ++y)
      for (int x = x1 + 1; x <= x1 + 6; ++x) ASSERT_EQ(ScreenAt(x, y), c);
  }
  // Their neighbours keep the raised look.
  EXPECT_NE(ScreenAt(31, 45), 0);
  EXPECT_NE(ScreenAt(81, 45), 0);
}

struct ClickCase {
  int x, y;
  int selects;  // -1: nothing
};

const ClickCase kClicks[] = {
    {2, 4, 0},       // first inner pixel of colour 0
    {7, 7, 0},       // its last inner pixel
    {1, 4, -1},      // the light left edge
    {2, 3, -1},      // the light top edge
    {8, 4, -1},      // the dark right edge
    {2, 8, -1},      // the dark bottom edge
    {0, 5, -1},      // the panel's edge column
    {9, 5, -1},      // between two swatches
    {12, 4, 1},      // the next column
    {2, 11, 32},     // the next row
    {317, 60, -1},   // below the last row
    {317, 56, 255},  // the last row's bottom inner line
    {317, 57, -1},   // the last row's dark bottom edge
    {319, 57, -1},   // the panel's right edge column
    {77, 49, 199},   // an editable swatch
    {-5, 5, -1},    {5, -3, -1}, {400, 5, -1}, {5, 120, -1},
};

TEST_F(PaletteGrid, PicksOnlyOnTheInnerPixelsOfASwatch) {
  for (const ClickCase& c : kClicks) {
    SCOPED_TRACE(testing::Message() << "click (" << c.x << ", " << c.y << ")");
    ShowGridWith(150);
    PickPaletteColour(c.x, c.y);
    if (c.selects < 0) {
      EXPECT_EQ(SelectedColour, 150);
      EXPECT_TRUE(OutlineIs({220, 30, 229, 37}, FrameColour));
    } else {
      EXPECT_EQ(SelectedColour, c.selects);
      EXPECT_TRUE(OutlineIs({220, 30, 229, 37}, PanelFace));
      const int x = 10 * (c.selects % 32), y = 7 * (c.selects / 32) + 2;
      EXPECT_TRUE(OutlineIs({x, y, x + 9, y + 7}, FrameColour));
    }
  }
}

TEST_F(PaletteGrid, PickingDrawsOnTheScreenAndKeepsThePointerState) {
  ShowGridWith(150);
  std::vector<std::uint8_t> scratch(SurfaceBytes, 77);
  DrawTarget = scratch.data();
  const int visibility = platform::TheMouse().visibility;
  PickPaletteColour(12, 4);
  EXPECT_EQ(SelectedColour, 1);
  EXPECT_EQ(ScreenAt(10, 2), FrameColour);
  EXPECT_EQ(DrawTarget, scratch.data());
  EXPECT_EQ(scratch, std::vector<std::uint8_t>(SurfaceBytes, 77));
  EXPECT_EQ(platform::TheMouse().visibility, visibility);
  DrawTarget = ScreenSurface();
}

TEST_F(PaletteGrid, MarkSelectedColourMovesTheFrame) {
  ShowGridWith(3);
  MarkSelectedColour(200);
  EXPECT_EQ(SelectedColour, 200);
  EXPECT_TRUE(OutlineIs({30, 2, 39, 9}, PanelFace));
  EXPECT_TRUE(OutlineIs({80, 44, 89, 51}, FrameColour));
}

}  // namespace
}  // namespace vlm
