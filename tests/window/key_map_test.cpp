// Which window keys become which BIOS codes, which are the window's own, and
// how typed text becomes characters.
#include "platform/sdl/key_map.h"

#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include <vector>

namespace vlm::platform::window {
namespace {

struct KeyCase {
  SDL_Keycode key;
  std::optional<BiosKey> bios;
};

const KeyCase kKeys[] = {
    {SDLK_RETURN, BiosKey{13, 0}},
    {SDLK_KP_ENTER, BiosKey{13, 0}},
    {SDLK_BACKSPACE, BiosKey{8, 0}},
    {SDLK_ESCAPE, BiosKey{27, 0}},
    {SDLK_TAB, BiosKey{9, 0}},
    {SDLK_F1, BiosKey{0, 59}},
    {SDLK_F10, BiosKey{0, 68}},
    {SDLK_HOME, BiosKey{0, 71}},
    {SDLK_UP, BiosKey{0, 72}},
    {SDLK_PAGEUP, BiosKey{0, 73}},
    {SDLK_LEFT, BiosKey{0, 75}},
    {SDLK_RIGHT, BiosKey{0, 77}},
    {SDLK_END, BiosKey{0, 79}},
    {SDLK_DOWN, BiosKey{0, 80}},
    {SDLK_PAGEDOWN, BiosKey{0, 81}},
    {SDLK_INSERT, BiosKey{0, 82}},
    {SDLK_DELETE, BiosKey{0, 83}},
    // Keys that type a character come from text input only, never also from here.
    {SDLK_a, std::nullopt},
    {SDLK_1, std::nullopt},
    {SDLK_SPACE, std::nullopt},
    {SDLK_KP_5, std::nullopt},
    {SDLK_LSHIFT, std::nullopt},
    // The window's own keys are not the program's.
    {SDLK_F11, std::nullopt},
    {SDLK_F12, std::nullopt},
};

TEST(KeyMap, KeysThatTypeNoCharacterHaveTheirBiosCodes) {
  for (const KeyCase& c : kKeys) {
    SCOPED_TRACE(SDL_GetKeyName(c.key));
    EXPECT_EQ(BiosKeyForKeycode(c.key), c.bios);
  }
}

struct ControlCase {
  SDL_Keycode key;
  std::uint16_t modifiers;
  std::optional<BiosKey> bios;
};

const ControlCase kControlKeys[] = {
    {SDLK_z, KMOD_LCTRL, BiosKey{26, 0}},
    {SDLK_z, KMOD_RCTRL | KMOD_LSHIFT, BiosKey{26, 0}},  // told apart by the shift flags
    {SDLK_y, KMOD_LCTRL, BiosKey{25, 0}},
    {SDLK_q, KMOD_LCTRL, BiosKey{17, 0}},
    {SDLK_s, KMOD_LCTRL, BiosKey{19, 0}},
    {SDLK_o, KMOD_LCTRL, BiosKey{15, 0}},
    {SDLK_LEFT, KMOD_LCTRL, BiosKey{0, 115}},
    {SDLK_RIGHT, KMOD_RCTRL, BiosKey{0, 116}},
    {SDLK_LEFT, KMOD_NONE, BiosKey{0, 75}},
    {SDLK_TAB, KMOD_LSHIFT, BiosKey{0, 15}},         // Shift+Tab, as the BIOS gives it
    {SDLK_RETURN, KMOD_RSHIFT, BiosKey{13, 0}},      // Shift+Enter: Enter and the shift flags
    {SDLK_z, KMOD_NONE, std::nullopt},               // typed text
    {SDLK_z, KMOD_LCTRL | KMOD_RALT, std::nullopt},  // AltGr types a character
    {SDLK_1, KMOD_LCTRL, std::nullopt},
};

TEST(KeyMap, CtrlWithALetterOrAnArrowHasItsBiosCode) {
  for (const ControlCase& c : kControlKeys) {
    SCOPED_TRACE(testing::Message() << SDL_GetKeyName(c.key) << " modifiers " << c.modifiers);
    EXPECT_EQ(BiosKeyForKeycode(c.key, c.modifiers), c.bios);
  }
  EXPECT_EQ(ShiftFlagsFor(KMOD_LCTRL | KMOD_RSHIFT), 0x06);
  EXPECT_EQ(ShiftFlagsFor(KMOD_LALT), 0x08);
  EXPECT_EQ(ShiftFlagsFor(KMOD_NONE), 0);
}

struct CommandCase {
  SDL_Keycode key;
  std::uint16_t modifiers;
  WindowCommand command;
};

constexpr CommandCase kCommands[] = {
    {SDLK_F11, KMOD_NONE, WindowCommand::ToggleFullscreen},
    {SDLK_RETURN, KMOD_LALT, WindowCommand::ToggleFullscreen},
    {SDLK_RETURN, KMOD_RALT, WindowCommand::ToggleFullscreen},
    {SDLK_KP_ENTER, KMOD_LALT, WindowCommand::ToggleFullscreen},
    {SDLK_RETURN, KMOD_NONE, WindowCommand::None},
    {SDLK_RETURN, KMOD_LCTRL, WindowCommand::None},
    {SDLK_F12, KMOD_NONE, WindowCommand::Screenshot},
    {SDLK_F1, KMOD_LALT, WindowCommand::None},
};

TEST(KeyMap, WindowKeysAreRecognised) {
  for (const CommandCase& c : kCommands) {
    SCOPED_TRACE(testing::Message() << SDL_GetKeyName(c.key) << " modifiers " << c.modifiers);
    EXPECT_EQ(WindowCommandFor(c.key, c.modifiers), c.command);
  }
}

}  // namespace
}  // namespace vlm::platform::window
