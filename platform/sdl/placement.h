// Whether a remembered window place can still be used: pure arithmetic, no
// SDL, so that it can be checked on its own.
#pragma once

#include <span>

#include "platform/sdl/letterbox.h"

namespace vlm::platform::window {

// How much of a window must lie on one display for its place to be used.
inline constexpr int SeenWidth = 64;
inline constexpr int SeenHeight = 32;

// Whether `window` has at least SeenWidth x SeenHeight pixels (all of it, when
// it is smaller) on one of the displays. A place off every display (its
// monitor was unplugged, or the layout changed) is not used: the window opens
// centred instead.
constexpr bool SeenOnADisplay(const Rect& window, std::span<const Rect> displays) {
  const int need_w = window.w < SeenWidth ? window.w : SeenWidth;
  const int need_h = window.h < SeenHeight ? window.h : SeenHeight;
  for (const Rect& d : displays) {
    const int left = window.x > d.x ? window.x : d.x;
    const int top = window.y > d.y ? window.y : d.y;
    const int right = window.x + window.w < d.x + d.w ? window.x + window.w : d.x + d.w;
    const int bottom = window.y + window.h < d.y + d.h ? window.y + window.h : d.y + d.h;
    if (right - left >= need_w && bottom - top >= need_h && need_w > 0 && need_h > 0) return true;
  }
  return false;
}

}  // namespace vlm::platform::window
