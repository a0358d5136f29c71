// Every key of the editor in one table: a row binds one or two keys to an
// action with the words the key help shows. The main screen's key handling
// (editor/event_loop.cpp), the key help (editor/key_help.cpp), the web page's
// list of the keys it takes, and the key lists of README.md, the manual page
// and the Windows README are all made from these rows.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vlm {

// Where a key means what its row says.
enum class KeyPlace : std::uint8_t {
  MainScreen,  // read by the main screen's event loop
  Window,      // taken by the window before the editor sees it
  Dialog,      // in the dialogs and panels
  Typing,      // in a text field while it takes keys
  Question,    // in a question (Quit without saving?, Replace ...?)
  Browser,     // in the web page: left to the browser, never taken by the page
};

// What a key of the main screen does; Described for the rows of the other
// places, whose screens read their keys themselves.
enum class KeyAction : std::uint8_t {
  Described,
  Probe,
  KeyHelp,
  GamePanel,
  Save,
  Load,
  Quit,
  Undo,
  Redo,
  PreviousTeam,
  NextTeam,
  CopyLink,
  PasteLink,
  NextControl,  // the focus cursor's keys (editor/focus.h)
  PreviousControl,
  Press,       // as a left click on the focused control
  PressRight,  // as a right click
  ArrowUp,
  ArrowDown,
  ArrowLeft,
  ArrowRight,
};

struct KeyChord {
  std::string_view name;   // as the help and the documents write it; empty: no key
  int code = -1;           // the number PollKey gives for it; -1: the editor never reads it
  std::uint8_t needs = 0;  // the shift flags it is typed with, beyond what its code says
  constexpr bool Empty() const { return name.empty(); }
};

struct KeyBinding {
  KeyPlace place;
  KeyAction action;
  std::array<KeyChord, 2> chords;  // the second may be empty
  std::string_view words;          // what the key help and the documents say it does
};

// The rows, place by place in the order the key help shows them.
std::span<const KeyBinding> KeyBindings();

// The main-screen row bound to a key PollKey gave, typed with `flags` held;
// of two rows with the same code the one that needs more of the flags held.
const KeyBinding* MainScreenBindingFor(int code, std::uint8_t flags);

// Whether an action is one of the focus cursor's keys.
bool IsFocusAction(KeyAction action);

// Whether a key PollKey gave is one of the main screen's commands (not the
// focus cursor's keys): a report panel that closes on it leaves it to the
// main screen, which then does its job.
bool IsMainScreenCommand(int code, std::uint8_t flags);

// "F2, Ctrl+H": a row's keys as the help and the documents write them.
std::string KeysOf(const KeyBinding& binding);

// How the help and the documents title a place ("In a dialog").
std::string_view PlaceTitle(KeyPlace place);

// Every key of the table a line, for the web page: the place's word
// ("main", "window", "dialog", "typing", "question", "browser"), the key's
// name and its row's words, split by tabs.
std::string KeyListText();

}  // namespace vlm
