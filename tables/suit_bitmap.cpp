// The suit figure, seen from the front: the left half and the centre column,
// mirrored at draw time. One character per pixel: 0 black outline, c panel
// background (12), 6 upper body and arms, 5 the stripes along the arms and
// sides, 4 and b (11) the legs, 3 the boots.
#include "tables/picture_tables.h"

namespace vlm {

namespace {

constexpr int Digit(char ch) { return ch <= '9' ? ch - '0' : ch - 'a' + 10; }

constexpr bool Allowed(char ch) {
  return ch == '0' || ch == '3' || ch == '4' || ch == '5' || ch == '6' || ch == 'b' || ch == 'c';
}

}  // namespace

constexpr std::array<std::string_view, SuitRows> SuitBitmap = {{
    "cccccccccccc0000ccc",  //  1
    "cccccccccc006666000",  //  2
    "cccccccc00666666666",  //  3
    "ccccccc066666666666",  //  4
    "ccccccc066666666666",  //  5
    "cccccc0666666666666",  //  6
    "cccccc0666600666666",  //  7
    "ccccc06666055006666",  //  8
    "ccccc06660555506666",  //  9
    "cccc066660550506666",  // 10
    "ccc0666605500506666",  // 11
    "ccc06660550c0506666",  // 12
    "cc066605550c0506666",  // 13
    "cc06605550cc0506666",  // 14
    "c06605550ccc0506666",  // 15
    "c0660550cccc0550666",  // 16
    "0060550ccccc0550666",  // 17
    "cc05550ccccc0550666",  // 18
    "ccc050cccccc0550666",  // 19
    "cccc0ccccccc0550666",  // 20
    "cccccccccccc0000000",  // 21
    "cccccccccccc0444444",  // 22
    "cccccccccccc0444444",  // 23
    "ccccccccccc04444440",  // 24
    "ccccccccccc0444440b",  // 25
    "ccccccccccc044440bb",  // 26
    "ccccccccccc04440bbb",  // 27
    "ccccccccccc04440bb0",  // 28
    "ccccccccccc0440bbb0",  // 29
    "cccccccccc04440bb0c",  // 30
    "cccccccccc04440bb0c",  // 31
    "cccccccccc04440b0cc",  // 32
    "cccccccccc0440bb0cc",  // 33
    "ccccccccc04440b0ccc",  // 34
    "ccccccccc0440bb0ccc",  // 35
    "ccccccccc0440bb0ccc",  // 36
    "ccccccccc040bb0cccc",  // 37
    "ccccccccc040bb0cccc",  // 38
    "ccccccccc040b0ccccc",  // 39
    "cccccccc0440b0ccccc",  // 40
    "cccccccc0440b0ccccc",  // 41
    "cccccccc000b0cccccc",  // 42
    "cccccccc03000cccccc",  // 43
    "ccccccc03330ccccccc",  // 44
    "ccccccc00330ccccccc",  // 45
    "ccccccccc00cccccccc",  // 46
}};

namespace {

constexpr bool WellFormed() {
  for (std::string_view row : SuitBitmap) {
    if (row.size() != SuitColumns) return false;
    for (char ch : row)
      if (!Allowed(ch)) return false;
  }
  return true;
}
static_assert(WellFormed(), "every suit row has 19 pixels of 0, 3, 4, 5, 6, b or c");

}  // namespace

int SuitPixel(int row, int column) {
  return Digit(SuitBitmap[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)]);
}

}  // namespace vlm
