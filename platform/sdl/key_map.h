// Which BIOS code a key press of the window stands for. Characters are not
// here: they come from the window's text-input events, so that the keyboard
// layout and the shift state are the window system's; this table holds the
// keys that type no character.
#pragma once

#include <SDL_keycode.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/pc/transliteration.h"

namespace vlm::platform::window {

struct BiosKey {
  std::uint8_t code = 0;  // the ASCII code, or 0 for an extended key
  std::uint8_t scan = 0;  // the scan code of an extended key
  bool operator==(const BiosKey&) const = default;
};

// The BIOS code of a key that types no character, or of Ctrl with a letter
// (its control code) or with Left or Right (their own scan codes); none for
// character keys and for keys the BIOS does not report.
std::optional<BiosKey> BiosKeyForKeycode(SDL_Keycode key, std::uint16_t modifiers = 0);

// The BIOS shift flags of the window's modifier state.
std::uint8_t ShiftFlagsFor(std::uint16_t modifiers);

// The window's own keys, never passed to the program.
enum class WindowCommand { None, ToggleFullscreen, Screenshot };
WindowCommand WindowCommandFor(SDL_Keycode key, std::uint16_t modifiers);

// The BIOS codes of typed text (UTF-8), one per character. The font has glyphs
// for printable ASCII only, so a letter beyond it is typed as its closest
// ASCII letters (e for \u00e9, ss for \u00df) and other characters are dropped.
template <typename Push>
void ForEachTypedCharacter(std::string_view utf8, Push push) {
  for (char c : AsciiOf(utf8)) push(static_cast<std::uint8_t>(c));
}

}  // namespace vlm::platform::window
