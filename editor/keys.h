// Keys as the editor's screens take them: one press at a time, an extended
// key (0 and its scan code) as one number.
#pragma once

#include "platform/pc/key_table.h"

namespace vlm {

inline constexpr int NoKey = -1;
inline constexpr int ExtendedKey = 0x100;  // plus the scan code

// The number PollKey gives for a key of the key table.
constexpr int KeyCode(platform::Key key) {
  const platform::KeyRow& row = platform::RowOf(key);
  return row.code != 0 ? row.code : ExtendedKey + row.scan;
}
inline constexpr int EnterKey = KeyCode(platform::Key::Enter), EscKey = KeyCode(platform::Key::Esc);

// The next key press when one is waiting, else NoKey.
int PollKey();

// Waits for a click or any key, which ends a report on the panel; a key that
// is one of the main screen's commands (Ctrl+Q, F2, Ctrl+G ...) is left in
// the buffer for the main screen. The click's release is left to the caller.
void WaitForAnyPress();

}  // namespace vlm
