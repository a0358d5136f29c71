// The emulated mouse driver (the int 33h functions the program uses). Positions
// are in the driver's 640 x 200 virtual space; callers in video/ halve x.
#pragma once

#include <array>
#include <cstdint>

namespace vlm::platform {

// 16 words of screen mask, then 16 words of cursor mask; bit 15 is the
// leftmost pixel; the hot spot is the top-left pixel.
using PointerMask = std::array<std::uint16_t, 32>;

struct MouseState {
  int x = 320, y = 100;  // virtual position
  int min_x = 0, max_x = 639, min_y = 0, max_y = 199;
  std::uint16_t buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle
  int visibility = -1;        // the pointer shows when it is 0
  PointerMask shape{};
  // How often the program has read the button word since a button last
  // changed (up to 255). Hosts hold back the next change until it has read
  // it a few times (platform/pc/click_hold.h), so that a press and release that
  // reach the host together are both seen.
  int button_reads = 0;
  // Wheel notches not yet read by the program: down counts up, up counts down.
  int wheel = 0;
  // How often the program has read the position (MouseX, MouseY), counted on
  // (wrapping): a host whose program has not read it since its last wait
  // knows that a movement alone changes nothing the program does.
  unsigned position_reads = 0;
};

// The one driver of the machine (read by hosts to draw the pointer).
MouseState& TheMouse();

// Driver functions, as the program calls them. Reading the position pumps the
// host's events first.
void MouseReset();                                        // function 0: hidden, whole screen, default arrow
void MouseShow();                                         // function 1
void MouseHide();                                         // function 2
void MouseQuery(int& x, int& y, std::uint16_t& buttons);  // function 3
void MouseSetPosition(int x, int y);                      // function 4 (clamped to the ranges)
void MouseSetHorizontalRange(int min_x, int max_x);       // function 7
void MouseSetVerticalRange(int min_y, int max_y);         // function 8
void MouseSetShape(const PointerMask& shape);             // function 9

// The program has read the button word (function 3 as MouseButtons uses it).
void MouseButtonsRead();
// The program has read the position (function 3 as MouseX and MouseY use it).
void MousePositionRead();

// What hosts feed in: a new virtual position (clamped to the ranges) and buttons.
void MouseMovedTo(int x, int y);
void MouseButtonChanged(int bit, bool down);
void MouseWheelMoved(int notches);  // positive: towards the user (down)

// The wheel notches since the last call, as the wheel drivers' function 3
// reports them in BH; reading clears them.
int MouseTakeWheel();

// The driver's own arrow, the shape after a reset.
const PointerMask& DefaultPointerShape();

}  // namespace vlm::platform
