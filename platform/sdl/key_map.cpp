/*
 * Sorts key presses into window commands, BIOS codes and shift flags. The three functions keep no
 * state and don't consult each other. Alt+Enter is a window command, yet the BIOS lookup ignores
 * Alt and gives 13 for it, so a caller has to ask for the command first.
 */
#include "platform/sdl/key_map.h"

#include <array>

#include "platform/pc/keyboard.h"

namespace vlm::platform::window {

namespace {

struct KeyRow {
  SDL_Keycode key;
  BiosKey bios;
};

// BIOS codes of the keys that type no character: ASCII control codes, or 0
// followed by the key's scan code.
constexpr std::array<KeyRow, 25> kKeys = {{
    {SDLK_RETURN, {13, 0}}, {SDLK_KP_ENTER, {13, 0}}, {SDLK_BACKSPACE, {8, 0}}, {SDLK_ESCAPE, {27, 0}},
    {SDLK_TAB, {9, 0}},     {SDLK_F1, {0, 59}},       {SDLK_F2, {0, 60}},       {SDLK_F3, {0, 61}},
    {SDLK_F4, {0, 62}},     {SDLK_F5, {0, 63}},       {SDLK_F6, {0, 64}},       {SDLK_F7, {0, 65}},
    {SDLK_F8, {0, 66}},     {SDLK_F9, {0, 67}},       {SDLK_F10, {0, 68}},      {SDLK_HOME, {0, 71}},
    {SDLK_UP, {0, 72}},     {SDLK_PAGEUP, {0, 73}},   {SDLK_LEFT, {0, 75}},     {SDLK_RIGHT, {0, 77}},
    {SDLK_END, {0, 79}},    {SDLK_DOWN, {0, 80}},     {SDLK_PAGEDOWN, {0, 81}}, {SDLK_INSERT, {0, 82}},
    {SDLK_DELETE, {0, 83}},
}};

}  // namespace

std::optional<BiosKey> BiosKeyForKeycode(SDL_Keycode key, std::uint16_t modifiers) {
  // With Alt too it is AltGr on many layouts, which types a character.
  const bool ctrl = (modifiers & KMOD_CTRL) != 0 && (modifiers & (KMOD_ALT | KMOD_MODE)) == 0;
  // SDL's letter keycodes are the lower-case ASCII values, so the range test and the cast to char
  // hold with Shift down too.
  if (ctrl && key >= SDLK_a && key <= SDLK_z) return BiosKey{ControlCode(static_cast<char>(key)), 0};
  // Must come before the table, whose row for Left would give the plain scan code 75. Other table
  // keys ignore Ctrl: Ctrl+F1 is still {0, 59}.
  if (ctrl && key == SDLK_LEFT) return BiosKey{0, scan::CtrlLeft};
  if (ctrl && key == SDLK_RIGHT) return BiosKey{0, scan::CtrlRight};
  for (const KeyRow& row : kKeys) {
    if (row.key == key) return row.bios;
  }
  return std::nullopt;
}

std::uint8_t ShiftFlagsFor(std::uint16_t modifiers) {
  std::uint8_t flags = 0;
  // Each mask covers the left and the right key, so either one sets the flag.
  if ((modifiers & KMOD_SHIFT) != 0) flags |= shift::Shift;
  if ((modifiers & KMOD_CTRL) != 0) flags |= shift::Ctrl;
  if ((modifiers & KMOD_ALT) != 0) flags |= shift::Alt;
  return flags;
}

WindowCommand WindowCommandFor(SDL_Keycode key, std::uint16_t modifiers) {
  if (key == SDLK_F11) return WindowCommand::ToggleFullscreen;
  // Enter without Alt falls through to None and stays an ordinary key.
  if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (modifiers & KMOD_ALT) != 0) {
    return WindowCommand::ToggleFullscreen;
  }
  if (key == SDLK_F12) return WindowCommand::Screenshot;
  return WindowCommand::None;
}

}  // namespace vlm::platform::window
