/*
 * Puts fresh state in place of the old and throws away requests still waiting, so that one run
 * leaves none to the next.
 */
#include "platform/pc/machine.h"

#include "platform/pc/adapter.h"
#include "platform/pc/host.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/mouse_driver.h"
#include "platform/pc/poll.h"

namespace vlm::platform {

void ResetMachine() {
  TheAdapter() = Adapter{};
  MouseState& mouse = TheMouse();
  mouse = MouseState{};
  // A plain MouseState has all-zero masks, not the arrow.
  mouse.shape = DefaultPointerShape();
  ClearKeyBuffer();
  ResetPolling();
  TakeCloseRequest();
  while (TakeDroppedFile()) {
  }
  TakeGameReadRequest();
  SetCloseGuard(nullptr);
  SetHost(nullptr);
}

}  // namespace vlm::platform
