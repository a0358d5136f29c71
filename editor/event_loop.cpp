// The main screen's event loop: one pass reads the keyboard, then the right
// button, then the left button, and runs what they hit; it ends after a
// completed Quit press.
#include "editor/event_loop.h"

#include <charconv>
#include <cstdlib>
#include <string>

#include "editor/buttons.h"
#include "editor/dialogs.h"
#include "editor/dropped_file.h"
#include "editor/edit_text.h"
#include "editor/game_panel.h"
#include "editor/keys.h"
#include "editor/photo.h"
#include "editor/pictures.h"
#include "editor/session.h"
#include "editor/team_view.h"
#include "platform/pc/clock.h"
#include "platform/pc/host.h"
#include "platform/pc/keyboard.h"
#include "season/season.h"
#include "tables/screen_regions.h"
#include "video/mouse.h"
#include "video/screen.h"
#include "video/text.h"

namespace vlm {

namespace {

constexpr int FieldFace = 43;

TeamEntry& ShownTeam() { return TheSeason.Teams.at(static_cast<std::size_t>(TheSeason.CurrentTeam)); }
DriverEntry& Driver(int n) { return TheSeason.Drivers.at(static_cast<std::size_t>(n)); }
void ShowEntry(int n, int state) {
  Button(n).state = state;
  HidePointer();
  DrawButton(n);
  ShowPointer();
}

void RedrawShownTeam() {
  HidePointer();
  RedrawTeam(TheSeason.CurrentTeam);
  ShowPointer();
}

void DiscardKeys() {
  while (platform::KeyWaiting()) platform::ReadKey();
}

void RunDialog(int n) {
  if (n == button::Options) {
    OptionsDialog();
  } else {
    SeasonFileDialog(n);
  }
  // These dialogs draw over the palette panel and leave it to us.
  HidePointer();
  DrawPaletteGrid();
  RedrawTeam(TheSeason.CurrentTeam);
  ShowPointer();
}

// Save, Load and Options act on the release over the button.
void OpenDialog(int n) {
  ShowEntry(n, 1);
  WaitForNoButtons();
  if (ButtonAt(n) == n) RunDialog(n);
  ShowEntry(n, 0);
}

// Ctrl+S and Ctrl+O: the dialog at once, its button shown down meanwhile.
void OpenDialogFromKey(int n) {
  ShowEntry(n, 1);
  RunDialog(n);
  ShowEntry(n, 0);
}

void StepTeam(int direction) {
  int team = TheSeason.CurrentTeam + direction;
  if (team < 1) team = RealTeams;
  if (team > RealTeams) team = 1;
  TheSeason.CurrentTeam = static_cast<std::int16_t>(team);
  RedrawShownTeam();
}

void StepTeams(int n) {
  ShowEntry(n, 1);
  Button(n).state = 0;
  while (MouseButtons() == 1 && ButtonAt(n) == n) {
    StepTeam(n == button::PreviousTeam ? -1 : 1);
    platform::Delay(250);
  }
  ShowEntry(n, 0);
}

// Edits a name field in place. An empty result keeps (and redraws) the old name.
void EditName(std::span<std::uint8_t> field, int x, int y, int maxLength) {
  const std::string old = FieldToText(field);
  HidePointer();
  const std::string typed = EditText(old, x, y, maxLength, 0, FieldFace);
  if (typed.empty()) {
    DrawText(x, y, old, 0);
  } else {
    TextToField(typed, field);
  }
  ShowPointer();
}

bool ParseHorsepower(const std::string& text, int& value) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  return error == std::errc() && end == last && value >= 450 && value <= 999;
}

void EditHorsepower() {
  TeamEntry& team = ShownTeam();
  const std::string old = NumberToText(team.Horsepower);
  int value = 0;
  HidePointer();
  // The entry opens again on the old value until a valid one is given. The
  // box is cleared first so that a refused entry does not stay under the old text.
  do {
    DrawButton(button::HorsepowerField);
  } while (!ParseHorsepower(EditText(old, 214, 65, 3, 0, FieldFace), value));
  team.Horsepower = static_cast<std::int16_t>(value);
  DrawButton(button::HorsepowerField);
  DrawText(214, 65, NumberToText(value), 0);
  ShowPointer();
}

void SwitchSlot(int slot) {
  TeamEntry& team = ShownTeam();
  std::uint8_t& car = slot == 1 ? team.FirstCar : team.SecondCar;
  const int driver = 2 * TheSeason.CurrentTeam - 2 + slot;
  if (car == 0) {
    car = static_cast<std::uint8_t>(driver);
    if (Driver(driver).RatingA * Driver(driver).RatingB == 0) AssignFreshRatings(TheSeason, driver);
  } else {
    car = 0;
  }
  RedrawShownTeam();
}

// The rating arrows: which slot, which rating, which way.
void StepRating(int n) {
  const bool second_slot = n >= button::SecondSlotRatingArrow;
  const int in_slot = n - (second_slot ? button::SecondSlotRatingArrow : button::FirstRatingArrow);
  const int row = in_slot / 3;  // 0 first rating, 1 second
  const bool up = in_slot % 3 == 2;
  const std::uint8_t car = second_slot ? ShownTeam().SecondCar : ShownTeam().FirstCar;
  // The arrows of a switched-off slot do nothing: there is no driver shown to
  // rate. A car number above 40 leads to the blank record, like 0 does, and
  // that record stays blank.
  if (!SeatsADriver(car)) return;
  DriverEntry& driver = TheSeason.DriverOfCar(car);
  std::uint8_t& rating = row == 0 ? driver.RatingA : driver.RatingB;
  const int value_box = n - (up ? 1 : -1);
  const int arrows_left = second_slot ? 266 : 104;
  ShowEntry(n, 1);
  const int start = rating;
  while (MouseButtons() == 1) {
    const int v = rating;
    if (up ? v >= 40 : v <= 1) continue;
    rating = static_cast<std::uint8_t>(up ? v + 1 : v - 1);
    HidePointer();
    DrawButton(value_box);
    DrawRatingValue(rating, arrows_left, row == 0 ? 144 : 158);
    ShowPointer();
    platform::Delay(std::abs(v - start) > 5 ? 100 : 200);
  }
  ShowEntry(n, 0);
}

void ShowPhotoView(int n) {
  if (!PressButton(n)) return;
  const std::uint8_t car = n == button::FirstPhoto ? ShownTeam().FirstCar : ShownTeam().SecondCar;
  HidePointer();
  SaveScreen();
  ShowPhoto(TheSeason.CurrentTeam, car);
  ShowPointer();
  // The right button closes it, and so does Esc.
  while (MouseButtons() != 2) {
    if (PollKey() == EscKey) break;
  }
  WaitForNoButtons();
  HidePointer();
  RestoreScreen();
  ShowPointer();
}

// Runs the action of main-screen entry n; returns the new last button.
int RunButton(int n, int x) {
  TeamEntry& team = ShownTeam();
  const int i = TheSeason.CurrentTeam;
  switch (n) {
    case button::Save:
    case button::Load:
    case button::Options:
      OpenDialog(n);
      return n;
    case button::Quit:
      return PressButton(button::Quit) ? button::Quit : 0;
    case button::PreviousTeam:
    case button::NextTeam:
      StepTeams(n);
      return 0;
    case button::NameField:
      if (RegionOf(Region::TeamName).ContainsX(x)) {
        EditName(team.TeamName, 6, 65, 12);
      } else {
        EditName(team.EngineName, 106, 65, 12);
      }
      return n;
    case button::HorsepowerField:
      EditHorsepower();
      return n;
    case button::FirstCarSwitch:
    case button::SecondCarSwitch:
      SwitchSlot(n == button::FirstCarSwitch ? 1 : 2);
      return n;
    case button::FirstDriverName:
    case button::SecondDriverName: {
      const bool first = n == button::FirstDriverName;
      EditName(Driver(first ? 2 * i - 1 : 2 * i).DriverName, first ? 3 : 164, 130, 19);
      return n;
    }
    case button::FirstPhoto:
    case button::SecondPhoto:
      ShowPhotoView(n);
      return n;
    default:
      // The middle entry of each row of three is the rating's value box.
      if (n >= button::FirstRatingArrow && n <= button::LastRatingArrow && (n - button::FirstRatingArrow) % 3 != 1) {
        StepRating(n);
        return 0;
      }
      return n;
  }
}

// Painting and picking after every left click, at the click position.
void PaintAt(int x, int y) {
  if (InRegion(Region::PaletteGrid, x, y)) PickPaletteColour(x, y);
  const int s = SlotAt(x, y);
  const int i = TheSeason.CurrentTeam;
  switch (PicturePartAt(x, y)) {
    case PicturePart::SideView:
      PaintSideSlot(i, s);
      break;
    case PicturePart::Suit:
      PaintSuitSlot(i, s);
      break;
    case PicturePart::FirstHelmet:
      PaintHelmetSlot(2 * i - 1, s, HelmetPlace::Left);
      break;
    case PicturePart::SecondHelmet:
      PaintHelmetSlot(2 * i, s, HelmetPlace::Right);
      break;
    case PicturePart::None:
      break;
  }
}

void RightClick() {
  // The pointer is read afresh for each test; y only when x is on the swatches.
  const HitRegion& swatches = RegionOf(Region::CustomSwatches);
  if (swatches.ContainsX(MouseX()) && swatches.ContainsY(MouseY())) OpenPaletteEditor(MouseX(), MouseY());
  const int x = MouseX(), y = MouseY();
  const int i = TheSeason.CurrentTeam;
  const TeamEntry& team = ShownTeam();
  if (InRegion(Region::Car, x, y)) {
    if (team.FirstCar != 0 && team.SecondCar != 0) {
      TeamExchangeDialog(i);
      RedrawShownTeam();
    }
  } else if (const PicturePart part = PicturePartAt(x, y);
             part == PicturePart::FirstHelmet || part == PicturePart::SecondHelmet) {
    DriverExchangeDialog(part == PicturePart::FirstHelmet ? 2 * i - 1 : 2 * i);
    RedrawShownTeam();
  }
  DiscardKeys();
  WaitForNoButtons();
}

int LeftClick() {
  const int x = MouseX(), y = MouseY();
  int last = ButtonAt(1);
  if (last >= 1 && last <= button::LastOfMainScreen) last = RunButton(last, x);
  PaintAt(x, y);
  DiscardKeys();
  WaitForNoButtons();
  return last;
}

// The main screen's keys; returns whether the editor is to end.
bool ReadKeyboard() {
  namespace scan = platform::scan;
  const int key = PollKey();
  switch (key) {
    case ExtendedKey + scan::F1:
      ProbeMode();
      break;
    case ExtendedKey + scan::F2:
      KeyHelpPanel();
      break;
    case platform::ControlCode('H'):
      // Ctrl+H types the code of Backspace, which the main screen has no use for.
      if ((platform::ShiftFlagsOfLastKey() & platform::shift::Ctrl) != 0) KeyHelpPanel();
      break;
    case ExtendedKey + scan::PageUp:
    case ExtendedKey + scan::CtrlLeft:
      StepTeam(-1);
      break;
    case ExtendedKey + scan::PageDown:
    case ExtendedKey + scan::CtrlRight:
      StepTeam(1);
      break;
    case platform::ControlCode('Z'):
      if ((platform::ShiftFlagsOfLastKey() & platform::shift::Shift) != 0) {
        RedoChange();
      } else {
        UndoChange();
      }
      break;
    case platform::ControlCode('Y'):
      RedoChange();
      break;
    case platform::ControlCode('S'):
    case platform::ControlCode('O'):
      BeginAction();
      OpenDialogFromKey(key == platform::ControlCode('S') ? button::Save : button::Load);
      NoteAction();
      break;
    case ExtendedKey + scan::F3:
    case platform::ControlCode('G'):
      GamePanel();
      break;
    case platform::ControlCode('Q'):
      return MayQuit();
    default:
      break;
  }
  return false;
}

}  // namespace

void RunEventLoop() {
  for (;;) {
    // Every action that changes the season is one undo step.
    if (ReadKeyboard()) return;
    if (MouseButtons() == 2) {
      BeginAction();
      RightClick();
      NoteAction();
    }
    if (MouseButtons() == 1) {
      BeginAction();
      const int last = LeftClick();
      NoteAction();
      if (last == button::Quit && MayQuit()) return;
    }
    if (const auto dropped = platform::TakeDroppedFile()) {
      BeginAction();
      OpenDroppedFile(*dropped);
      NoteAction();
    }
    if (platform::TakeCloseRequest() && MayQuit()) return;
  }
}

}  // namespace vlm
