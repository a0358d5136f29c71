// What the keys do on the focused control of the main screen: Enter and Space
// what a left click does there, Shift+Enter what a right click does, the
// arrows step a rating or move within the control (or on to the next one),
// and a character typed on a text field starts its entry with that character.
#include <string>

#include "editor/dialogs.h"
#include "editor/focus.h"
#include "editor/main_actions.h"
#include "editor/pictures.h"
#include "editor/session.h"
#include "tables/button_table.h"

namespace vlm {

namespace {

PicturePart PartOfPlace(const FocusPlace& place) {
  switch (place.stop) {
    case FocusStop::Car:
      return PicturePart::SideView;
    case FocusStop::Suit:
      return PicturePart::Suit;
    case FocusStop::Helmet:
      return place.slot == 1 ? PicturePart::FirstHelmet : PicturePart::SecondHelmet;
    default:
      return PicturePart::None;
  }
}

bool IsTextField(FocusStop stop) {
  return stop == FocusStop::TeamName || stop == FocusStop::EngineName || stop == FocusStop::Horsepower ||
         stop == FocusStop::DriverName;
}

void Edit(const FocusPlace& place, std::string_view first_keys) {
  switch (place.stop) {
    case FocusStop::TeamName:
      EditTeamName(first_keys);
      break;
    case FocusStop::EngineName:
      EditEngineName(first_keys);
      break;
    case FocusStop::Horsepower:
      EditHorsepower(first_keys);
      break;
    default:
      EditDriverName(place.slot, first_keys);
      break;
  }
}

// A left click's work; true when it asks to quit.
bool Press(const FocusPlace& place) {
  switch (place.stop) {
    case FocusStop::Save:
      RunDialogByKey(button::Save);
      return false;
    case FocusStop::Load:
      RunDialogByKey(button::Load);
      return false;
    case FocusStop::Options:
      RunDialogByKey(button::Options);
      return false;
    case FocusStop::Quit:
      return true;
    case FocusStop::PreviousTeam:
    case FocusStop::NextTeam:
      PageTeam(place.stop == FocusStop::PreviousTeam ? -1 : 1);
      return false;
    case FocusStop::CarSwitch:
      SwitchSlot(place.slot);
      return false;
    case FocusStop::Photo:
      ShowPhotoView(place.slot);
      return false;
    case FocusStop::Car:
    case FocusStop::Suit:
    case FocusStop::Helmet:
      PaintSlot(PartOfPlace(place), FocusedPart());
      return false;
    case FocusStop::TeamName:
    case FocusStop::EngineName:
    case FocusStop::Horsepower:
    case FocusStop::DriverName:
      Edit(place, {});
      return false;
    case FocusStop::Palette:
    case FocusStop::FirstRating:
    case FocusStop::SecondRating:
      return false;
  }
  return false;
}

// A right click's work: the colour editor of a custom colour, the exchanges.
void PressRight(const FocusPlace& place) {
  constexpr int FirstCustom = 196, LastCustom = 199;
  if (place.stop == FocusStop::Palette && SelectedColour >= FirstCustom && SelectedColour <= LastCustom) {
    // As a right click on the middle of its swatch (32 to a row of 10 pixels, rows of 7).
    OpenPaletteEditor(10 * (SelectedColour % 32) + 4, 7 * (SelectedColour / 32) + 5);
  } else if (place.stop == FocusStop::Car) {
    ExchangeTeam();
  } else if (place.stop == FocusStop::Helmet) {
    ExchangeDriver(place.slot);
  }
}

void Arrow(const FocusPlace& place, int dx, int dy) {
  if (place.stop == FocusStop::FirstRating || place.stop == FocusStop::SecondRating) {
    const int row = place.stop == FocusStop::FirstRating ? 0 : 1;
    if (SlotSeatsDriver(place.slot)) StepRating(place.slot, row, dx != 0 ? dx : -dy);
    return;
  }
  if (!MoveWithinFocus(dx, dy)) MoveFocus(dx + dy);
}

}  // namespace

bool FocusKey(KeyAction action, int key) {
  if (action == KeyAction::NextControl || action == KeyAction::PreviousControl) {
    MoveFocus(action == KeyAction::NextControl ? 1 : -1);
    return false;
  }
  const bool arrow = action == KeyAction::ArrowUp || action == KeyAction::ArrowDown || action == KeyAction::ArrowLeft ||
                     action == KeyAction::ArrowRight;
  // The first arrow only shows the cursor; every other key does nothing until it is shown.
  if (!FocusShown()) {
    if (arrow) ShowFocus();
    return false;
  }
  const FocusPlace place = FocusedPlace();
  bool quit = false;
  BeginAction();
  switch (action) {
    case KeyAction::Press:
      quit = Press(place);
      break;
    case KeyAction::PressRight:
      PressRight(place);
      break;
    case KeyAction::ArrowUp:
      Arrow(place, 0, -1);
      break;
    case KeyAction::ArrowDown:
      Arrow(place, 0, 1);
      break;
    case KeyAction::ArrowLeft:
      Arrow(place, -1, 0);
      break;
    case KeyAction::ArrowRight:
      Arrow(place, 1, 0);
      break;
    default:
      // A character on a text field: its entry, cleared, starting with it.
      if (IsTextField(place.stop) && key > ' ' && key < 127) Edit(place, std::string{'\x1b', static_cast<char>(key)});
      break;
  }
  NoteAction();
  return quit;
}

}  // namespace vlm
