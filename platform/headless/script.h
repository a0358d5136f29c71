// Replay scripts: the mouse and keyboard of a headless run, one step a line.
//
//   move X Y                     pointer to screen pixel (X, Y)
//   down left|right, up left|right
//   click X Y [left|right]       move, button down, 50 ms, button up
//   click X Y [left|right] quick move, button down and up in the same millisecond
//                                (as a touchpad tap reaches a window)
//   key NAME                     one character, or Enter Esc Backspace Left
//                                Right Home End Del Ins F1 F2 F3 PageUp PageDown,
//                                Ctrl+Left Ctrl+Right, Ctrl+LETTER, Ctrl+Shift+LETTER
//   type TEXT                    one key per character of the rest of the line
//                                (letters beyond ASCII as the window types them)
//   wheel up|down                one notch of the mouse wheel
//   close                        the window's close button
//   wait MS                      MS ms of virtual time before the next step
//   shot FILE                    the picture as a 320 x 200 PNG
//   drop PATH                    the file or folder PATH dropped onto the window
//   droptext TEXT                the rest of the line dropped onto the window as text
//   clipboard TEXT               the rest of the line put on the clipboard
//
// A line whose first non-blank character is '#' is a comment, and so is
// anything after a blank and '#' on a step other than `type`. Blank lines are
// ignored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vlm::platform {

enum class StepKind { Move, Down, Up, Click, Key, Type, Wait, Shot, Wheel, Close, Drop, DropText, Clipboard };
enum class MouseButton { Left, Right };

// One BIOS key press: an ASCII code, or code 0 with a scan code.
struct KeyStroke {
  std::uint8_t code = 0;
  std::uint8_t scan = 0;
  std::uint8_t flags = 0;  // the shift flags held with it
  // A key of typed text carries the character it was typed for (keyboard.h).
  std::optional<std::string> character = std::nullopt;
  bool operator==(const KeyStroke& other) const {
    return code == other.code && scan == other.scan && flags == other.flags;
  }
};

struct ScriptStep {
  StepKind kind = StepKind::Wait;
  int line = 0;  // 1-based line of the script
  int x = 0, y = 0;
  MouseButton button = MouseButton::Left;
  bool quick = false;           // click: released in the millisecond of the press
  std::vector<KeyStroke> keys;  // key: one, type: one per character
  int ms = 0;                   // wait: its length; wheel: the notches, down positive
  std::string file;             // shot: the picture; drop: the path dropped; droptext, clipboard: the text
};

struct Script {
  std::vector<ScriptStep> steps;
};

struct ScriptError {
  int line = 0;
  std::string message;  // what is wrong with the step
};

struct ParsedScript {
  Script script;
  std::optional<ScriptError> error;  // the first malformed step; then `script` is incomplete
};

ParsedScript ParseScript(std::string_view text);

// Reads and parses a script file; a file that cannot be read is an error on line 0.
ParsedScript ParseScriptFile(const std::string& path);

// The key of a `key` step's NAME, if it names one.
std::optional<KeyStroke> KeyFromName(std::string_view name);

}  // namespace vlm::platform
