/*
 * Draws a two-colour frame straight onto the screen surface, keeping each pixel it covers so that
 * Lift can put it back. Anything drawn over the frame in between would be damaged by Lift.
 */
#include "editor/focus_frame.h"

#include "video/screen.h"

namespace vlm {

namespace {
constexpr int InnerColour = 255, OuterColour = 0;  // the pointer's white and black
constexpr int Width = 320, Height = 200;
}  // namespace

void FocusFrame::Ring(const FocusBox& box, int out, int colour) {
  std::uint8_t* const screen = ScreenSurface();
  const auto put = [&](int x, int y) {
    if (x < 0 || x >= Width || y < 0 || y >= Height) return;
    const int at = Width * y + x;
    under_.emplace_back(at, screen[at]);
    screen[at] = static_cast<std::uint8_t>(colour);
  };
  const int x1 = box.x1 - out, y1 = box.y1 - out, x2 = box.x2 + out, y2 = box.y2 + out;
  for (int x = x1; x <= x2; ++x) {
    put(x, y1);
    put(x, y2);
  }
  // The corners belong to the horizontal sides.
  for (int y = y1 + 1; y < y2; ++y) {
    put(x1, y);
    put(x2, y);
  }
}

void FocusFrame::Draw(const FocusBox& b) {
  Lift();
  // Leaves room for both rings on the screen: x1 of at least 2 puts the outer one at 0 or more, x2
  // of at most 317 at 319 or less.
  const FocusBox box{MaxInt(b.x1, 2), MaxInt(b.y1, 2), MinInt(b.x2, Width - 3), MinInt(b.y2, Height - 3)};
  Ring(box, 1, InnerColour);
  Ring(box, 2, OuterColour);
}

void FocusFrame::Lift() {
  std::uint8_t* const screen = ScreenSurface();
  // Back to front, so that a pixel kept twice gets its first value.
  for (auto it = under_.rbegin(); it != under_.rend(); ++it) screen[it->first] = it->second;
  under_.clear();
}

}  // namespace vlm
