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

// The window's size and place kept within the display it opens on: the
// display that holds most of it where its place is used (`placed`), else the
// first, where a centred window opens. No larger than that display (a
// settings file may ask for 16384 x 16384) but never below min_w x min_h, and
// moved (where placed) so that it lies on it whole. Unchanged when no display
// is known.
constexpr Rect KeptOnDisplay(const Rect& window, bool placed, std::span<const Rect> displays, int min_w, int min_h) {
  if (displays.empty()) return window;
  const Rect* on = &displays[0];
  long long most = 0;
  for (const Rect& d : displays) {
    if (!placed) break;
    const int left = window.x > d.x ? window.x : d.x;
    const int top = window.y > d.y ? window.y : d.y;
    const int right = window.x + window.w < d.x + d.w ? window.x + window.w : d.x + d.w;
    const int bottom = window.y + window.h < d.y + d.h ? window.y + window.h : d.y + d.h;
    const long long area = right > left && bottom > top ? 1LL * (right - left) * (bottom - top) : 0;
    if (area > most) {
      most = area;
      on = &d;
    }
  }
  auto fit = [](int value, int low, int high) { return value < low ? low : (value > high ? high : value); };
  Rect kept = window;
  kept.w = fit(window.w, min_w, on->w > min_w ? on->w : min_w);
  kept.h = fit(window.h, min_h, on->h > min_h ? on->h : min_h);
  if (placed) {
    kept.x = fit(window.x, on->x, on->x + on->w - kept.w > on->x ? on->x + on->w - kept.w : on->x);
    kept.y = fit(window.y, on->y, on->y + on->h - kept.h > on->y ? on->y + on->h - kept.h : on->y);
  }
  return kept;
}

}  // namespace vlm::platform::window
