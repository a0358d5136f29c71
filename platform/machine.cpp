#include "platform/machine.h"

#include "platform/adapter.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"

namespace vlm::platform {

void ResetMachine() {
  TheAdapter() = Adapter{};
  MouseState& mouse = TheMouse();
  mouse = MouseState{};
  mouse.shape = DefaultPointerShape();
  ClearKeyBuffer();
  SetHost(nullptr);
}

}  // namespace vlm::platform
