// The team view: the main screen's controls, the team's names and pictures,
// and its two driver slots.
#include "editor/team_view.h"

#include <string>

#include "editor/buttons.h"
#include "editor/pictures.h"
#include "season/season.h"
#include "tables/button_table.h"
#include "video/mouse.h"
#include "video/screen.h"
#include "video/text.h"

namespace vlm {

namespace {

// Composes the lower screen rows in layers: background, controls and raised boxes first, then one
// team's texts, pictures and driver slots over them. Switching teams repeats just the second
// stage, which relies on the boxes already being there. Everything shown is read from TheSeason at
// the time of drawing.
constexpr int PanelFace = 12;

void DrawSlot(int car, const SlotPlace& at) {
  // Car 0 means an empty slot: its helmet area is painted over in the box's colour and no driver
  // is looked up. In the first slot that covers x 28 to 99, inside the box drawn from 24 to 102.
  if (car == 0) {
    SetPenColour(PanelFace);
    FillRectangle(at.helmetLeft, 144, at.helmetLeft + 71, 196);
    return;
  }
  const std::string number = NumberToText(car);
  DrawText((22 - TextWidth(number)) / 2 + at.numberX, 144, number, 0);
  const DriverEntry& driver = TheSeason.DriverOfCar(car);
  DrawText(at.nameX, DriverNameY, FieldToText(driver.DriverName), 0);
  DrawRatingValue(driver.RatingA, at.ratingX, RatingY[0]);
  DrawRatingValue(driver.RatingB, at.ratingX, RatingY[1]);
  DrawHelmet(driver.HelmetColours, at.place);
}

}  // namespace

void DrawRatingValue(int value, int arrowsLeft, int y) {
  const std::string text = NumberToText(value);
  // Centres within 54 pixels: a text 20 wide at arrowsLeft 104 starts at 17 + 104 = 121.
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
  // A team outside the list, negative included, makes at() throw before anything is drawn.
  const TeamEntry& t = TheSeason.Teams.at(static_cast<std::size_t>(team));
  DrawButton(button::NameField);
  DrawButton(button::HorsepowerField);
  DrawText(TeamNameText.x, TeamNameText.y, FieldToText(t.TeamName), 0);
  DrawText(EngineNameText.x, EngineNameText.y, FieldToText(t.EngineName), 0);
  DrawText(HorsepowerText.x, HorsepowerText.y, NumberToText(t.Horsepower), 0);
  DrawSideView(t.CarColours);
  DrawSuitFigure(t.SuitColours);
  DrawButton(button::FirstCarSwitch);
  DrawButton(button::FirstDriverName);
  // Stops before the second slot's first arrow; the later loop includes its last.
  for (int n = button::FirstRatingArrow; n < button::SecondSlotRatingArrow; ++n) DrawButton(n);
  DrawSlot(t.FirstCar, FirstSlot);
  DrawButton(button::SecondCarSwitch);
  DrawButton(button::SecondDriverName);
  for (int n = button::SecondSlotRatingArrow; n <= button::LastRatingArrow; ++n) DrawButton(n);
  DrawSlot(t.SecondCar, SecondSlot);
}

void RedrawPaletteAndTeam() {
  HidePointer();
  DrawPaletteGrid();
  RedrawTeam(TheSeason.CurrentTeam);
  ShowPointer();
}

}  // namespace vlm
