/*
 * Puts the shared emulated machine back to its starting state, down to pending requests and the
 * host pointer.
 */
#include "platform/machine.h"

#include "platform/adapter.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/poll.h"

namespace vlm::platform {

void ResetMachine() {
  TheAdapter() = Adapter{};
  MouseState& mouse = TheMouse();
  mouse = MouseState{};
  mouse.shape = DefaultPointerShape();
  ClearKeyBuffer();
  ResetPolling();
  TakeCloseRequest();
  // One call takes one file, so this loops until none is left.
  while (TakeDroppedFile()) {
  }
  SetCloseGuard(nullptr);
  SetHost(nullptr);
}

}  // namespace vlm::platform
