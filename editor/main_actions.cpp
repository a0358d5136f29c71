// The main screen's actions: each changes the season or the view and draws
// what it changed, whichever gesture or key asked for it.
#include "editor/main_actions.h"

#include <charconv>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "editor/buttons.h"
#include "editor/dialogs.h"
#include "editor/edit_text.h"
#include "editor/keys.h"
#include "editor/photo.h"
#include "editor/team_view.h"
#include "season/season.h"
#include "tables/button_table.h"
#include "video/mouse.h"
#include "video/screen.h"
#include "video/text.h"

namespace vlm {

namespace {

constexpr int FieldFace = 43;

TeamEntry& ShownTeam() { return TheSeason.Teams.at(static_cast<std::size_t>(TheSeason.CurrentTeam)); }
DriverEntry& Driver(int n) { return TheSeason.Drivers.at(static_cast<std::size_t>(n)); }
// The driver record of the shown team's slot (1 or 2), as its car number leads there or not.
int DriverOfSlot(int slot) { return 2 * TheSeason.CurrentTeam - 2 + slot; }
std::uint8_t& CarOfSlot(int slot) { return slot == 1 ? ShownTeam().FirstCar : ShownTeam().SecondCar; }

std::uint8_t& Rating(int slot, int row) {
  DriverEntry& driver = TheSeason.DriverOfCar(CarOfSlot(slot));
  return row == 0 ? driver.RatingA : driver.RatingB;
}

void RedrawShownTeam() {
  HidePointer();
  RedrawTeam(TheSeason.CurrentTeam);
  ShowPointer();
}

// Edits a name field in place. An empty result keeps (and redraws) the old name.
void EditName(std::span<std::uint8_t> field, int x, int y, int maxLength, std::string_view first_keys) {
  const std::string old = FieldToText(field);
  HidePointer();
  const std::string typed = EditText(old, x, y, maxLength, 0, FieldFace, first_keys);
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

}  // namespace

void PageTeam(int direction) {
  int team = TheSeason.CurrentTeam + direction;
  if (team < 1) team = RealTeams;
  if (team > RealTeams) team = 1;
  TheSeason.CurrentTeam = static_cast<std::int16_t>(team);
  RedrawShownTeam();
}

void EditTeamName(std::string_view first_keys) {
  EditName(ShownTeam().TeamName, TeamNameText.x, TeamNameText.y, 12, first_keys);
}

void EditEngineName(std::string_view first_keys) {
  EditName(ShownTeam().EngineName, EngineNameText.x, EngineNameText.y, 12, first_keys);
}

void EditDriverName(int slot, std::string_view first_keys) {
  EditName(Driver(DriverOfSlot(slot)).DriverName, PlaceOfSlot(slot).nameX, DriverNameY, 19, first_keys);
}

void EditHorsepower(std::string_view first_keys) {
  TeamEntry& team = ShownTeam();
  const std::string old = NumberToText(team.Horsepower);
  int value = 0;
  HidePointer();
  // The entry opens again on the old value until a valid one is given. The
  // box is cleared first so that a refused entry does not stay under the old text.
  // The keys that started the entry count for its first opening only.
  do {
    DrawButton(button::HorsepowerField);
  } while (!ParseHorsepower(
      EditText(old, HorsepowerText.x, HorsepowerText.y, 3, 0, FieldFace, std::exchange(first_keys, std::string_view{})),
      value));
  team.Horsepower = static_cast<std::int16_t>(value);
  DrawButton(button::HorsepowerField);
  DrawText(HorsepowerText.x, HorsepowerText.y, NumberToText(value), 0);
  ShowPointer();
}

void SwitchSlot(int slot) {
  std::uint8_t& car = CarOfSlot(slot);
  const int driver = DriverOfSlot(slot);
  if (car == 0) {
    car = static_cast<std::uint8_t>(driver);
    if (Driver(driver).RatingA * Driver(driver).RatingB == 0) AssignFreshRatings(TheSeason, driver);
  } else {
    car = 0;
  }
  RedrawShownTeam();
}

// A car number above 40 leads to the blank record, like 0 does, and that
// record stays blank: no driver is shown to rate.
bool SlotSeatsDriver(int slot) { return SeatsADriver(CarOfSlot(slot)); }

int RatingOf(int slot, int row) { return Rating(slot, row); }

bool StepRating(int slot, int row, int direction) {
  std::uint8_t& rating = Rating(slot, row);
  const int v = rating;
  if (direction > 0 ? v >= 40 : v <= 1) return false;
  rating = static_cast<std::uint8_t>(v + direction);
  // The rating's value box is the middle entry of its row of three.
  const int first = slot == 1 ? button::FirstRatingArrow : button::SecondSlotRatingArrow;
  HidePointer();
  DrawButton(first + 3 * row + 1);
  DrawRatingValue(rating, PlaceOfSlot(slot).ratingX, RatingY[row]);
  ShowPointer();
  return true;
}

void RunDialog(int entry) {
  if (entry == button::Options) {
    OptionsDialog();
  } else {
    SeasonFileDialog(entry);
  }
  // These dialogs draw over the palette panel and leave it to us.
  RedrawPaletteAndTeam();
}

void RunDialogByKey(int entry) {
  Button(entry).state = 1;
  HidePointer();
  DrawButton(entry);
  ShowPointer();
  RunDialog(entry);
  Button(entry).state = 0;
  HidePointer();
  DrawButton(entry);
  ShowPointer();
}

void ShowPhotoView(int slot) {
  const std::uint8_t car = CarOfSlot(slot);
  HidePointer();
  SaveScreen();
  ShowPhoto(TheSeason.CurrentTeam, car);
  ShowPointer();
  // The right button closes it, and so does any key.
  while (MouseButtons() != 2) {
    if (PollKey() != NoKey) break;
  }
  WaitForNoButtons();
  HidePointer();
  RestoreScreen();
  ShowPointer();
}

void PaintSlot(PicturePart part, int slot) {
  const int i = TheSeason.CurrentTeam;
  switch (part) {
    case PicturePart::SideView:
      PaintSideSlot(i, slot);
      break;
    case PicturePart::Suit:
      PaintSuitSlot(i, slot);
      break;
    case PicturePart::FirstHelmet:
      PaintHelmetSlot(2 * i - 1, slot, HelmetPlace::Left);
      break;
    case PicturePart::SecondHelmet:
      PaintHelmetSlot(2 * i, slot, HelmetPlace::Right);
      break;
    case PicturePart::None:
      break;
  }
}

void ExchangeTeam() {
  const TeamEntry& team = ShownTeam();
  if (team.FirstCar == 0 || team.SecondCar == 0) return;
  TeamExchangeDialog(TheSeason.CurrentTeam);
  RedrawShownTeam();
}

void ExchangeDriver(int slot) {
  DriverExchangeDialog(DriverOfSlot(slot));
  RedrawShownTeam();
}

}  // namespace vlm
