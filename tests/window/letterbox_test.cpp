// The picture's area in the window, the sharp-pixel pre-scale, and the mapping
// of window positions to the driver's space and back.
#include "platform/sdl/letterbox.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/placement.h"

namespace vlm::platform::window {
namespace {

struct AreaCase {
  int width, height;
  Rect area;
  Prescale prescale;
};

constexpr AreaCase kAreas[] = {
    {960, 720, {0, 0, 960, 720}, {3, 3}},  // the opening size: exactly 4:3
    {640, 480, {0, 0, 640, 480}, {2, 2}},
    {800, 480, {80, 0, 640, 480}, {2, 2}},     // wider: bars left and right
    {640, 600, {0, 60, 640, 480}, {2, 2}},     // taller: bars above and below
    {1280, 1024, {0, 32, 1280, 960}, {4, 4}},  // a 5:4 screen in fullscreen
    {1920, 1080, {240, 0, 1440, 1080}, {4, 5}},
    {1000, 700, {33, 0, 933, 700}, {2, 3}},  // 700 x 4 / 3 = 933.3
    {300, 100, {83, 0, 133, 100}, {1, 1}},   // smaller than the picture
    {0, 0, {}, {1, 1}},                      // a window of no size (minimised)
};

TEST(Letterbox, PictureTakesTheLargestCentred43Area) {
  for (const AreaCase& c : kAreas) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    EXPECT_EQ(PictureRect(c.width, c.height), c.area);
    EXPECT_EQ(PrescaleFor(c.area), c.prescale);
  }
}

// Whole numbers only: as tall as whole rows allow, the width the whole
// multiple nearest 4:3 (a pixel 5 wide to 6 tall), never more than fits.
TEST(Letterbox, IntegerScalingUsesWholeFactorsNearest43) {
  struct Case {
    int width, height;
    Rect area;
  } cases[] = {
      {960, 720, {0, 60, 960, 600}},        // 3 x 3: 2.5 rounds up
      {1280, 960, {160, 80, 960, 800}},     // 3 x 4
      {1280, 1024, {0, 12, 1280, 1000}},    // 4 x 5
      {1920, 1080, {320, 40, 1280, 1000}},  // 4 x 5
      {1600, 1200, {0, 0, 1600, 1200}},     // 5 x 6: exactly 4:3
      {640, 1200, {0, 0, 640, 1200}},       // 2 x 6: no room for the 5 wanted
      {320, 240, {0, 20, 320, 200}},        // the smallest window: 1 x 1
      {200, 100, {0, 0, 200, 100}},         // smaller still: cut to the output
      {0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    const Rect area = IntegerPictureRect(c.width, c.height);
    EXPECT_EQ(area, c.area);
    if (c.area.w >= PictureWidth) {
      EXPECT_EQ(area.w % PictureWidth, 0);
      EXPECT_EQ(area.h % PictureHeight, 0);
    }
  }
}

// Two displays side by side, the second smaller.
const std::vector<Rect> two = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};

TEST(Placement, APlaceIsUsedOnlyWhenEnoughOfTheWindowIsOnADisplay) {
  struct Case {
    const char* what;
    Rect window;
    bool seen;
  } cases[] = {
      {"inside the first", {100, 80, 960, 720}, true},
      {"on the second", {2000, 100, 960, 720}, true},
      {"across both", {1500, 100, 960, 720}, true},
      {"64 x 32 in the corner", {1920 + 1280 - 64, 1024 - 32, 960, 720}, true},
      {"63 pixels in", {1920 + 1280 - 63, 100, 960, 720}, false},
      {"right of everything (a monitor unplugged)", {3300, 100, 960, 720}, false},
      {"above", {100, -720, 960, 720}, false},
      {"left", {-1000, 100, 960, 720}, false},
      {"below the shorter display", {2000, 1050, 960, 720}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(SeenOnADisplay(c.window, two), c.seen) << c.what;
  EXPECT_FALSE(SeenOnADisplay({0, 0, 960, 720}, {})) << "no display known";
}

TEST(Placement, TheWindowIsKeptWithinTheDisplayItOpensOn) {
  struct Case {
    const char* what;
    Rect window;
    bool placed;  // its place used
    Rect kept;
  } cases[] = {
      {"fits: unchanged", {100, 80, 960, 720}, true, {100, 80, 960, 720}},
      {"16384 x 16384 centred: the first display's size", {0, 0, 16384, 16384}, false, {0, 0, 1920, 1080}},
      {"16384 x 16384 placed on the second", {2000, 100, 16384, 16384}, true, {1920, 0, 1280, 1024}},
      {"hanging over the bottom: moved up", {100, 800, 960, 720}, true, {100, 360, 960, 720}},
      {"mostly on the second: moved onto it whole", {1800, 500, 960, 720}, true, {1920, 304, 960, 720}},
      {"across both: kept on the one holding most of it", {1500, 100, 960, 720}, true, {1920, 100, 960, 720}},
      {"above and left of the first: moved in", {-100, -50, 960, 720}, true, {0, 0, 960, 720}},
      {"tall on the second: its height", {2000, 500, 960, 2000}, true, {2000, 0, 960, 1024}},
      {"a place not used keeps its numbers", {5000, 5000, 960, 720}, false, {5000, 5000, 960, 720}},
  };
  for (const Case& c : cases) EXPECT_EQ(KeptOnDisplay(c.window, c.placed, two, 320, 240), c.kept) << c.what;
  // A display smaller than the smallest window: the smallest window, at its corner.
  const std::vector<Rect> tiny = {{0, 0, 300, 200}};
  EXPECT_EQ(KeptOnDisplay({50, 50, 960, 720}, true, tiny, 320, 240), (Rect{0, 0, 320, 240}));
  EXPECT_EQ(KeptOnDisplay({7, 8, 16384, 16384}, true, {}, 320, 240), (Rect{7, 8, 16384, 16384})) << "no display known";
}

struct PointCase {
  Rect area;
  int x, y;
  DriverPoint driver;
};

constexpr Rect kWide{80, 0, 640, 480};
constexpr PointCase kPoints[] = {
    {{0, 0, 960, 720}, 0, 0, {0, 0}},
    {{0, 0, 960, 720}, 301, 181, {200, 50}},  // 301 x 640 / 960 = 200.7; 181 x 200 / 720 = 50.3
    {{0, 0, 960, 720}, 959, 719, {639, 199}},
    {kWide, 80, 0, {0, 0}},
    {kWide, 719, 479, {639, 199}},
    {kWide, 79, 240, {0, 100}},     // left bar
    {kWide, 720, 240, {639, 100}},  // right bar
    {kWide, -35, -12, {0, 0}},      // outside the window, as reported while a button is held
    {kWide, 5000, 5000, {639, 199}},
    {{0, 0, 0, 0}, 10, 10, {0, 0}},  // no area at all
};

TEST(Letterbox, OutputPositionsMapToTheDriverClampedToThePicture) {
  for (const PointCase& c : kPoints) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ") in " << c.area.w << " x " << c.area.h);
    EXPECT_EQ(DriverFromOutput(c.area, c.x, c.y), c.driver);
  }
}

// Sending the real pointer to a picture pixel and reading it back must give
// that pixel, or the pointer would creep each time the program moves it.
TEST(Letterbox, PointerSentToAPixelReadsBackAsThatPixel) {
  constexpr Rect kAreasToCheck[] = {{0, 0, 960, 720}, {80, 0, 640, 480}, {0, 32, 1280, 960}, {33, 0, 933, 700}};
  for (const Rect& area : kAreasToCheck) {
    SCOPED_TRACE(testing::Message() << area.w << " x " << area.h);
    for (int py = 0; py < PictureHeight; ++py) {
      for (int px = 0; px < PictureWidth; ++px) {
        const OutputPoint out = OutputFromDriver(area, 2 * px, py);
        const DriverPoint back = DriverFromOutput(area, out.x, out.y);
        ASSERT_EQ(back.x / 2, px) << "pixel " << px << ", " << py;
        ASSERT_EQ(back.y, py) << "pixel " << px << ", " << py;
      }
    }
  }
}

TEST(Letterbox, WindowCoordinatesScaleToOutputPixels) {
  EXPECT_EQ(ScaleCoordinate(100, 200, 100), 200);  // a display with two output pixels per point
  EXPECT_EQ(ScaleCoordinate(101, 200, 100), 202);
  EXPECT_EQ(ScaleCoordinate(-3, 200, 100), -6);
  EXPECT_EQ(ScaleCoordinate(7, 0, 0), 7);
}

}  // namespace
}  // namespace vlm::platform::window
