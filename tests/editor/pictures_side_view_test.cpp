// The car's side view: each slot's outline is closed and its fill stays
// inside it; the downward span fill on small hand-made outlines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "editor/pictures.h"
#include "pictures_support.h"
#include "tables/picture_tables.h"
#include "video/screen.h"

namespace vlm {
namespace {

using test::ScratchSurface;

constexpr std::uint8_t Background = 200;
constexpr int Paint = 77;

struct Vertex {
  double x, y;
};

// Each polygon slot in screen pixels, with the fill seed.
struct SlotShape {
  int slot;
  std::vector<Vertex> outline;
  int seedX, seedY;
};

const std::vector<SlotShape>& Shapes() {
  static const std::vector<SlotShape> shapes = {
      {1, {{97, 82}, {121, 82}, {148, 94}, {124, 98}, {97, 98}}, 98, 83},
      {2, {{73, 94}, {73, 98}, {58, 98}}, 72, 95},
      {3, {{10, 116}, {28, 108}, {28, 116}}, 27, 109},
      {4, {{172, 82}, {193, 82}, {193, 110}, {172, 110}}, 173, 83},
      {5, {{28, 112}, {73, 106}, {97, 106}, {97, 114}, {28, 114}}, 74, 107},
      {6, {{97, 110}, {163, 110}, {163, 118}, {97, 118}}, 98, 111},
      {8, {{58, 98}, {73, 98}, {28, 110}}, 59, 99},
      {10, {{163, 110}, {172, 106}, {172, 114}, {163, 118}}, 171, 107},
      {11, {{28, 110}, {73, 98}, {73, 106}, {28, 112}}, 72, 99},
      {12, {{73, 98}, {97, 98}, {97, 106}, {73, 106}}, 74, 99},
      {13, {{97, 98}, {124, 98}, {124, 106}, {97, 106}}, 98, 99},
      {14, {{124, 98}, {148, 94}, {172, 106}, {124, 106}}, 148, 95},
      {15, {{97, 106}, {172, 106}, {163, 110}, {97, 110}}, 98, 107},
  };
  return shapes;
}

double DistanceToSegment(Vertex p, Vertex a, Vertex b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool Inside(Vertex p, const std::vector<Vertex>& poly) {
  bool inside = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
        p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
      inside = !inside;
  return inside;
}

double DistanceToOutline(Vertex p, const std::vector<Vertex>& poly) {
  double d = 1e9;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    d = std::min(d, DistanceToSegment(p, poly[j], poly[i]));
  return d;
}

TEST(SideView, EachSlotIsFilledInsideItsClosedOutline) {
  for (const SlotShape& shape : Shapes()) {
    SCOPED_TRACE(testing::Message() << "slot " << shape.slot);
    ScratchSurface surface(Background);
    DrawSideSlot(shape.slot, Paint);

    int painted = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 320; ++x) {
        const Vertex p{double(x), double(y)};
        const bool in = Inside(p, shape.outline);
        const double d = DistanceToOutline(p, shape.outline);
        const int got = surface.At(x, y);
        if (got == Paint) ++painted;
        // Nothing leaks out: every drawn pixel is inside or on the outline.
        if (got != Background) {
          ASSERT_TRUE(in || d < 1.0) << "(" << x << ", " << y << ") drawn outside";
        }
        // Well inside, everything is filled.
        if (in && d > 1.5) {
          ASSERT_EQ(got, Paint) << "(" << x << ", " << y << ") not filled";
        }
      }
    EXPECT_GT(painted, 0);
    EXPECT_EQ(surface.At(shape.seedX, shape.seedY), Paint);
    // The outline ends black, every vertex included.
    for (const Vertex& v : shape.outline) EXPECT_EQ(surface.At(int(v.x), int(v.y)), 0) << v.x << ", " << v.y;
  }
}

// The car faces left: the rear wing is the part that reaches furthest right
// and stands the full height of the car; the box lies above the nose.
TEST(SideView, TheRearWingIsTheTallPartAtTheTail) {
  int rearmost = -1, right_edge = -1;
  for (const SlotShape& shape : Shapes()) {
    for (const Vertex& v : shape.outline) {
      if (v.x > right_edge) right_edge = static_cast<int>(v.x), rearmost = shape.slot;
    }
  }
  EXPECT_EQ(rearmost, RearWingSlot);
  ScratchSurface surface(Background);
  ColourSlots colours{};
  for (int s = 0; s < 16; ++s) colours[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(100 + s);
  DrawSideView(colours);
  for (int y = 84; y <= 108; y += 6) EXPECT_EQ(surface.At(185, y), 100 + RearWingSlot) << "rear wing, y " << y;
  EXPECT_EQ(surface.At(30, 87), 100 + SideBoxSlot) << "the box above the nose";
  EXPECT_EQ(surface.At(30, 100), Background) << "nothing between the box and the nose";
}

TEST(SideView, BoxSlotIsABlackFrameRoundAFilledInside) {
  ScratchSurface surface(Background);
  DrawSideSlot(SideBoxSlot, Paint);
  for (int y = 82; y <= 92; ++y)
    for (int x = 10; x <= 48; ++x) {
      const bool frame = (x == 11 || x == 47 || y == 83 || y == 91) && x >= 11 && x <= 47 && y >= 83 && y <= 91;
      const bool inside = x >= 12 && x <= 46 && y >= 84 && y <= 90;
      const int want = frame ? 0 : inside ? Paint : Background;
      ASSERT_EQ(surface.At(x, y), want) << "(" << x << ", " << y << ")";
    }
}

TEST(SideView, SlotEightAddsItsSixPixels) {
  ScratchSurface surface(Background);
  DrawSideSlot(8, Paint);
  for (auto [x, y] : {std::pair{37, 107}, {40, 106}, {41, 106}, {42, 105}, {43, 105}, {44, 105}})
    EXPECT_EQ(surface.At(x, y), Paint) << x << ", " << y;
}

TEST(SideView, SlotsWithoutAPartDrawNothing) {
  for (int slot : {0, 9, -1, 16}) {
    ScratchSurface surface(Background);
    DrawSideSlot(slot, Paint);
    EXPECT_EQ(std::count(surface.Bytes().begin(), surface.Bytes().end(), Background), SurfaceBytes) << slot;
  }
}

TEST(SideView, DrawsSlotSInColourS) {
  ScratchSurface surface(Background);
  ColourSlots colours{};
  for (int s = 0; s < 16; ++s) colours[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(100 + s);
  DrawSideView(colours);
  EXPECT_EQ(surface.At(20, 87), 107);  // the box
  for (const SlotShape& shape : Shapes()) {
    EXPECT_EQ(surface.At(shape.seedX, shape.seedY), 100 + shape.slot) << "slot " << shape.slot;
  }
  // Nothing outside the car's area.
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x)
      if (x < 10 || x > 193 || y < 82 || y > 118) {
        ASSERT_EQ(surface.At(x, y), Background) << x << ", " << y;
      }
}

// FillDown on small outlines drawn by hand into a scratch surface.
class Fill : public ::testing::Test {
 protected:
  ScratchSurface surface{Background};
  void Frame(int x1, int y1, int x2, int y2) {
    SetPenColour(Paint);
    Rectangle(x1, y1, x2, y2);
  }
  int Count(int colour) const {
    return static_cast<int>(std::count(surface.Bytes().begin(), surface.Bytes().end(), colour));
  }
};

TEST_F(Fill, FillsAClosedBoxFromTheSeedRowDown) {
  Frame(10, 10, 20, 20);
  FillDown(15, 14, Paint);
  for (int y = 11; y <= 19; ++y)
    for (int x = 11; x <= 19; ++x) EXPECT_EQ(surface.At(x, y), y >= 14 ? Paint : Background) << x << ", " << y;
  EXPECT_EQ(Count(Paint), 40 + 6 * 9);  // the frame and rows 14..19
}

TEST_F(Fill, SpanFollowsAWideningOutline) {
  // A triangle with its tip on top: each row starts left of the one above.
  SetPenColour(Paint);
  Line(50, 10, 40, 20);
  LineTo(60, 20);
  LineTo(50, 10);
  FillDown(50, 11, Paint);
  for (int y = 12; y < 20; ++y) {
    EXPECT_EQ(surface.At(50 - (y - 10) + 1, y), Paint) << y;
    EXPECT_EQ(surface.At(50 + (y - 10) - 1, y), Paint) << y;
    EXPECT_EQ(surface.At(50 - (y - 10) - 1, y), Background) << y;
    EXPECT_EQ(surface.At(50 + (y - 10) + 1, y), Background) << y;
  }
}

TEST_F(Fill, APixelOfTheFillColourEndsASpanEarly) {
  Frame(10, 10, 30, 13);
  surface.At(20, 11) = Paint;
  FillDown(12, 11, Paint);
  EXPECT_EQ(surface.At(21, 11), Background);  // row 11 stops at the stray pixel
  EXPECT_EQ(surface.At(25, 12), Paint);       // the next row runs on to the frame
}

TEST_F(Fill, StopsWhereThePixelBelowASpansFirstPixelHasTheColour) {
  // The next row is entered only at the column where this row's span began;
  // a pixel of the fill colour there ends the fill, although the rows below
  // are open further right.
  Frame(10, 10, 30, 20);
  surface.At(11, 13) = Paint;
  FillDown(20, 11, Paint);
  for (int x = 11; x <= 29; ++x) {
    EXPECT_EQ(surface.At(x, 12), Paint) << x;
    EXPECT_EQ(surface.At(x, 14), Background) << x;
  }
  EXPECT_EQ(surface.At(20, 13), Background);
}

TEST_F(Fill, StopsAtTheSurfaceEdgesWhenTheOutlineIsOpen) {
  struct Case {
    const char* name;
    int x1, y1, x2, y2;  // frame, partly off the surface
    int seedX, seedY;
    int lastX, lastY;  // a corner pixel the fill reaches
  };
  const Case cases[] = {
      {"open left", -5, 10, 20, 20, 10, 11, 0, 19},
      {"open right", 300, 10, 325, 20, 310, 11, 319, 19},
      {"open bottom", 10, 190, 20, 205, 15, 191, 19, 199},
      {"open everywhere", -1, 100, 320, 200, 160, 101, 319, 199},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchSurface fresh(Background);
    SetPenColour(Paint);
    Rectangle(c.x1, c.y1, c.x2, c.y2);
    FillDown(c.seedX, c.seedY, Paint);
    EXPECT_EQ(fresh.At(c.lastX, c.lastY), Paint);
    EXPECT_EQ(fresh.At(c.seedX, c.seedY - 2), c.seedY - 2 == c.y1 ? Paint : Background);
  }
}

TEST_F(Fill, SeedOffTheSurfaceDoesNothing) {
  for (auto [x, y] : {std::pair{-1, 10}, {320, 10}, {10, -1}, {10, 200}}) FillDown(x, y, Paint);
  EXPECT_EQ(Count(Background), SurfaceBytes);
}

}  // namespace
}  // namespace vlm
