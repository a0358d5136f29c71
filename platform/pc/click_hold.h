// How a host keeps every mouse button change in front of the program: the
// driver has no event queue, the program polls the button word, and a press
// and release that reach the host together (a touchpad tap) would otherwise
// come and go between two polls. So a host holds back the next button change
// (and everything after it) until the program has read the one before often
// enough to act on it, whatever else it reads in between.
// Header-only, so the window module uses it without linking the platform layer.
#pragma once

#include <cstdint>

#include "platform/pc/mouse_driver.h"

namespace vlm::platform {

// A change stands until the program has read the button word this often (the
// main screen reads it once for each button before it acts, and the control
// it acts on reads it again), or has read it and then waits (a held arrow
// steps, then waits for its next step). A click held as a hand holds one is
// read far more often than that, so it is never delayed.
inline constexpr int ReadsOfAChange = 3;
// A program that reads the word less often than that (it is typing a name,
// or busy) holds up the next change only for the host's `hold_ms` after the
// change. (The window lets keys past a held change; only the mouse waits.)

class ClickHold {
 public:
  explicit ClickHold(std::uint64_t hold_ms) : hold_ms_(hold_ms) {}

  // A button change was fed to the driver at `now`.
  void Changed(std::uint64_t now) {
    changed_ms_ = now;
    waited_after_read_ = false;
    active_ = true;
  }

  // The program begins a wait (Host::Delay).
  void Waited(const MouseState& mouse) {
    if (mouse.button_reads > 0) waited_after_read_ = true;
  }

  // Whether a next button change must wait at `now`.
  bool Holding(const MouseState& mouse, std::uint64_t now) {
    if (!active_ || waited_after_read_ || mouse.button_reads >= ReadsOfAChange) return false;
    return now - changed_ms_ < hold_ms_;
  }

 private:
  std::uint64_t hold_ms_;
  std::uint64_t changed_ms_ = 0;
  bool waited_after_read_ = false;
  bool active_ = false;  // no change yet
};

}  // namespace vlm::platform
