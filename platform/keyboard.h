// The emulated BIOS keyboard buffer: 16 key codes. Characters arrive as their
// ASCII code, Enter 13, Backspace 8, Esc 27; extended keys as 0 followed by the
// scan code.
#pragma once

#include <cstdint>

namespace vlm::platform {

namespace scan {
inline constexpr std::uint8_t F1 = 59, Home = 71, Left = 75, Right = 77, End = 79, Ins = 82, Del = 83;
}

inline constexpr int KeyBufferSize = 16;

// The program's side. Both pump the host's events first; ReadKey waits for a key.
bool KeyWaiting();
std::uint8_t ReadKey();

// The host's side: one key press, one code or an extended pair; dropped when
// the buffer has no room for it.
void PushKey(std::uint8_t code);
void PushExtendedKey(std::uint8_t scan_code);
void ClearKeyBuffer();

// Number of key presses waiting in the buffer (an extended pair counts once).
int KeysInBuffer();

}  // namespace vlm::platform
