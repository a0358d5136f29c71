// The slot map: every picture part holds its slot number, outlines and the
// rest of the screen hold 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "editor/pictures.h"
#include "pictures_support.h"
#include "platform/pc/adapter.h"
#include "video/screen.h"

namespace vlm {
namespace {

// Checks the lookup from a screen position to a picture slot number. Before each test the fixture
// fills the screen with 33 and builds the map anew, so the tests share global state but not each
// other's results. Reads go through SlotAt, except for one scan of the raw SlotMap bytes. The fill
// value is above the highest slot number, 15, so slot numbers drawn on the screen by mistake would
// show.
class SlotMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before the clear: anything drawn on the screen after it would upset the count of
    // 33s.
    if (SlotMap == nullptr) TakePictures();
    DrawTarget = ScreenSurface();
    ClearSurface(33);
    BuildSlotMap();
  }
};

// A slot number does not tell the pictures apart: 6 is expected at (98, 111) on the car, (213, 79)
// on the suit and (78, 162) on a helmet.
struct Sample {
  int x, y;
  int slot;
};

const Sample kSamples[] = {
    // side view: each part's fill seed, the box and slot 8's extra pixels
    {98, 83, 1},
    {72, 95, 2},
    {27, 109, 3},
    {173, 83, 4},
    {74, 107, 5},
    {98, 111, 6},
    {20, 87, 7},
    {59, 99, 8},
    {44, 105, 8},
    {171, 107, 10},
    {72, 99, 11},
    {74, 99, 12},
    {98, 99, 13},
    {148, 95, 14},
    {98, 107, 15},
    // side view outlines: vertices and the box's frame
    {97, 82, 0},
    {193, 110, 0},
    {28, 114, 0},
    {10, 116, 0},
    {163, 118, 0},
    {11, 83, 0},
    {47, 91, 0},
    // suit figure
    {213, 79, 6},
    {225, 79, 6},
    {212, 85, 5},
    {215, 99, 4},
    {219, 102, 11},
    {221, 104, 11},
    {209, 121, 3},
    {229, 121, 3},
    {201, 78, 12},
    {237, 123, 12},
    {213, 78, 0},
    {210, 123, 0},
    // left helmet
    {56, 146, 2},
    {58, 150, 3},
    {58, 154, 4},
    {58, 158, 5},
    {78, 162, 6},
    {63, 170, 6},
    {38, 162, 7},
    {38, 166, 8},
    {38, 170, 9},
    {38, 174, 10},
    {38, 178, 11},
    {58, 182, 12},
    {58, 186, 13},
    {58, 190, 14},
    {58, 194, 15},
    {78, 170, 0},
    {48, 148, 0},
    // right helmet
    {218, 146, 2},
    {220, 150, 3},
    {220, 154, 4},
    {220, 158, 5},
    {240, 162, 6},
    {225, 170, 6},
    {200, 162, 7},
    {200, 166, 8},
    {200, 170, 9},
    {200, 174, 10},
    {200, 178, 11},
    {220, 182, 12},
    {220, 186, 13},
    {220, 190, 14},
    {220, 194, 15},
    {240, 170, 0},
    {210, 148, 0},
};

TEST_F(SlotMapTest, HoldsEachPartsSlotNumber) {
  for (const Sample& s : kSamples) EXPECT_EQ(SlotAt(s.x, s.y), s.slot) << "(" << s.x << ", " << s.y << ")";
}

TEST_F(SlotMapTest, HoldsZeroOutsideThePictures) {
  // Inclusive bounding boxes; gaps inside them go unchecked here. The helmet boxes lie 162 columns
  // apart: 28 + 162 = 190.
  auto inPicture = [](int x, int y) {
    const bool car = x >= 10 && x <= 193 && y >= 82 && y <= 118;
    const bool suit = x >= 201 && x <= 237 && y >= 78 && y <= 123;
    const bool helmets = y >= 145 && y <= 196 && ((x >= 28 && x <= 96) || (x >= 190 && x <= 258));
    return car || suit || helmets;
  };
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x)
      if (!inPicture(x, y)) {
        ASSERT_EQ(SlotAt(x, y), 0) << "(" << x << ", " << y << ")";
      }
}

TEST_F(SlotMapTest, HoldsSlotNumbersOnly) {
  std::vector<bool> seen(256, false);
  for (int i = 0; i < SurfaceBytes; ++i) seen[SlotMap[i]] = true;
  // Works both ways: each of 0 to 15 must occur somewhere, and no higher value may.
  for (int s = 0; s < 256; ++s) EXPECT_EQ(seen[static_cast<std::size_t>(s)], s <= 15) << "slot " << s;
}

TEST_F(SlotMapTest, LeavesTheScreenAloneAndPointsBackAtIt) {
  EXPECT_EQ(DrawTarget, ScreenSurface());
  const auto& memory = platform::TheAdapter().memory;
  EXPECT_EQ(std::count(memory.begin(), memory.end(), 33), SurfaceBytes);
}

TEST_F(SlotMapTest, ReadsZeroOffTheSurface) {
  // Row-major indexing alone would not reject a bad x: 320 * 1 - 320 is 0, a valid index.
  for (auto [x, y] : {std::pair{-1, 100}, {320, 100}, {100, -1}, {100, 200}, {-320, 1}}) EXPECT_EQ(SlotAt(x, y), 0);
}

}  // namespace
}  // namespace vlm
