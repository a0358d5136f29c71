// The team and driver exchange dialogs: a paged list of nine lines; a click
// on a line exchanges the shown team (or driver) with the one listed there.
#include <cstdlib>
#include <string>

#include "editor/buttons.h"
#include "editor/dialogs.h"
#include "editor/keys.h"
#include "season/season.h"
#include "video/mouse.h"
#include "video/screen.h"
#include "video/text.h"

namespace vlm {

namespace {

constexpr int PreviousEntry = button::ExchangePrevious, NextEntry = button::ExchangeNext;
constexpr int CancelEntry = button::ExchangeCancel;
constexpr int LinesPerPage = 9;

// What the two dialogs differ in.
struct ExchangeList {
  int pages;                           // 2 for teams, 4 for drivers
  std::string (*label)(int index);     // the line's text after its number
  bool (*choose)(int index, int own);  // exchanges and answers true, or refuses
};

std::string TeamLabel(int team) {
  const TeamEntry& entry = TheSeason.Teams.at(static_cast<std::size_t>(team));
  return FieldToText(entry.TeamName) + " " + FieldToText(entry.EngineName);
}

std::string DriverLabel(int driver) {
  return FieldToText(TheSeason.Drivers.at(static_cast<std::size_t>(driver)).DriverName);
}

// A team can be chosen only when both its cars are on, and not the shown team itself.
bool ChooseTeam(int team, int own) {
  const TeamEntry& entry = TheSeason.Teams.at(static_cast<std::size_t>(team));
  if (entry.FirstCar == 0 || entry.SecondCar == 0 || team == own) return false;
  ExchangeTeams(team, own);
  return true;
}

bool ChooseDriver(int driver, int own) {
  if (driver == own) return false;
  ExchangeDrivers(driver, own);
  return true;
}

int LineY(int line) { return 12 * line + 20; }

// Line under the pointer's y (1..9), or 0 outside the list.
int LineAt(int y) { return std::abs(y - 85) < 53 ? (y - 20) / 12 : 0; }

void DrawLine(const ExchangeList& list, int page, int line, int colour) {
  const int index = LinesPerPage * page + line;
  DrawText(69, LineY(line), NumberToText(index) + " " + list.label(index), colour);
}

// The text after the line's number; the blank between them is 7 pixels wide.
void DrawLineLabel(const ExchangeList& list, int page, int line, int colour) {
  const int index = LinesPerPage * page + line;
  DrawText(69 + TextWidth(NumberToText(index)) + 7, LineY(line), list.label(index), colour);
}

void DrawPage(const ExchangeList& list, int page) {
  for (int line = 1; line <= LinesPerPage; ++line) DrawLine(list, page, line, 8);
}

void RunExchangeList(const ExchangeList& list, int own) {
  HidePointer();
  SaveScreen();
  DrawRaisedBox(55, 28, 265, 172, 12);
  int page = 0;
  DrawPage(list, page);
  DrawButton(NextEntry);
  DrawButton(PreviousEntry);
  DrawButton(CancelEntry);
  int highlighted = 1;
  SetMouseArea(56, 29, 264, 171, 160, 100);
  ShowPointer();

  int hit = 0;
  do {
    if (PollKey() == EscKey) break;  // Esc is Cancel
    if (MouseButtons() == 1) {
      hit = ButtonAt(PreviousEntry);
      if (hit == CancelEntry) {
        if (!PressButton(CancelEntry)) hit = 0;
      } else if (hit == PreviousEntry || hit == NextEntry) {
        if (PressButton(hit)) {
          page = (page + (hit == NextEntry ? 1 : list.pages - 1)) % list.pages;
          HidePointer();
          SetPenColour(12);
          FillRectangle(56, 29, 264, 150);
          DrawPage(list, page);
          DrawLineLabel(list, page, highlighted, 0);
          ShowPointer();
        } else {
          hit = 0;
        }
      }
      // The choice is taken on the press (or where a page button was released).
      const int line = LineAt(MouseY());
      if (line != 0 && list.choose(LinesPerPage * page + line, own)) hit = CancelEntry;
    }
    const int line = LineAt(MouseY());
    if (line != 0 && line != highlighted) {
      HidePointer();
      DrawLineLabel(list, page, highlighted, 8);
      DrawLineLabel(list, page, line, 0);
      ShowPointer();
      highlighted = line;
    }
  } while (hit != CancelEntry);

  HidePointer();
  RestoreScreen();
  SetMouseArea(0, 0, 319, 199, MouseX(), MouseY());
  ShowPointer();
}

}  // namespace

void TeamExchangeDialog(int team) { RunExchangeList({2, TeamLabel, ChooseTeam}, team); }

void DriverExchangeDialog(int driver) { RunExchangeList({4, DriverLabel, ChooseDriver}, driver); }

}  // namespace vlm
