/*
 * Translates SDL key codes and modifier bits into BIOS key codes, BIOS shift flags and the
 * window's own commands. The three public functions are independent and keep no state; the key
 * translation tries modifier combinations first and then searches a constant table.
 */
#include "platform/sdl/key_map.h"

#include <array>

#include "platform/pc/keyboard.h"

namespace vlm::platform::window {

namespace {

// The system's keys that type no character, each as its key of the key table.
struct SystemKey {
  SDL_Keycode key;
  Key bios;
};

// The size must match the rows: a spare one would be zero-filled and match SDLK_UNKNOWN, which is
// 0.
constexpr std::array<SystemKey, 25> kKeys = {{
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_ESCAPE, Key::Esc},
    {SDLK_TAB, Key::Tab},
    {SDLK_F1, Key::F1},
    {SDLK_F2, Key::F2},
    {SDLK_F3, Key::F3},
    {SDLK_F4, Key::F4},
    {SDLK_F5, Key::F5},
    {SDLK_F6, Key::F6},
    {SDLK_F7, Key::F7},
    {SDLK_F8, Key::F8},
    {SDLK_F9, Key::F9},
    {SDLK_F10, Key::F10},
    {SDLK_HOME, Key::Home},
    {SDLK_UP, Key::Up},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_END, Key::End},
    {SDLK_DOWN, Key::Down},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_INSERT, Key::Ins},
    {SDLK_DELETE, Key::Del},
}};

BiosKey BiosKeyOf(Key key) { return BiosKey{RowOf(key).code, RowOf(key).scan}; }

}  // namespace

std::optional<BiosKey> BiosKeyForKeycode(SDL_Keycode key, std::uint16_t modifiers) {
  // With Alt too it is AltGr on many layouts, which types a character.
  const bool ctrl = (modifiers & KMOD_CTRL) != 0 && (modifiers & (KMOD_ALT | KMOD_MODE)) == 0;
  // SDLK_a to SDLK_z equal the lowercase ASCII letters, so the cast loses nothing.
  if (ctrl && key >= SDLK_a && key <= SDLK_z) return BiosKey{ControlCode(static_cast<char>(key)), 0};
  // Left, Right and Tab are also in kKeys, so their modified forms must be tested before the
  // search, which ignores modifiers.
  if (ctrl && key == SDLK_LEFT) return BiosKeyOf(Key::CtrlLeft);
  if (ctrl && key == SDLK_RIGHT) return BiosKeyOf(Key::CtrlRight);
  if (key == SDLK_TAB && (modifiers & KMOD_SHIFT) != 0) return BiosKeyOf(Key::ShiftTab);
  for (const SystemKey& row : kKeys) {
    if (row.key == key) return BiosKeyOf(row.bios);
  }
  return std::nullopt;
}

std::uint8_t ShiftFlagsFor(std::uint16_t modifiers) {
  std::uint8_t flags = 0;
  if ((modifiers & KMOD_SHIFT) != 0) flags |= shift::Shift;
  if ((modifiers & KMOD_CTRL) != 0) flags |= shift::Ctrl;
  if ((modifiers & KMOD_ALT) != 0) flags |= shift::Alt;
  return flags;
}

// BiosKeyForKeycode still yields Enter for Alt+Enter, so a caller has to ask here first to keep
// that press from the program.
WindowCommand WindowCommandFor(SDL_Keycode key, std::uint16_t modifiers) {
  if (key == SDLK_F11) return WindowCommand::ToggleFullscreen;
  if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (modifiers & KMOD_ALT) != 0) {
    return WindowCommand::ToggleFullscreen;
  }
  if (key == SDLK_F12) return WindowCommand::Screenshot;
  return WindowCommand::None;
}

}  // namespace vlm::platform::window
