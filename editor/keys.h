// Keys as the editor's screens take them: one press at a time, an extended
// key (0 and its scan code) as one number.
#pragma once

namespace vlm {

inline constexpr int NoKey = -1;
inline constexpr int ExtendedKey = 0x100;  // plus the scan code
inline constexpr int EnterKey = 13, EscKey = 27;

// The next key press when one is waiting, else NoKey.
int PollKey();

}  // namespace vlm
