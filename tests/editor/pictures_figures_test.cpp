// The suit figure and the helmets, drawn into a scratch surface.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/pictures.h"
#include "pictures_support.h"
#include "video/screen.h"

namespace vlm {
namespace {

using test::ScratchSurface;

constexpr std::uint8_t Background = 200;

// Colour 100 + s in slot s, so every pixel tells which slot drew it.
ColourSlots Marked() {
  ColourSlots colours{};
  for (int s = 0; s < 16; ++s) colours[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(100 + s);
  return colours;
}

struct Sample {
  int x, y;
  int slot;  // -1 outline (0), -2 background (12)
};

// Picked from the bitmap rows; the right-half points are mirror images.
const Sample kSuitSamples[] = {
    {201, 78, -2}, {213, 78, -1}, {213, 79, 6},   {225, 79, 6},   {212, 85, 5},   {226, 85, 5},
    {215, 99, 4},  {219, 99, 4},  {219, 102, 11}, {217, 104, 11}, {221, 104, 11}, {209, 121, 3},
    {229, 121, 3}, {211, 121, 3}, {210, 123, -1}, {201, 123, -2}, {237, 123, -2},
};

int Expected(const Sample& s) { return s.slot == -1 ? 0 : s.slot == -2 ? 12 : 100 + s.slot; }

TEST(SuitFigure, DrawsEachSlotInItsColourOnThePanelBackground) {
  ScratchSurface surface(Background);
  DrawSuitFigure(Marked());
  for (const Sample& s : kSuitSamples) EXPECT_EQ(surface.At(s.x, s.y), Expected(s)) << s.x << ", " << s.y;
}

TEST(SuitFigure, IsMirroredAboutItsCentreColumnAndStaysInItsBox) {
  ScratchSurface surface(Background);
  DrawSuitFigure(Marked());
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) {
      const bool inBox = x >= 201 && x <= 237 && y >= 78 && y <= 123;
      ASSERT_EQ(surface.At(x, y) != Background, inBox) << x << ", " << y;
      if (inBox && x < 219) {
        ASSERT_EQ(surface.At(x, y), surface.At(438 - x, y)) << x << ", " << y;
      }
    }
}

TEST(SuitFigure, OneSlotLeavesTheOtherSlotsAlone) {
  for (int slot : {3, 4, 5, 6, 11}) {
    SCOPED_TRACE(slot);
    ScratchSurface surface(Background);
    DrawSuitSlot(slot, 77);
    for (const Sample& s : kSuitSamples) {
      const int want = s.slot == slot ? 77 : s.slot < 0 ? Expected(s) : Background;
      EXPECT_EQ(surface.At(s.x, s.y), want) << s.x << ", " << s.y;
    }
  }
}

// Helmet points as x offsets from the helmet's left edge.
const Sample kHelmetSamples[] = {
    {28, 146, 2},  {30, 150, 3}, {30, 154, 4},  {30, 158, 5},  {50, 162, 6},  {35, 170, 6},  {10, 162, 7},
    {10, 166, 8},  {10, 170, 9}, {10, 174, 10}, {10, 178, 11}, {30, 182, 12}, {30, 186, 13}, {30, 190, 14},
    {30, 194, 15}, {50, 170, 0}, {20, 148, -1}, {10, 168, -1}, {31, 164, 6},  {20, 196, -1}, {60, 172, 0},
};

TEST(Helmet, DrawsBandsVisorRimAndVisorAtBothPlaces) {
  for (auto [place, x0] : {std::pair{HelmetPlace::Left, 28}, {HelmetPlace::Right, 190}}) {
    SCOPED_TRACE(x0);
    ScratchSurface surface(Background);
    DrawHelmet(Marked(), place);
    for (const Sample& s : kHelmetSamples) EXPECT_EQ(surface.At(x0 + s.x, s.y), Expected(s)) << s.x << ", " << s.y;
    // The top band's first row is offsets 20..36; the helmet stays in its box.
    EXPECT_EQ(surface.At(x0 + 19, 145), Background);
    EXPECT_EQ(surface.At(x0 + 37, 145), Background);
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 320; ++x)
        if (surface.At(x, y) != Background) {
          ASSERT_TRUE(x >= x0 && x <= x0 + 68 && y >= 145 && y <= 196) << x << ", " << y;
        }
    EXPECT_EQ(std::count(surface.Bytes().begin(), surface.Bytes().end(), 101), 0);  // slot 1 is not drawn
  }
}

}  // namespace
}  // namespace vlm
