/*
 * Keeps the mouse as one shared MouseState: the host feeds in movement, buttons and wheel notches,
 * and the program queries it and sets its ranges, shape and visibility. MouseQuery and
 * MouseTakeWheel pump the host before they read, so they see events that were still pending.
 * Setting a position or a range ends in a clamp, which keeps the pointer inside its ranges.
 */
#include "platform/pc/mouse_driver.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/pc/poll.h"

namespace vlm::platform {

namespace {

// The driver's own pointer after a reset: '.' shows the screen, 'X' black,
// 'o' white; the hot spot is the top-left pixel.
// clang-format off
constexpr std::string_view kDefaultArrowArt[16] = {
    "XX..............",
    "XoX.............",
    "XooX............",
    "XoooX...........",
    "XooooX..........",
    "XoooooX.........",
    "XooooooX........",
    "XoooooooX.......",
    "XooooooooX......",
    "XoooooXXXXX.....",
    "XooXooX.........",
    "XoX.XooX........",
    "XX..XooX........",
    ".....XooX.......",
    ".....XooX.......",
    "......XXX.......",
};
// clang-format on

constexpr PointerMask ShapeFromArt(const std::string_view (&art)[16]) {
  PointerMask shape{};
  for (int row = 0; row < 16; ++row) {
    for (int column = 0; column < 16; ++column) {
      const auto bit = static_cast<std::uint16_t>(0x8000u >> column);
      const char pixel = art[row][static_cast<std::size_t>(column)];
      // 'X' sets neither bit, which draws index 0. Row 1, "XoX" and 13 dots, gives screen mask
      // 0x1FFF and cursor mask 0x4000.
      if (pixel == '.') shape[static_cast<std::size_t>(row)] |= bit;
      if (pixel == 'o') shape[static_cast<std::size_t>(16 + row)] |= bit;
    }
  }
  return shape;
}

constexpr PointerMask kDefaultArrow = ShapeFromArt(kDefaultArrowArt);

void ClampToRanges(MouseState& m) {
  m.x = std::clamp(m.x, m.min_x, m.max_x);
  m.y = std::clamp(m.y, m.min_y, m.max_y);
}

}  // namespace

MouseState& TheMouse() {
  static MouseState mouse{.shape = kDefaultArrow};
  return mouse;
}

void MouseReset() {
  MouseState& m = TheMouse();
  const std::uint16_t held = m.buttons;  // a reset does not lift the user's fingers
  // This is a running count, so a reset must not set it back to 0; button_reads does start again.
  const unsigned reads = m.position_reads;
  m = MouseState{.shape = kDefaultArrow};
  m.buttons = held;
  m.position_reads = reads;
}

void MouseShow() {
  MouseState& m = TheMouse();
  // Hides nest: after a reset (-1) and one MouseHide (-2) it takes two calls to reach 0, and
  // further ones change nothing.
  if (m.visibility < 0) ++m.visibility;
}

void MouseHide() { --TheMouse().visibility; }

void MouseQuery(int& x, int& y, std::uint16_t& buttons) {
  PumpHost();
  const MouseState& m = TheMouse();
  x = m.x;
  y = m.y;
  buttons = m.buttons;
}

void MouseSetPosition(int x, int y) {
  MouseState& m = TheMouse();
  m.x = x;
  m.y = y;
  ClampToRanges(m);
}

// As the driver does, a range given backwards is taken the right way round,
// and the pointer is moved into the new range.
void MouseSetHorizontalRange(int min_x, int max_x) {
  MouseState& m = TheMouse();
  // std::clamp needs its lower bound not above the upper one, so the order is put right first.
  if (min_x > max_x) std::swap(min_x, max_x);
  m.min_x = min_x;
  m.max_x = max_x;
  ClampToRanges(m);
}

void MouseSetVerticalRange(int min_y, int max_y) {
  MouseState& m = TheMouse();
  if (min_y > max_y) std::swap(min_y, max_y);
  m.min_y = min_y;
  m.max_y = max_y;
  ClampToRanges(m);
}

void MouseSetShape(const PointerMask& shape) { TheMouse().shape = shape; }

void MouseMovedTo(int x, int y) { MouseSetPosition(x, y); }

void MouseButtonChanged(int bit, bool down) {
  if (bit < 0 || bit > 15) return;
  const auto mask = static_cast<std::uint16_t>(1u << bit);
  MouseState& m = TheMouse();
  const auto buttons = static_cast<std::uint16_t>(down ? (m.buttons | mask) : (m.buttons & ~mask));
  // Only a real change starts the count again; if a repeated event did so, ClickHold could hold
  // back the next change for longer.
  if (buttons != m.buttons) m.button_reads = 0;
  m.buttons = buttons;
}

void MouseButtonsRead() {
  MouseState& m = TheMouse();
  if (m.button_reads < 255) ++m.button_reads;
}

void MousePositionRead() { ++TheMouse().position_reads; }

void MouseWheelMoved(int notches) { TheMouse().wheel += notches; }

int MouseTakeWheel() {
  PumpHost();
  MouseState& m = TheMouse();
  const int notches = m.wheel;
  m.wheel = 0;
  return notches;
}

// Helper for hosts and tests.
const PointerMask& DefaultPointerShape() { return kDefaultArrow; }

}  // namespace vlm::platform
