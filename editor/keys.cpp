/*
 * Reads the keyboard without blocking, one number per press, and builds the wait for a click or
 * key on it.
 */
#include "editor/keys.h"

#include "editor/key_bindings.h"
#include "platform/pc/keyboard.h"
#include "video/mouse.h"

namespace vlm {

int PollKey() {
  if (!platform::KeyWaiting()) return NoKey;
  const int code = platform::ReadKey();
  // A 0 followed by 59 gives 256 + 59 = 315.
  return code == 0 ? ExtendedKey + platform::ReadKey() : code;
}

void WaitForAnyPress() {
  while (MouseButtons() == 0) {
    const int key = PollKey();
    if (key == NoKey) continue;
    if (IsMainScreenCommand(key, platform::ShiftFlagsOfLastKey())) platform::UnreadKey();
    return;
  }
}

}  // namespace vlm
