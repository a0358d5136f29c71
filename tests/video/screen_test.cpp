/*
 * Draws lines, spans, rectangles and single pixels on the surface and compares the pixels that end
 * up set with lists worked out beforehand, then checks saving and restoring the screen, the
 * palette, the graphics mode and the integer minimum and maximum. The drawing tests share the
 * global draw target, pen and line position, which the fixture's set-up puts on a blank screen
 * with a nonzero pen. Tests that draw several cases clear the surface before each, because set
 * pixels are found by being nonzero. The palette and mode tests have no fixture, so they reset the
 * machine themselves.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/pc/adapter.h"
#include "platform/pc/mouse_driver.h"
#include "video/drawing_fixture.h"

namespace vlm::test {
namespace {

// The expected pixels are listed from start to end as the line runs, so they need sorting before
// they can match a scan of the surface.
struct LineCase {
  const char* name;
  int x1, y1, x2, y2;
  Pixels expected;
};

// In the backwards shallow line y changes by -0.5 per column: offsets -0.5, -1, -1.5 round to -1,
// -1, -2, giving y = 1, 1, 0 from 2.
const LineCase kLineCases[] = {
    {"horizontal, end left out", 0, 0, 3, 0, {{0, 0}, {1, 0}, {2, 0}}},
    {"shallow", 0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
    {"shallow backwards rounds halves away from zero", 4, 2, 0, 0, {{4, 2}, {3, 1}, {2, 1}, {1, 0}}},
    {"steep", 0, 0, 2, 4, {{0, 0}, {1, 1}, {1, 2}, {2, 3}}},
    {"45 degrees takes the shallow branch", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
    {"vertical upwards", 7, 9, 7, 6, {{7, 9}, {7, 8}, {7, 7}}},
    {"steep with negative x", 10, 10, 8, 14, {{10, 10}, {9, 11}, {9, 12}, {8, 13}}},
    {"single point draws nothing", 5, 5, 5, 5, {}},
    {"one step", 20, 30, 21, 30, {{20, 30}}},
};

TEST_F(DrawingTest, LineDrawsFromStartAndLeavesTheEndPoint) {
  for (const LineCase& c : kLineCases) {
    SCOPED_TRACE(c.name);
    ClearSurface(0);
    Line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(SetPixels(), InRowOrder(c.expected));
    // The position moves to the end point although that pixel is not drawn; a following LineTo
    // starts there and draws it.
    EXPECT_EQ(LinePosition.x, c.x2);
    EXPECT_EQ(LinePosition.y, c.y2);
  }
}

// Each segment omits its end and the next one begins on it, while the closing point was already
// drawn as the first start. An overlap would be listed once by the scan and bring the count below
// 26.
TEST_F(DrawingTest, LineToContinuesFromTheLastEndAndClosesAnOutlineOnce) {
  // A triangle drawn as a chain: every pixel once, each vertex included.
  SetPenColour(1);
  Line(10, 10, 20, 10);
  LineTo(15, 18);
  LineTo(10, 10);
  EXPECT_EQ(LinePosition.x, 10);
  EXPECT_EQ(LinePosition.y, 10);
  for (auto [x, y] : Pixels{{10, 10}, {20, 10}, {15, 18}}) EXPECT_EQ(GetPixel(x, y), 1) << x << "," << y;
  // 10 pixels along the top and 8 down each side: no two land on the same place.
  EXPECT_EQ(SetPixels().size(), 10u + 8u + 8u);
}

struct SpanCase {
  const char* name;
  int a, b;
  int first, last;  // inclusive range that must be set
};

const SpanCase kSpanCases[] = {
    {"forwards", 2, 5, 2, 5},
    {"backwards", 5, 2, 2, 5},
    {"one pixel", 3, 3, 3, 3},
    {"clipped at the low edge", -4, 1, 0, 1},
};

TEST_F(DrawingTest, HLineAndVLineCoverBothEndsInEitherOrder) {
  for (const SpanCase& c : kSpanCases) {
    SCOPED_TRACE(c.name);
    ClearSurface(0);
    // HLine takes its row last, VLine its column first.
    HLine(c.a, c.b, 7);
    Pixels row;
    for (int x = c.first; x <= c.last; ++x) row.emplace_back(x, 7);
    EXPECT_EQ(SetPixels(), row);

    ClearSurface(0);
    VLine(7, c.a, c.b);
    Pixels column;
    for (int y = c.first; y <= c.last; ++y) column.emplace_back(7, y);
    EXPECT_EQ(SetPixels(), column);
  }
}

TEST_F(DrawingTest, RectangleOutlinesWithCornersInAnyOrder) {
  // The middle pixel (3, 4) is absent: only the border is drawn.
  const Pixels outline = {{2, 3}, {3, 3}, {4, 3}, {2, 4}, {4, 4}, {2, 5}, {3, 5}, {4, 5}};
  const std::array<std::array<int, 4>, 4> corner_orders = {{{2, 3, 4, 5}, {4, 5, 2, 3}, {4, 3, 2, 5}, {2, 5, 4, 3}}};
  for (const auto& c : corner_orders) {
    ClearSurface(0);
    Rectangle(c[0], c[1], c[2], c[3]);
    EXPECT_EQ(SetPixels(), outline) << c[0] << "," << c[1] << "," << c[2] << "," << c[3];
  }
  ClearSurface(0);
  Rectangle(9, 9, 9, 9);
  EXPECT_EQ(SetPixels(), (Pixels{{9, 9}}));
}

// Swapped x ends are put in order, so 3 to 1 fills columns 1 to 3. Swapped y ends are not: from
// row 10 to row 5 only row 10 appears.
TEST_F(DrawingTest, FillRectangleFillsRowsAndDrawsTheFirstRowEvenWhenUpsideDown) {
  FillRectangle(3, 1, 1, 2);
  EXPECT_EQ(SetPixels(), (Pixels{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}));
  ClearSurface(0);
  FillRectangle(0, 10, 2, 5);
  EXPECT_EQ(SetPixels(), (Pixels{{0, 10}, {1, 10}, {2, 10}}));
}

TEST_F(DrawingTest, PixelsUseTheLowByteOfThePenAndAreClippedOutsideTheSurface) {
  SetPenColour(0x1234);
  PutPixel(319, 199);
  EXPECT_EQ(GetPixel(319, 199), 0x34);
  // Taken after the corner pixel is set, so the later comparison expects that pixel too.
  const std::vector<std::uint8_t> before(DrawTarget, DrawTarget + SurfaceBytes);
  for (auto [x, y] : Pixels{{-1, 0}, {320, 0}, {0, -1}, {0, 200}, {-30000, 30000}}) {
    PutPixel(x, y);
    EXPECT_EQ(GetPixel(x, y), 0);
  }
  HLine(-10, 400, 200);
  // Unclipped, column 320 of one row would be column 0 of the next in this linear memory.
  VLine(320, -5, 300);
  FillRectangle(-50, -50, -1, -1);
  Line(-20, -20, -1, -10);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), DrawTarget));
  // A line crossing the edge keeps its inside part.
  ClearSurface(0);
  HLine(316, 400, 0);
  EXPECT_EQ(SetPixels(), (Pixels{{316, 0}, {317, 0}, {318, 0}, {319, 0}}));
}

TEST_F(DrawingTest, ClearSurfaceAndSaveRestoreWorkOnTheWholeSurface) {
  TakePictures();
  ClearSurface(0x1C7);
  for (auto [x, y] : Pixels{{0, 0}, {319, 0}, {160, 100}, {0, 199}, {319, 199}}) EXPECT_EQ(GetPixel(x, y), 0xC7);
  // Neighbouring pixels differ by 7 or 8 and pixels one row apart by 193 modulo 256, so a copy
  // shifted by a pixel or a row would not match.
  for (int i = 0; i < SurfaceBytes; ++i) DrawTarget[i] = static_cast<std::uint8_t>(i * 7 + i / 320);
  const std::vector<std::uint8_t> original(DrawTarget, DrawTarget + SurfaceBytes);
  SaveScreen();
  // Overwrites the whole pattern, so that the restore has something to bring back.
  FillRectangle(0, 0, 319, 199);
  RestoreScreen();
  EXPECT_TRUE(std::equal(original.begin(), original.end(), DrawTarget));
  EXPECT_TRUE(std::equal(original.begin(), original.end(), SaveBuffer));
  ReleasePictures();
}

TEST_F(DrawingTest, DrawTargetCanPointAtAnOffScreenPicture) {
  TakePictures();
  ASSERT_NE(SaveBuffer, nullptr);
  ASSERT_NE(SlotMap, nullptr);
  ASSERT_NE(PhotoBuffer, nullptr);
  DrawTarget = SlotMap;
  ClearSurface(0);
  PutPixel(4, 4);
  EXPECT_EQ(SlotMap[4 * 320 + 4], kPen);
  // The same offset in screen memory stays 0, which shows the pixel went to the picture alone.
  EXPECT_EQ(platform::TheAdapter().memory[4 * 320 + 4], 0);
  ReleasePictures();
  // Releasing also moves the draw target off the released picture and back to the screen.
  EXPECT_EQ(DrawTarget, ScreenSurface());
  EXPECT_EQ(SlotMap, nullptr);
}

TEST(Palette, EntriesKeepSixBitsAndReadBack) {
  platform::ResetMachine();
  struct Case {
    int red, green, blue, index;
    int want_red, want_green, want_blue;
  };
  // Components keep their low six bits: 64 becomes 0, while 127 and 255 become 63. Index 265 lands
  // on entry 9.
  const Case cases[] = {
      {63, 63, 63, 255, 63, 63, 63},     {0, 0, 0, 0, 0, 0, 0},
      {1, 2, 3, 128, 1, 2, 3},           {64, 127, 0xFF, 7, 0, 63, 63},  // the DAC has six bits per component
      {10, 20, 30, 256 + 9, 10, 20, 30},                                 // the low byte of the index counts
  };
  for (const Case& c : cases) {
    SetPaletteEntry(c.red, c.green, c.blue, c.index);
    // Starting from -1, which no case expects, exposes a component that is never written.
    int r = -1, g = -1, b = -1;
    GetPaletteEntry(c.index & 0xFF, r, g, b);
    EXPECT_EQ(r, c.want_red) << c.index;
    EXPECT_EQ(g, c.want_green) << c.index;
    EXPECT_EQ(b, c.want_blue) << c.index;
  }
}

TEST(Palette, BlockSetsConsecutiveEntriesRedFirstAndStopsAtTheLastRegister) {
  platform::ResetMachine();
  const std::uint8_t table[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  // Three entries from 254 would end at 256, so the last triple, 7, 8, 9, is dropped.
  SetPaletteBlock(table, 254, 3);
  const auto& dac = platform::TheAdapter().dac;
  EXPECT_EQ(dac[254], (platform::DacEntry{1, 2, 3}));
  EXPECT_EQ(dac[255], (platform::DacEntry{4, 5, 6}));
  EXPECT_EQ(dac[0], (platform::DacEntry{0, 0, 0}));  // no wrap past 255
  SetPaletteBlock(table, 10, 2);
  EXPECT_EQ(dac[10], (platform::DacEntry{1, 2, 3}));
  EXPECT_EQ(dac[11], (platform::DacEntry{4, 5, 6}));
  EXPECT_EQ(dac[12], (platform::DacEntry{0, 0, 0}));
}

TEST(GraphicsMode, EnterKeepsTheModeResetsTheMouseAndLeaveRestoresIt) {
  platform::ResetMachine();
  // Mode, memory, pointer and draw target all start with values that entering must change.
  platform::TheAdapter().mode = 0x07;
  platform::TheAdapter().memory[100] = 9;
  platform::TheMouse().visibility = 0;
  DrawTarget = nullptr;
  EnterGraphicsMode();
  EXPECT_EQ(platform::TheAdapter().mode, platform::GraphicsMode);
  EXPECT_EQ(DrawTarget, ScreenSurface());
  EXPECT_EQ(platform::TheAdapter().memory[100], 0);
  EXPECT_EQ(platform::TheMouse().visibility, -1);  // hidden after the reset
  LeaveGraphicsMode();
  EXPECT_EQ(platform::TheAdapter().mode, 0x07);
}

TEST(MinMax, AreSignedAndPickEitherOnTies) {
  struct Case {
    int a, b, min, max;
  };
  // Compared as unsigned, -5 would rank above 3 and the third case would fail.
  const Case cases[] = {{1, 2, 1, 2}, {2, 1, 1, 2}, {-5, 3, -5, 3}, {4, 4, 4, 4}, {-1, -32768, -32768, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(MinInt(c.a, c.b), c.min) << c.a << "," << c.b;
    EXPECT_EQ(MaxInt(c.a, c.b), c.max) << c.a << "," << c.b;
  }
}

}  // namespace
}  // namespace vlm::test
