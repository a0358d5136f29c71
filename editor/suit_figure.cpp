// The suit figure: a person standing in the team's race suit, drawn from the
// half bitmap and its mirror image.
#include <cstddef>

#include "editor/pictures.h"
#include "tables/picture_tables.h"
#include "video/screen.h"

namespace vlm {

namespace {

constexpr int Outline = 0;
constexpr int Background = 12;

// Puts the pixel for bitmap byte b: the slot's pixels in the given colour,
// outline and background as they are, every other slot's pixels left alone.
void PutSuitPixel(int x, int y, int b, int slot, int colour) {
  if (b == slot) {
    SetPenColour(colour);
  } else if (b == Outline || b == Background) {
    SetPenColour(b);
  } else {
    return;
  }
  PutPixel(x, y);
}

}  // namespace

void DrawSuitSlot(int slot, int colour) {
  for (int row = 1; row <= SuitRows; ++row) {
    const int y = SuitTop + row - 1;
    for (int column = 1; column <= SuitColumns; ++column)
      PutSuitPixel(SuitLeft + column - 1, y, SuitPixel(row, column), slot, colour);
    // The right half mirrors columns 18..1 about the centre column.
    for (int m = 1; m < SuitColumns; ++m)
      PutSuitPixel(SuitLeft + SuitColumns - 1 + m, y, SuitPixel(row, SuitColumns - m), slot, colour);
  }
}

void DrawSuitFigure(const ColourSlots& colours) {
  for (int slot : {3, 4, 5, 6, 11}) DrawSuitSlot(slot, colours[static_cast<std::size_t>(slot)]);
}

}  // namespace vlm
