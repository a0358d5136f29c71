// The one table of the keys that type no character: the window reads it for
// which code a key of the system types, the replay scripts for the names of
// keys, and the editor for what its keys are. A new key is one more row here
// (and one more line in platform/sdl/key_map.cpp for the system's key that
// types it).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vlm::platform {

// clang-format off
enum class Key : std::uint8_t {
  Enter, Esc, Backspace, Tab,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10,
  Home, Up, PageUp, Left, Right, End, Down, PageDown, Ins, Del,
  CtrlLeft, CtrlRight, ShiftTab, ShiftEnter,
};
// clang-format on

struct KeyRow {
  Key key;
  std::string_view name;   // as replay scripts write it
  std::uint8_t code;       // the ASCII control code, or 0 for an extended key
  std::uint8_t scan;       // an extended key's scan code
  std::uint8_t flags = 0;  // the shift flags it is typed with
};

// The BIOS shift flags (as at 0040:0017) a key was pressed with.
namespace shift {
inline constexpr std::uint8_t Shift = 0x02, Ctrl = 0x04, Alt = 0x08;
}

// clang-format off
inline constexpr std::array<KeyRow, 28> KeyTable = {{
  // key              name          code scan
  {Key::Enter,        "Enter",       13,   0},
  {Key::Esc,          "Esc",         27,   0},
  {Key::Backspace,    "Backspace",    8,   0},
  {Key::Tab,          "Tab",          9,   0},
  {Key::F1,           "F1",           0,  59},
  {Key::F2,           "F2",           0,  60},
  {Key::F3,           "F3",           0,  61},
  {Key::F4,           "F4",           0,  62},
  {Key::F5,           "F5",           0,  63},
  {Key::F6,           "F6",           0,  64},
  {Key::F7,           "F7",           0,  65},
  {Key::F8,           "F8",           0,  66},
  {Key::F9,           "F9",           0,  67},
  {Key::F10,          "F10",          0,  68},
  {Key::Home,         "Home",         0,  71},
  {Key::Up,           "Up",           0,  72},
  {Key::PageUp,       "PageUp",       0,  73},
  {Key::Left,         "Left",         0,  75},
  {Key::Right,        "Right",        0,  77},
  {Key::End,          "End",          0,  79},
  {Key::Down,         "Down",         0,  80},
  {Key::PageDown,     "PageDown",     0,  81},
  {Key::Ins,          "Ins",          0,  82},
  {Key::Del,          "Del",          0,  83},
  {Key::CtrlLeft,     "Ctrl+Left",    0, 115, shift::Ctrl},
  {Key::CtrlRight,    "Ctrl+Right",   0, 116, shift::Ctrl},
  {Key::ShiftTab,     "Shift+Tab",    0,  15, shift::Shift},
  {Key::ShiftEnter,   "Shift+Enter", 13,   0, shift::Shift},
}};
// clang-format on

constexpr bool KeyTableInOrder() {
  for (std::size_t i = 0; i < KeyTable.size(); ++i) {
    if (static_cast<std::size_t>(KeyTable[i].key) != i) return false;
  }
  return true;
}
static_assert(KeyTableInOrder(), "KeyTable has one row per Key, in the order of the enum");

constexpr const KeyRow& RowOf(Key key) { return KeyTable[static_cast<std::size_t>(key)]; }
constexpr std::uint8_t ScanOf(Key key) { return RowOf(key).scan; }

// The key a replay script names (names are exact, letter case included).
constexpr std::optional<Key> KeyNamed(std::string_view name) {
  for (const KeyRow& row : KeyTable) {
    if (row.name == name) return row.key;
  }
  return std::nullopt;
}

}  // namespace vlm::platform
