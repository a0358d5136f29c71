// The main screen's event loop: one pass reads the keyboard, then the right
// button, then the left button, and runs what they hit; it ends after a
// completed Quit press.
#include "editor/event_loop.h"

#include <charconv>
#include <cstdlib>
#include <string>

#include "editor/buttons.h"
#include "editor/dialogs.h"
#include "editor/edit_text.h"
#include "editor/main_screen.h"
#include "editor/photo.h"
#include "editor/pictures.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "season/season.h"
#include "video/mouse.h"
#include "video/screen.h"
#include "video/text.h"

namespace vlm {

namespace {

constexpr int Quit = 3;
constexpr int FieldFace = 43;

TeamEntry& ShownTeam() { return TheSeason.Teams.at(static_cast<std::size_t>(TheSeason.CurrentTeam)); }
DriverEntry& Driver(int n) { return TheSeason.Drivers.at(static_cast<std::size_t>(n)); }
ButtonEntry& Entry(int n) { return ButtonTable.at(static_cast<std::size_t>(n)); }

void ShowEntry(int n, int state) {
  Entry(n).state = state;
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

// Save, Load and Options act on the release over the button.
void OpenDialog(int n) {
  ShowEntry(n, 1);
  WaitForNoButtons();
  if (ButtonAt(n) == n) {
    if (n == 6) {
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
  ShowEntry(n, 0);
}

void StepTeams(int n) {
  ShowEntry(n, 1);
  Entry(n).state = 0;
  while (MouseButtons() == 1 && ButtonAt(n) == n) {
    int team = TheSeason.CurrentTeam + (n == 4 ? -1 : 1);
    if (team < 1) team = RealTeams;
    if (team > RealTeams) team = 1;
    TheSeason.CurrentTeam = static_cast<std::int16_t>(team);
    RedrawShownTeam();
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
    DrawButton(8);
  } while (!ParseHorsepower(EditText(old, 214, 65, 3, 0, FieldFace), value));
  team.Horsepower = static_cast<std::int16_t>(value);
  DrawButton(8);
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

// Arrows 13..24: which slot, which rating, which way.
void StepRating(int n) {
  const bool second_slot = n >= 19;
  const int row = (n - (second_slot ? 19 : 13)) / 3;  // 0 first rating, 1 second
  const bool up = (n - (second_slot ? 19 : 13)) % 3 == 2;
  const std::uint8_t car = second_slot ? ShownTeam().SecondCar : ShownTeam().FirstCar;
  // The arrows of a switched-off slot do nothing: there is no driver shown to
  // rate. A car number above 40 leads to the blank record, like 0 does, and
  // that record stays blank.
  if (car == 0 || car > DriverRecords) return;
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
  const std::uint8_t car = n == 25 ? ShownTeam().FirstCar : ShownTeam().SecondCar;
  HidePointer();
  SaveScreen();
  ShowPhoto(TheSeason.CurrentTeam, car);
  ShowPointer();
  while (MouseButtons() != 2) {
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
    case 1:
    case 2:
    case 6:
      OpenDialog(n);
      return n;
    case Quit:
      return PressButton(Quit) ? Quit : 0;
    case 4:
    case 5:
      StepTeams(n);
      return 0;
    case 7:
      if (std::abs(x - 60) <= 54) {
        EditName(team.TeamName, 6, 65, 12);
      } else {
        EditName(team.EngineName, 106, 65, 12);
      }
      return n;
    case 8:
      EditHorsepower();
      return n;
    case 9:
    case 11:
      SwitchSlot(n == 9 ? 1 : 2);
      return n;
    case 10:
    case 12:
      EditName(Driver(n == 10 ? 2 * i - 1 : 2 * i).DriverName, n == 10 ? 3 : 164, 130, 19);
      return n;
    case 25:
    case 26:
      ShowPhotoView(n);
      return n;
    case 14:
    case 17:
    case 20:
    case 23:
      return n;
    default:
      if (n >= 13 && n <= 24) {
        StepRating(n);
        return 0;
      }
      return n;
  }
}

bool InHelmet(int x, int y, int centre) { return std::abs(y - 170) < 29 && std::abs(x - centre) < 39; }

// Painting and picking after every left click, at the click position.
void PaintAt(int x, int y) {
  if (std::abs(x - 160) <= 159 && std::abs(y - 32) <= 29) PickPaletteColour(x, y);
  const int s = SlotAt(x, y);
  const int i = TheSeason.CurrentTeam;
  const TeamEntry& team = ShownTeam();
  if (std::abs(y - 100) <= 25) {
    if (std::abs(x - 96) <= 96) {
      PaintSideSlot(i, s);
    } else if (std::abs(x - 220) <= 27) {
      PaintSuitSlot(i, s);
    }
  } else if (InHelmet(x, y, 63) && team.FirstCar != 0) {
    PaintHelmetSlot(2 * i - 1, s, HelmetPlace::Left);
  } else if (InHelmet(x, y, 225) && team.SecondCar != 0) {
    PaintHelmetSlot(2 * i, s, HelmetPlace::Right);
  }
}

void RightClick() {
  if (std::abs(MouseX() - 59) <= 18 && std::abs(MouseY() - 48) <= 3) OpenPaletteEditor(MouseX(), MouseY());
  const int x = MouseX(), y = MouseY();
  const int i = TheSeason.CurrentTeam;
  const TeamEntry& team = ShownTeam();
  if (std::abs(y - 100) <= 18 && std::abs(x - 124) <= 114) {
    if (team.FirstCar != 0 && team.SecondCar != 0) {
      TeamExchangeDialog(i);
      RedrawShownTeam();
    }
  } else if (std::abs(y - 170) < 29) {
    if (std::abs(x - 63) < 39 && team.FirstCar != 0) {
      DriverExchangeDialog(2 * i - 1);
      RedrawShownTeam();
    } else if (std::abs(x - 225) < 39 && team.SecondCar != 0) {
      DriverExchangeDialog(2 * i);
      RedrawShownTeam();
    }
  }
  DiscardKeys();
  WaitForNoButtons();
}

int LeftClick() {
  const int x = MouseX(), y = MouseY();
  int last = ButtonAt(1);
  if (last >= 1 && last <= 26) last = RunButton(last, x);
  PaintAt(x, y);
  DiscardKeys();
  WaitForNoButtons();
  return last;
}

void ReadKeyboard() {
  if (!platform::KeyWaiting()) return;
  if (platform::ReadKey() == 0 && platform::KeyWaiting() && platform::ReadKey() == platform::scan::F1) ProbeMode();
}

}  // namespace

void WaitForNoButtons() {
  while (MouseButtons() != 0) {
  }
}

void RunEventLoop() {
  int last = 0;
  while (last != Quit) {
    ReadKeyboard();
    if (MouseButtons() == 2) RightClick();
    if (MouseButtons() == 1) last = LeftClick();
  }
}

}  // namespace vlm
