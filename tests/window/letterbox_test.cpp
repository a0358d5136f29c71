// The picture's area in the window, the sharp-pixel pre-scale, and the mapping
// of window positions to the driver's space and back.
#include "platform/sdl/letterbox.h"

#include <gtest/gtest.h>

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
