// The car's side view: each colour slot is a closed polygon filled downwards
// from a seed, then outlined in black; slot 7 is a box.
#include <cstddef>

#include "editor/pictures.h"
#include "tables/picture_tables.h"
#include "video/screen.h"

namespace vlm {

namespace {

constexpr int Width = 320;
constexpr int Height = 200;

const SidePoint& PointOf(const SidePart& part, int i) { return SidePoints[part.points[static_cast<std::size_t>(i)]]; }

// Line to the second point, LineTo the rest and back to the first: every
// segment leaves out its end point, so each outline pixel is drawn once.
void DrawOutline(const SidePart& part) {
  const SidePoint& first = PointOf(part, 0);
  const SidePoint& second = PointOf(part, 1);
  Line(SideScreenX(first), SideScreenY(first), SideScreenX(second), SideScreenY(second));
  for (int i = 2; i < part.count; ++i) LineTo(SideScreenX(PointOf(part, i)), SideScreenY(PointOf(part, i)));
  LineTo(SideScreenX(first), SideScreenY(first));
}

}  // namespace

// Spans downwards from the seed row, each bounded left and right by pixels of
// the fill colour. The surface's edges bound it too, so an open outline can
// never make it run off the surface.
void FillDown(int x, int y, int colour) {
  if (x < 0 || x >= Width || y < 0 || y >= Height) return;
  const std::uint8_t c = static_cast<std::uint8_t>(colour);
  int start = x;
  for (int row = y; row < Height; ++row) {
    std::uint8_t* const line = DrawTarget + row * Width;
    // Back to the left edge of the span; the start pixel itself is not tested.
    int p = start - 1;
    while (p >= 0 && line[p] != c) --p;
    start = p + 1;
    p = start;
    do {
      line[p] = c;
      ++p;
    } while (p < Width && line[p] != c);
    if (row + 1 == Height || DrawTarget[(row + 1) * Width + start] == c) break;
  }
}

void DrawSideSlot(int slot, int colour) {
  if (slot < 0 || slot >= static_cast<int>(SideParts.size())) return;
  const SidePart& part = SideParts[static_cast<std::size_t>(slot)];
  switch (part.kind) {
    case SidePartKind::Nothing:
      return;
    case SidePartKind::Box:
      SetPenColour(0);
      Rectangle(SideBoxOutline.x1, SideBoxOutline.y1, SideBoxOutline.x2, SideBoxOutline.y2);
      SetPenColour(colour);
      FillRectangle(SideBoxInside.x1, SideBoxInside.y1, SideBoxInside.x2, SideBoxInside.y2);
      return;
    case SidePartKind::Polygon:
      break;
  }
  SetPenColour(colour);
  DrawOutline(part);
  const SidePoint& seed = SidePoints[part.seedPoint];
  FillDown(SideScreenX(seed) + part.seedDx, SideScreenY(seed) + part.seedDy, colour);
  if (slot == SideExtraSlot)
    for (const ScreenPixel& pixel : SideExtraPixels) PutPixel(pixel.x, pixel.y);
  SetPenColour(0);
  DrawOutline(part);
}

void DrawSideView(const ColourSlots& colours) {
  for (int slot = 0; slot < 16; ++slot) DrawSideSlot(slot, colours[static_cast<std::size_t>(slot)]);
}

}  // namespace vlm
