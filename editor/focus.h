// The main screen's focus cursor: Tab and Shift+Tab move it over the screen's
// controls in reading order, the arrows within a control (the palette's
// colours, the parts of the car, the suit and a helmet). It is drawn only once
// a key has moved it, so that the screen stays exactly as it is for the mouse,
// and it goes at the next click.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "editor/key_bindings.h"

namespace vlm {

enum class FocusStop : std::uint8_t {
  Palette,
  TeamName,
  EngineName,
  Horsepower,
  Car,
  Suit,
  Save,
  Load,
  Options,
  Quit,
  PreviousTeam,
  NextTeam,
  DriverName,
  CarSwitch,
  Helmet,
  FirstRating,
  SecondRating,
  Photo,
};

struct FocusPlace {
  FocusStop stop;
  int slot = 0;  // the driver slot (1 or 2) of a driver's control, else 0
  bool operator==(const FocusPlace&) const = default;
};

// clang-format off
inline constexpr std::array<FocusPlace, 24> MainScreenFocusOrder = {{
  {FocusStop::Palette}, {FocusStop::TeamName}, {FocusStop::EngineName}, {FocusStop::Horsepower},
  {FocusStop::Car}, {FocusStop::Suit}, {FocusStop::Save}, {FocusStop::Load}, {FocusStop::Options},
  {FocusStop::Quit}, {FocusStop::PreviousTeam}, {FocusStop::NextTeam},
  {FocusStop::DriverName, 1}, {FocusStop::CarSwitch, 1}, {FocusStop::Helmet, 1},
  {FocusStop::FirstRating, 1}, {FocusStop::SecondRating, 1}, {FocusStop::Photo, 1},
  {FocusStop::DriverName, 2}, {FocusStop::CarSwitch, 2}, {FocusStop::Helmet, 2},
  {FocusStop::FirstRating, 2}, {FocusStop::SecondRating, 2}, {FocusStop::Photo, 2},
}};
// clang-format on

// Whether the cursor is shown, and where.
bool FocusShown();
FocusPlace FocusedPlace();
// The slot (of the slot map) of the focused part of the car, the suit or a helmet.
int FocusedPart();

// Tab (+1) and Shift+Tab (-1): the next or previous control, from the last to
// the first; a helmet whose car is off is passed over. The first shows the
// cursor on the palette.
void MoveFocus(int direction);
// An arrow within the focused control: the palette's colour (dx by one, dy by
// a row), the next or previous part of a picture. False where the control has
// no places within.
bool MoveWithinFocus(int dx, int dy);
// The first key that shows the cursor, where it was last (the palette at first).
void ShowFocus();
// A click: the cursor goes, and the next key starts it afresh.
void DropFocus();
// The main screen drawn anew at the editor's start: no cursor, nothing kept.
void ForgetFocus();

// The cursor's frame taken off the screen before anything draws there, and
// drawn again afterwards (both do nothing while the cursor is not shown).
void LiftFocusFrame();
void PutFocusFrame();

// What a key of the cursor does (editor/focus_keys.cpp): Tab and Shift+Tab
// move it; once it is shown Enter and Space do what a left click on the
// focused control does, Shift+Enter what a right click does, the arrows step a
// rating or move within the control, and a character `key` typed on a text
// field (action Described) starts its entry with it. The first arrow only
// shows the cursor. True when the key asks to quit.
bool FocusKey(KeyAction action, int key);

// The focused control and its value in words ("Team 3, Williams: horsepower 760").
std::string FocusWords();
// Gives the screen reader the focus's words when they changed since it last
// had them.
void AnnounceFocus();

}  // namespace vlm
