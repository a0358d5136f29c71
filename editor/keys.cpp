/*
 * Gives a waiting key as one number, joining an extended key's two reads.
 */
#include "editor/keys.h"

#include "platform/pc/keyboard.h"

namespace vlm {

int PollKey() {
  if (!platform::KeyWaiting()) return NoKey;
  const int code = platform::ReadKey();
  return code == 0 ? ExtendedKey + platform::ReadKey() : code;
}

}  // namespace vlm
