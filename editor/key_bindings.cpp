/*
 * Holds the key table as compile-time data and answers from it. The main screen's lookup turns a
 * key code and its held flags into a row, and the command test builds on that lookup, leaving out
 * the focus keys. The remaining functions turn rows into text for the key help and the web page.
 * Rows of places other than the main screen are there for that text alone and never match a
 * lookup.
 */
#include "editor/key_bindings.h"

#include <bit>

#include "editor/keys.h"
#include "platform/pc/keyboard.h"

namespace vlm {

namespace {

using platform::ControlCode;
using platform::Key;
namespace shift = platform::shift;

// The flags of the key's platform row become the chord's needs, so a lookup matches only when they
// are all held, not on the code alone. KeyCode and RowOf must work at compile time, since
// kBindings is constexpr.
constexpr KeyChord Named(Key key, std::string_view name) { return {name, KeyCode(key), platform::RowOf(key).flags}; }
// Ctrl with a letter types its control code whatever flags came with it; Ctrl+H
// needs Ctrl held, as Backspace types the same code.
constexpr KeyChord Ctrl(char letter, std::string_view name, std::uint8_t needs = 0) {
  return {name, ControlCode(letter), needs};
}
// A key the editor never reads: the window's, a gesture's or the browser's.
constexpr KeyChord Told(std::string_view name) { return {name}; }
// Fills the second slot of a row with one key. Its name is empty, which is what Empty() tests, so
// loops over the chords must skip it.
constexpr KeyChord None{};

using A = KeyAction;
using P = KeyPlace;

// clang-format off
constexpr std::array kBindings = {
  KeyBinding{P::MainScreen, A::Probe,        {Named(Key::F1, "F1"), None},                         "the probe"},
  KeyBinding{P::MainScreen, A::KeyHelp,      {Named(Key::F2, "F2"), Ctrl('H', "Ctrl+H", shift::Ctrl)},          "these keys"},
  KeyBinding{P::MainScreen, A::GamePanel,    {Named(Key::F3, "F3"), Ctrl('G', "Ctrl+G")},           "Game panel"},
  KeyBinding{P::MainScreen, A::Save,         {Ctrl('S', "Ctrl+S"), None},                           "Save"},
  KeyBinding{P::MainScreen, A::Load,         {Ctrl('O', "Ctrl+O"), None},                           "Load"},
  KeyBinding{P::MainScreen, A::Quit,         {Ctrl('Q', "Ctrl+Q"), None},                           "Quit"},
  KeyBinding{P::MainScreen, A::Undo,         {Ctrl('Z', "Ctrl+Z"), None},                           "undo"},
  KeyBinding{P::MainScreen, A::Redo,         {Ctrl('Y', "Ctrl+Y"), Ctrl('Z', "Ctrl+Shift+Z", shift::Shift)}, "redo"},
  KeyBinding{P::MainScreen, A::PreviousTeam, {Named(Key::PageUp, "PageUp"), Named(Key::CtrlLeft, "Ctrl+Left")},    "team <<"},
  KeyBinding{P::MainScreen, A::NextTeam,     {Named(Key::PageDown, "PageDown"), Named(Key::CtrlRight, "Ctrl+Right")}, "team >>"},
  KeyBinding{P::MainScreen, A::NextControl,  {Named(Key::Tab, "Tab"), None},                       "next one"},
  KeyBinding{P::MainScreen, A::PreviousControl, {Named(Key::ShiftTab, "Shift+Tab"), None},          "back one"},
  KeyBinding{P::MainScreen, A::Press,        {Named(Key::Enter, "Enter"), KeyChord{"Space", ' '}}, "clicks"},
  KeyBinding{P::MainScreen, A::PressRight,   {Named(Key::ShiftEnter, "Shift+Enter"), None},        "right btn"},
  KeyBinding{P::MainScreen, A::ArrowUp,      {Named(Key::Up, "Up"), None},                         "more, up"},
  KeyBinding{P::MainScreen, A::ArrowDown,    {Named(Key::Down, "Down"), None},                     "less, down"},
  KeyBinding{P::MainScreen, A::ArrowLeft,    {Named(Key::Left, "Left"), None},                     "less, left"},
  KeyBinding{P::MainScreen, A::ArrowRight,   {Named(Key::Right, "Right"), None},                   "more, right"},
  KeyBinding{P::MainScreen, A::CopyLink,     {Ctrl('L', "Ctrl+L"), None},                           "copy link"},
  KeyBinding{P::MainScreen, A::PasteLink,    {Ctrl('V', "Ctrl+V"), None},                           "open link"},
  KeyBinding{P::Window,     A::Described,    {Told("F11"), Told("Alt+Enter")},                     "full screen"},
  KeyBinding{P::Window,     A::Described,    {Told("F12"), None},                                  "screenshot"},
  KeyBinding{P::Dialog,     A::Described,    {Named(Key::Esc, "Esc"), None},                       "Cancel"},
  KeyBinding{P::Dialog,     A::Described,    {Named(Key::Enter, "Enter"), None},                   "OK"},
  KeyBinding{P::Dialog,     A::Described,    {Named(Key::PageUp, "PageUp"), Named(Key::PageDown, "PageDown")}, "list pages"},
  KeyBinding{P::Dialog,     A::Described,    {Told("Wheel"), None},                                "list pages"},
  KeyBinding{P::Dialog,     A::Described,    {Named(Key::Tab, "Tab"), Named(Key::ShiftTab, "Shift+Tab")}, "next, back"},
  KeyBinding{P::Dialog,     A::Described,    {KeyChord{"Space", ' '}, None},                       "press it"},
  KeyBinding{P::Dialog,     A::Described,    {Named(Key::ShiftEnter, "Shift+Enter"), None},        "by 10"},
  KeyBinding{P::Dialog,     A::Described,    {Told("Any key"), None},                              "ends report"},
  KeyBinding{P::Typing,     A::Described,    {Named(Key::Backspace, "Backspace"), None},           "erase left"},
  KeyBinding{P::Typing,     A::Described,    {Named(Key::Del, "Del"), None},                       "erase"},
  KeyBinding{P::Typing,     A::Described,    {Named(Key::Left, "Left"), Named(Key::Right, "Right")}, "move"},
  KeyBinding{P::Typing,     A::Described,    {Named(Key::Home, "Home"), Named(Key::End, "End")},   "to an end"},
  KeyBinding{P::Typing,     A::Described,    {Named(Key::Ins, "Ins"), None},                       "as it was"},
  KeyBinding{P::Typing,     A::Described,    {Named(Key::Esc, "Esc"), None},                       "clear"},
  KeyBinding{P::Typing,     A::Described,    {Named(Key::Enter, "Enter"), None},                   "done"},
  KeyBinding{P::Question,   A::Described,    {Named(Key::Enter, "Enter"), None},                   "OK"},
  KeyBinding{P::Question,   A::Described,    {Named(Key::Esc, "Esc"), None},                       "Cancel"},
  KeyBinding{P::Question,   A::Described,    {Ctrl('S', "Ctrl+S"), KeyChord{"S", 'S'}},            "Save"},
  KeyBinding{P::Question,   A::Described,    {KeyChord{"O", 'O'}, KeyChord{"C", 'C'}},             "OK, Cancel"},
  KeyBinding{P::Browser,    A::Described,    {Told("F5"), Told("Ctrl+R")},                         "reload"},
  KeyBinding{P::Browser,    A::Described,    {Told("Ctrl+F"), None},                               "find"},
  KeyBinding{P::Browser,    A::Described,    {Told("Ctrl+W"), None},                               "close the tab"},
  KeyBinding{P::Browser,    A::Described,    {Told("Ctrl+T"), None},                               "a new tab"},
  KeyBinding{P::Browser,    A::Described,    {Told("Ctrl+L"), None},                               "address bar"},
  KeyBinding{P::Browser,    A::Described,    {Told("Ctrl+plus"), Told("Ctrl+minus")},              "zoom"},
  KeyBinding{P::Browser,    A::Described,    {Told("Ctrl+0"), None},                               "zoom back"},
  KeyBinding{P::Browser,    A::Described,    {Told("Cmd+any key"), None},                          "the browser's"},
};
// clang-format on

}  // namespace

// The span views a constexpr array at namespace scope, so it stays valid for the whole run. The
// order of rows matters to callers: the key help starts a new title wherever the place changes
// from one row to the next, so the rows of one place must stay together.
std::span<const KeyBinding> KeyBindings() { return kBindings; }

// Goes through all main-screen chords and keeps the best match, or returns null when none fits.
// For the code of Ctrl+Z with Shift held, the undo row matches first with 0 needed flags, then the
// redo row matches with 1 and replaces it. Without Shift the redo chord fails the flags test and
// undo stays.
const KeyBinding* MainScreenBindingFor(int code, std::uint8_t flags) {
  const KeyBinding* best = nullptr;
  // Starts below zero so that a chord needing no flags, which counts 0, still beats having no
  // match.
  int best_flags = -1;
  for (const KeyBinding& binding : kBindings) {
    if (binding.place != KeyPlace::MainScreen) continue;
    for (const KeyChord& chord : binding.chords) {
      // An empty chord has code -1 and needs no flags, so without the first test a code of -1
      // would match it.
      if (chord.Empty() || chord.code != code) continue;
      // Every needed flag must be held, but extra ones do no harm: the Save chord needs none, so
      // its code matches with or without Shift.
      if ((flags & chord.needs) != chord.needs) continue;
      const int held = std::popcount(static_cast<unsigned>(chord.needs));
      // Strictly greater, so of two chords needing equally many flags the earlier row in the table
      // wins.
      if (held > best_flags) {
        best = &binding;
        best_flags = held;
      }
    }
  }
  return best;
}

// A new focus key must be added here too, or IsMainScreenCommand would count it as a command and a
// report panel would close on it.
bool IsFocusAction(KeyAction action) {
  return action == KeyAction::NextControl || action == KeyAction::PreviousControl || action == KeyAction::Press ||
         action == KeyAction::PressRight || action == KeyAction::ArrowUp || action == KeyAction::ArrowDown ||
         action == KeyAction::ArrowLeft || action == KeyAction::ArrowRight;
}

// An unbound key finds no row and gives false, so the null test has to come first. Ctrl+S gives
// true, while Tab finds a row but gives false as a focus key.
bool IsMainScreenCommand(int code, std::uint8_t flags) {
  const KeyBinding* binding = MainScreenBindingFor(code, flags);
  return binding != nullptr && binding->action != KeyAction::Described && !IsFocusAction(binding->action);
}

// Relies on each row filling its first chord; only the second is tested. The Save row gives
// "Ctrl+S", the redo row "Ctrl+Y, Ctrl+Shift+Z".
std::string KeysOf(const KeyBinding& binding) {
  std::string keys(binding.chords[0].name);
  if (!binding.chords[1].Empty()) keys.append(", ").append(binding.chords[1].name);
  return keys;
}

std::string_view PlaceTitle(KeyPlace place) {
  switch (place) {
    case KeyPlace::MainScreen:
      return "On the main screen";
    case KeyPlace::Window:
      return "In the window";
    case KeyPlace::Dialog:
      return "In a dialog";
    case KeyPlace::Typing:
      return "Typing";
    case KeyPlace::Question:
      return "In a question";
    case KeyPlace::Browser:
      return "In the web page, the browser's";
  }
  // Reached only by a value outside the enum, as each place returns from its own case.
  return "";
}

std::string KeyListText() {
  // Indexed by the number of the KeyPlace value, so the words must keep the enum's order:
  // MainScreen is 0 and gives "main", Browser is 5 and gives "browser". A place added to the enum
  // needs a word here, or the index runs past the array.
  constexpr std::array<std::string_view, 6> kWords = {"main", "window", "dialog", "typing", "question", "browser"};
  std::string text;
  for (const KeyBinding& binding : kBindings) {
    // A row with two keys gives two lines with the same words: the Game panel's row becomes one
    // line for F3 and one for Ctrl+G. Tabs and line ends split the fields and lines, so names and
    // words in the table must contain neither.
    for (const KeyChord& chord : binding.chords) {
      if (chord.Empty()) continue;
      text.append(kWords[static_cast<std::size_t>(binding.place)]).append("\t").append(chord.name);
      text.append("\t").append(binding.words).append("\n");
    }
  }
  return text;
}

}  // namespace vlm
