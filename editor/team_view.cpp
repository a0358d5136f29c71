// The team view: the main screen's controls, the team's names and pictures,
// and its two driver slots.
#include "editor/team_view.h"

#include <string>

#include "editor/buttons.h"
#include "editor/pictures.h"
#include "season/season.h"
#include "tables/button_table.h"
#include "video/screen.h"
#include "video/text.h"

namespace vlm {

namespace {

constexpr int PanelFace = 12;

// Where a driver slot of the team view draws: slot 2 is slot 1 moved right.
struct SlotPlace {
  int numberX;  // x of the car box's first column plus one
  int nameX;
  int ratingX;  // left edge of the rating arrows
  int helmetLeft;
  HelmetPlace place;
};
constexpr SlotPlace FirstSlot{1, 3, 104, 28, HelmetPlace::Left};
constexpr SlotPlace SecondSlot{163, 164, 266, 190, HelmetPlace::Right};

void DrawSlot(int car, const SlotPlace& at) {
  if (car == 0) {
    SetPenColour(PanelFace);
    FillRectangle(at.helmetLeft, 144, at.helmetLeft + 71, 196);
    return;
  }
  const std::string number = NumberToText(car);
  DrawText((22 - TextWidth(number)) / 2 + at.numberX, 144, number, 0);
  const DriverEntry& driver = TheSeason.DriverOfCar(car);
  DrawText(at.nameX, 130, FieldToText(driver.DriverName), 0);
  DrawRatingValue(driver.RatingA, at.ratingX, 144);
  DrawRatingValue(driver.RatingB, at.ratingX, 158);
  DrawHelmet(driver.HelmetColours, at.place);
}

}  // namespace

void DrawRatingValue(int value, int arrowsLeft, int y) {
  const std::string text = NumberToText(value);
  DrawText((54 - TextWidth(text)) / 2 + arrowsLeft, y, text, 0);
}

void DrawTeamView(int team) {
  SetPenColour(0);
  FillRectangle(0, TeamViewTop, 319, 199);
  for (int n = 1; n <= button::LastOfMainScreen; ++n) DrawButton(n);
  DrawRaisedBox(0, 76, 241, 125, PanelFace);
  DrawRaisedBox(24, 141, 102, 199, PanelFace);
  DrawRaisedBox(186, 141, 264, 199, PanelFace);
  RedrawTeam(team);
}

void RedrawTeam(int team) {
  const TeamEntry& t = TheSeason.Teams.at(static_cast<std::size_t>(team));
  DrawButton(button::NameField);
  DrawButton(button::HorsepowerField);
  DrawText(6, 65, FieldToText(t.TeamName), 0);
  DrawText(106, 65, FieldToText(t.EngineName), 0);
  DrawText(214, 65, NumberToText(t.Horsepower), 0);
  DrawSideView(t.CarColours);
  DrawSuitFigure(t.SuitColours);
  DrawButton(button::FirstCarSwitch);
  DrawButton(button::FirstDriverName);
  for (int n = button::FirstRatingArrow; n < button::SecondSlotRatingArrow; ++n) DrawButton(n);
  DrawSlot(t.FirstCar, FirstSlot);
  DrawButton(button::SecondCarSwitch);
  DrawButton(button::SecondDriverName);
  for (int n = button::SecondSlotRatingArrow; n <= button::LastRatingArrow; ++n) DrawButton(n);
  DrawSlot(t.SecondCar, SecondSlot);
}

}  // namespace vlm
