/*
 * Compares the input state before and after Host::Poll and hands the result to the next poll, so
 * that a host may block once a poll has changed nothing.
 */
#include "platform/pc/poll.h"

#include <cstdint>

#include "platform/pc/host.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/mouse_driver.h"

namespace vlm::platform {

namespace {

// What a poll can bring: pointer movement, buttons and keys.
struct InputSnapshot {
  int x = 0, y = 0;
  std::uint16_t buttons = 0;
  int keys = 0;
  int wheel = 0;
  bool operator==(const InputSnapshot&) const = default;
};

InputSnapshot TakeSnapshot() {
  const MouseState& mouse = TheMouse();
  return {mouse.x, mouse.y, mouse.buttons, KeysInBuffer(), mouse.wheel};
}

bool previous_poll_found_nothing = false;

}  // namespace

void PumpHost() {
  Host* host = CurrentHost();
  if (host == nullptr) return;
  const InputSnapshot before = TakeSnapshot();
  host->Poll(previous_poll_found_nothing);
  previous_poll_found_nothing = TakeSnapshot() == before;
  // Checked after the poll, since the poll itself may have brought the close request.
  EndIfCloseRequested();
}

void ResetPolling() { previous_poll_found_nothing = false; }

}  // namespace vlm::platform
