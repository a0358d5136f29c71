// The shape the options dialog and the colour editor share: a loop over
// presses, each handed with the control under the pointer to the dialog, the
// keys of its focus cursor, and step buttons that repeat while held.
#pragma once

#include "editor/buttons.h"
#include "editor/dialog_focus.h"
#include "editor/keys.h"
#include "platform/pc/clock.h"
#include "video/mouse.h"

namespace vlm {

inline constexpr int RepeatMs = 175;

// The step of a press: 1 for the left button alone, 10 for any other.
constexpr int StepOfButtons(int buttons) { return buttons == 1 ? 1 : 10; }

// Waits for a press and hands `act` the entry under the pointer (tested from
// entry `first` on, 0 for none) and the buttons held, until `act` answers true
// or Esc is pressed; returns whether Esc ended it. Keys move `focus`, and a
// control it presses goes to `press` with its step (1, or 10 for
// Shift+Enter), which answers true to close the dialog.
template <typename Act, typename Press>
bool RunDialogLoop(int first, Act act, DialogFocus& focus, Press press) {
  for (;;) {
    const int key = PollKey();
    if (key == EscKey) return true;
    if (key != NoKey) {
      const FocusPress pressed = focus.Take(key);
      if (pressed.id != 0 && press(pressed.id, pressed.step)) return false;
      focus.Put();
      continue;
    }
    const int buttons = MouseButtons();
    if (buttons == 0) continue;
    focus.Drop();
    if (act(ButtonAt(first), buttons)) return false;
  }
}

// Runs `step` at once and then every 175 ms while a mouse button is held
// with the pointer over entry n.
template <typename Step>
void RepeatWhileHeld(int n, Step step) {
  while (MouseButtons() != 0 && ButtonAt(n) == n) {
    step();
    platform::Delay(RepeatMs);
  }
}

}  // namespace vlm
