// The emulated BIOS keyboard buffer: 16 key codes. Characters arrive as their
// ASCII code, Enter 13, Backspace 8, Esc 27; extended keys as 0 followed by the
// scan code (the codes of every key that types no character: key_table.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc/key_table.h"

namespace vlm::platform {

// Ctrl with a letter types the letter's control code, 1 for A to 26 for Z.
constexpr std::uint8_t ControlCode(char letter) { return static_cast<std::uint8_t>(letter & 0x1F); }

inline constexpr int KeyBufferSize = 16;

// The program's side. Both pump the host's events first; ReadKey waits for a key.
bool KeyWaiting();
std::uint8_t ReadKey();

// The host's side: one key press, one code or an extended pair; dropped when
// the buffer has no room for it.
void PushKey(std::uint8_t code);
void PushExtendedKey(std::uint8_t scan_code);
void ClearKeyBuffer();

// Typed text (UTF-8: the window's text input, a script's `type`) is one key
// per character as the font shows it: printable ASCII as itself, a letter
// beyond it as its closest ASCII letters (e for e acute, "ss" for sharp s),
// a character without any as KeyBeyondFont, which no editor field takes.
// Each of these keys carries the character it came from, so that a field
// that keeps text exactly (a path) takes the character whole instead.
inline constexpr std::uint8_t KeyBeyondFont = 0xFF;
struct TypedKey {
  std::uint8_t code = 0;
  std::string character;  // the UTF-8 of the character; empty on its later keys
};
std::vector<TypedKey> TypedKeysOf(std::string_view utf8);
void PushTypedKey(const TypedKey& key);
void PushTypedText(std::string_view utf8);
// For the key the last ReadKey took: the UTF-8 of the character it was typed
// for, "" for a later key of a character typed as several, or nothing for a
// key that came as a key (Enter, a BIOS code of a key table, a key step).
std::optional<std::string> TypedCharacterOfLastKey();
// The shift flags held now; every key pushed from here on carries them.
void SetShiftFlags(std::uint8_t flags);
// The shift flags of the key press the last ReadKey took from the buffer (Ctrl+Z
// and Ctrl+Shift+Z type the same code; the flags tell them apart).
std::uint8_t ShiftFlagsOfLastKey();

// Puts the press ReadKey took last (both halves of an extended key, with its
// shift flags) back at the front of the buffer: a panel that closed on a key
// leaves it for the screen below. Nothing while half a pair is unread or the
// buffer is full.
void UnreadKey();

// Number of key presses waiting in the buffer (an extended pair counts once).
int KeysInBuffer();

}  // namespace vlm::platform
