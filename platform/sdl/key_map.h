// Which BIOS code a key press of the window stands for. Characters are not
// here: they come from the window's text-input events, so that the keyboard
// layout and the shift state are the window system's; this table holds the
// keys that type no character.
#pragma once

#include <SDL_keycode.h>

#include <cstdint>
#include <optional>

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

}  // namespace vlm::platform::window
