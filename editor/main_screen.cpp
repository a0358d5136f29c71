// The editor's start and the main screen: graphics on, the title box, the
// screen composed off-screen and shown in one piece, the team view, and
// graphics off again when the event loop ends.
#include "editor/main_screen.h"

#include <algorithm>

#include "editor/buttons.h"
#include "editor/dropped_file.h"
#include "editor/event_loop.h"
#include "editor/photo.h"
#include "editor/pictures.h"
#include "editor/session.h"
#include "platform/host.h"
#include "season/season.h"
#include "tables/button_table.h"
#include "tables/tables.h"
#include "video/mouse.h"
#include "video/screen.h"
#include "video/text.h"

namespace vlm {

namespace {

constexpr int PanelFace = 12;
constexpr int CustomColourDriver = 40;  // its helmet bytes 0..14 hold the five custom colours

void ShowCustomColour(int entry, Rgb colour) { SetPaletteEntry(colour.red, colour.green, colour.blue, entry); }

// The graphics switch and the start-up palette replaced entries 195..199:
// take them from the season again.
void LoadCustomColours() {
  const auto& stored = TheSeason.Drivers[CustomColourDriver].HelmetColours;
  for (int c = 1; c <= 5; ++c) {
    const std::size_t at = static_cast<std::size_t>(3 * (c - 1));
    const Rgb colour{stored[at], stored[at + 1], stored[at + 2]};
    TheSeason.LoadedCustomColours[static_cast<std::size_t>(c)] = colour;
    TheSeason.WorkPaletteEntry(FirstCustomEntry - 1 + c) = colour;
    ShowCustomColour(FirstCustomEntry - 1 + c, colour);
  }
}

void ComposeScreen() {
  DrawTarget = SaveBuffer;
  ClearSurface(0);
  DrawPaletteGrid();
  TheSeason.CurrentTeam = 1;
  DrawTeamView(1);
  DrawTarget = ScreenSurface();
  std::copy(SaveBuffer, SaveBuffer + SurfaceBytes, ScreenSurface());
}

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

void RunMainScreen(const EditorStart& start) {
  // Every run starts the editor's state afresh.
  ButtonTable = BuiltInButtonTable;
  SelectedColour = 0;
  TheSeason.CurrentTeam = 1;
  SetCustomColourSink(ShowCustomColour);
  try {
    StartSession(start);  // before the window shows, so that it shows with its title
    EnterGraphicsMode();
    SetPaletteBlock(StartupPalette.data(), 0, 256);
    SetPaletteEntry(63, 63, 63, 255);
    ShowTitleBox();
    LoadCustomColours();
    UnpackPhoto();
    LayoutButtons();
    BuildSlotMap();
    ComposeScreen();
    WaitForNoButtons();
    ShowPointer();
    if (!start.open_path.empty()) {
      OpenDroppedFile(start.open_path);
      RestartHistory();  // the file is where the session starts
    }
    RunEventLoop();
  } catch (const platform::WindowClosed&) {
    // A closed window ends the editor like a completed Quit.
  } catch (...) {
    EndSession();
    SetCustomColourSink(nullptr);
    LeaveGraphicsMode();
    throw;
  }
  EndSession();
  SetCustomColourSink(nullptr);
  LeaveGraphicsMode();
}

}  // namespace vlm
