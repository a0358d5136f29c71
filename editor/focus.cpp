// The focus cursor's state, the boxes it frames and its words. Its frame
// (editor/focus_frame.h) is put back before anything else draws.
#include "editor/focus.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "editor/buttons.h"
#include "editor/focus_frame.h"
#include "editor/main_actions.h"
#include "editor/pictures.h"
#include "platform/pc/host.h"
#include "season/season.h"
#include "tables/button_table.h"
#include "tables/screen_regions.h"
#include "video/screen.h"

namespace vlm {

namespace {

// 256 colours in 8 rows of 32; at 10 pixels a cell a row fills the screen's 320.
constexpr int PaletteColumns = 32;

using Box = FocusBox;

struct State {
  bool shown = false;
  std::size_t index = 0;
  // Running step counts, not slot numbers: they may be negative or beyond the number of parts, and
  // FocusedPart wraps them when reading. Both helmets share the third count.
  std::array<int, 3> part{};  // per picture: the car, the suit, the helmets
  FocusFrame frame;
  std::string announced;  // the words the screen reader had last
} state;

const TeamEntry& ShownTeam() { return TheSeason.Teams.at(static_cast<std::size_t>(TheSeason.CurrentTeam)); }
int CarOf(int slot) { return slot == 1 ? ShownTeam().FirstCar : ShownTeam().SecondCar; }

// Only a helmet can be passed over, so MoveFocus always finds a stop to end on.
bool Available(const FocusPlace& place) { return place.stop != FocusStop::Helmet || CarOf(place.slot) != 0; }

// The picture of a place, its region and the slots that can be painted there.
int PictureOf(FocusStop stop) { return stop == FocusStop::Car ? 0 : stop == FocusStop::Suit ? 1 : 2; }
Region RegionOfPlace(const FocusPlace& place) {
  switch (place.stop) {
    case FocusStop::Car:
      return Region::SideView;
    case FocusStop::Suit:
      return Region::Suit;
    default:
      return place.slot == 1 ? Region::FirstHelmet : Region::SecondHelmet;
  }
}
// Slots that a picture's region shows but that are left out here never become parts, so the arrows
// step past them.
bool Paintable(int picture, int slot) {
  if (picture == 0) return slot != 0 && slot != 10;
  if (picture == 1) return slot == 3 || slot == 4 || slot == 5 || slot == 6 || slot == 11;
  return slot >= 2;
}
// Turns centre and half extents into inclusive corners: centre 100 with half width 20 gives 80 to
// 120.
Box RegionBox(Region region) {
  const HitRegion& r = RegionOf(region);
  return {r.centreX - r.halfWidth, r.centreY - r.halfHeight, r.centreX + r.halfWidth, r.centreY + r.halfHeight};
}

// The paintable slots the slot map shows in a place's picture, in slot order.
std::vector<int> PartsOf(const FocusPlace& place) {
  const int picture = PictureOf(place.stop);
  const Box box = RegionBox(RegionOfPlace(place));
  std::array<bool, 16> seen{};
  for (int y = box.y1; y <= box.y2; ++y) {
    // The mask keeps the index within the 16 entries of seen.
    for (int x = box.x1; x <= box.x2; ++x) seen[static_cast<std::size_t>(SlotAt(x, y) & 15)] = true;
  }
  std::vector<int> parts;
  for (int slot = 0; slot < 16; ++slot) {
    if (seen[static_cast<std::size_t>(slot)] && Paintable(picture, slot)) parts.push_back(slot);
  }
  return parts;
}

bool IsPicture(FocusStop stop) {
  return stop == FocusStop::Car || stop == FocusStop::Suit || stop == FocusStop::Helmet;
}

// The smallest box around the slot's pixels in the picture, found by scanning the whole region.
Box PartBox(const FocusPlace& place, int slot) {
  const Box region = RegionBox(RegionOfPlace(place));
  // Starts inside out, so that the first matching pixel sets all four sides. In a region from x 10
  // to 20, a match at 12 gives 12 to 12, and one at 15 widens it to 12 to 15. With no match x1
  // stays right of x2, and the whole region is used.
  Box box{region.x2, region.y2, region.x1, region.y1};
  for (int y = region.y1; y <= region.y2; ++y) {
    for (int x = region.x1; x <= region.x2; ++x) {
      if (SlotAt(x, y) != slot) continue;
      box = {MinInt(box.x1, x), MinInt(box.y1, y), MaxInt(box.x2, x), MaxInt(box.y2, y)};
    }
  }
  return box.x1 <= box.x2 ? box : region;
}

Box ButtonBox(int n) { return {Button(n).left, Button(n).top, Button(n).right, Button(n).bottom}; }

Box BoxOf(const FocusPlace& place) {
  const int first = place.slot == 1 ? button::FirstRatingArrow : button::SecondSlotRatingArrow;
  switch (place.stop) {
    case FocusStop::Palette: {
      const int c = SelectedColour;
      // Colour 37 is column 5 of row 1, so its box runs from 50, 9 to 59, 16. The bottom line is
      // also the top line of the row below.
      const int x = 10 * (c % PaletteColumns), y = 7 * (c / PaletteColumns) + 2;
      return {x, y, x + 9, y + 7};
    }
    // The team and engine names share one button entry. They are split at the right edge of the
    // TeamName region, the same region RunButton tests to choose which name to edit.
    case FocusStop::TeamName: {
      const Box field = ButtonBox(button::NameField);
      return {field.x1 + 2, field.y1 + 2, RegionBox(Region::TeamName).x2, field.y2 - 2};
    }
    case FocusStop::EngineName: {
      const Box field = ButtonBox(button::NameField);
      return {RegionBox(Region::TeamName).x2 + 1, field.y1 + 2, field.x2 - 2, field.y2 - 2};
    }
    case FocusStop::Horsepower:
      return ButtonBox(button::HorsepowerField);
    case FocusStop::Car:
    case FocusStop::Suit:
    case FocusStop::Helmet:
      // FocusedPart reads the cursor's own place, so the box is right only when place is the
      // focused one, as PutFocusFrame passes it.
      return PartBox(place, FocusedPart());
    case FocusStop::Save:
      return ButtonBox(button::Save);
    case FocusStop::Load:
      return ButtonBox(button::Load);
    case FocusStop::Options:
      return ButtonBox(button::Options);
    case FocusStop::Quit:
      return ButtonBox(button::Quit);
    case FocusStop::PreviousTeam:
      return ButtonBox(button::PreviousTeam);
    case FocusStop::NextTeam:
      return ButtonBox(button::NextTeam);
    case FocusStop::DriverName:
      return ButtonBox(place.slot == 1 ? button::FirstDriverName : button::SecondDriverName);
    case FocusStop::CarSwitch:
      return ButtonBox(place.slot == 1 ? button::FirstCarSwitch : button::SecondCarSwitch);
    case FocusStop::FirstRating:
    case FocusStop::SecondRating: {
      // A rating takes three entries in a row, arrow, value box, arrow; the frame runs from the
      // left of the first to the right of the third. The second rating starts three entries on.
      const int row = place.stop == FocusStop::FirstRating ? 0 : 1;
      return {Button(first + 3 * row).left, Button(first + 3 * row).top, Button(first + 3 * row + 2).right,
              Button(first + 3 * row).bottom};
    }
    case FocusStop::Photo:
      return ButtonBox(place.slot == 1 ? button::FirstPhoto : button::SecondPhoto);
  }
  return {0, 0, 0, 0};
}

std::string Words(std::string_view text) { return std::string(text); }

std::string TeamWords() {
  return "Team " + std::to_string(TheSeason.CurrentTeam) + ", " + FieldToText(ShownTeam().TeamName) + ": ";
}

// When no driver sits in the car, slot and team stand in for the name, as in "Car 2 of team 3,
// off: ", and no driver record is looked up.
std::string DriverWords(int slot) {
  const int car = CarOf(slot);
  if (!SeatsADriver(car))
    return "Car " + std::to_string(slot) + " of team " + std::to_string(TheSeason.CurrentTeam) + ", off: ";
  return FieldToText(TheSeason.DriverOfCar(car).DriverName) + ": ";
}

}  // namespace

bool FocusShown() { return state.shown; }
FocusPlace FocusedPlace() { return MainScreenFocusOrder[state.index]; }

int FocusedPart() {
  const FocusPlace place = FocusedPlace();
  if (!IsPicture(place.stop)) return 0;
  const std::vector<int> parts = PartsOf(place);
  if (parts.empty()) return 0;
  const int n = static_cast<int>(parts.size());
  // The remainder of a negative count is negative in C++, hence the second wrap: with 5 parts, -1
  // becomes 4, the last part. The count is wrapped at each reading because the number of parts
  // depends on the picture.
  const int at = ((state.part[static_cast<std::size_t>(PictureOf(place.stop))] % n) + n) % n;
  return parts[static_cast<std::size_t>(at)];
}

void ShowFocus() { state.shown = true; }

void MoveFocus(int direction) {
  // The first key only shows the cursor, whichever direction it asks for.
  if (!state.shown) {
    state.shown = true;
    state.index = 0;
    return;
  }
  const int count = static_cast<int>(MainScreenFocusOrder.size());
  do {
    // Adding count keeps the sum from going negative: from 0 a step of -1 gives 23, the last of
    // the 24 stops.
    state.index = static_cast<std::size_t>((static_cast<int>(state.index) + direction + count) % count);
  } while (!Available(MainScreenFocusOrder[state.index]));
}

bool MoveWithinFocus(int dx, int dy) {
  const FocusPlace place = FocusedPlace();
  if (place.stop == FocusStop::Palette) {
    // Wraps at both ends of the palette: left from colour 0 gives 255, and a row down from 250
    // gives 26, the same column in the top row.
    MarkSelectedColour((SelectedColour + dx + PaletteColumns * dy + 256) % 256);
    return true;
  }
  if (!IsPicture(place.stop)) return false;
  // Parts form a single list, so a step on either axis moves along it alike.
  state.part[static_cast<std::size_t>(PictureOf(place.stop))] += dx + dy;
  return true;
}

// The part counts survive, so a picture focused again resumes at its part. Clearing the announced
// words lets the same control be read out again.
void DropFocus() {
  LiftFocusFrame();
  state.shown = false;
  state.index = 0;
  state.announced.clear();
}

// Unlike DropFocus this does not lift the frame, since pixels kept from the earlier screen do not
// belong on the new one. The part counts are reset too.
void ForgetFocus() {
  state.frame.Forget();
  state = State{};
}

void LiftFocusFrame() { state.frame.Lift(); }

void PutFocusFrame() {
  // A frame already drawn is left where it is, so after a move it must be lifted first, as ReadKey
  // does before it handles a key.
  if (state.shown && !state.frame.Drawn()) state.frame.Draw(BoxOf(FocusedPlace()));
}

std::string FocusWords() {
  const FocusPlace place = FocusedPlace();
  const int slot = place.slot;
  switch (place.stop) {
    case FocusStop::Palette:
      return "Palette colour " + std::to_string(SelectedColour) + " of 256";
    case FocusStop::TeamName:
      return TeamWords() + "team name";
    case FocusStop::EngineName:
      return TeamWords() + "engine " + FieldToText(ShownTeam().EngineName);
    case FocusStop::Horsepower:
      return TeamWords() + "horsepower " + std::to_string(ShownTeam().Horsepower);
    case FocusStop::Car:
      return TeamWords() + "car, part " + std::to_string(FocusedPart());
    case FocusStop::Suit:
      return TeamWords() + "suit, part " + std::to_string(FocusedPart());
    case FocusStop::Save:
      return Words("Save: keeps the season as a file");
    case FocusStop::Load:
      return Words("Load: opens a season file");
    case FocusStop::Options:
      return Words("Options");
    case FocusStop::Quit:
      return Words("Quit");
    case FocusStop::PreviousTeam:
      return Words("<<: the previous team");
    case FocusStop::NextTeam:
      return Words(">>: the next team");
    case FocusStop::DriverName:
      return DriverWords(slot) + "name";
    case FocusStop::CarSwitch:
      return DriverWords(slot) + (CarOf(slot) != 0 ? "car " + std::to_string(CarOf(slot)) + " on" : "car off");
    case FocusStop::Helmet:
      return DriverWords(slot) + "helmet, part " + std::to_string(FocusedPart());
    case FocusStop::FirstRating:
    case FocusStop::SecondRating: {
      const int row = place.stop == FocusStop::FirstRating ? 0 : 1;
      const std::string which = row == 0 ? "first rating" : "second rating";
      // The number is left out, and the rating not read, when no driver sits in the slot.
      return DriverWords(slot) + which + (SlotSeatsDriver(slot) ? " " + std::to_string(RatingOf(slot, row)) : "");
    }
    case FocusStop::Photo:
      return DriverWords(slot) + "photo";
  }
  return "";
}

void AnnounceFocus() {
  if (!state.shown) return;
  std::string words = FocusWords();
  // Comparing words rather than places means a changed value is announced though the cursor stayed
  // put, while a key that changes nothing stays silent.
  if (words == state.announced) return;
  state.announced = words;
  platform::Announce(state.announced);
}

}  // namespace vlm
