#include "editor/session.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "editor/alert.h"
#include "editor/buttons.h"
#include "editor/history.h"
#include "editor/pictures.h"
#include "editor/season_file_list.h"
#include "editor/team_picture.h"
#include "platform/pc/host.h"
#include "platform/pc/mouse_driver.h"
#include "season/season.h"
#include "video/mouse.h"
#include "video/screen.h"

namespace vlm {

namespace {

struct Session {
  SeasonHistory history;
  std::array<std::uint8_t, SurfaceBytes> before{};  // the screen as the action found it
  Season saved;                                     // as last loaded or saved
  std::string name;                                 // shown in the title
  std::string save_name;                            // proposed by the Save dialog
  bool from_elsewhere = false;                      // not saved since it came from elsewhere
  // The names that undo and redo go back to: the one last loaded or saved,
  // and the title (and proposed name) of the season that last came from
  // elsewhere, as it came.
  std::string saved_name;
  std::string elsewhere_name;
  std::string elsewhere_save_name;
  Season elsewhere;
  bool confirm_quit = true;
  std::string title;  // as last set
};

Session& TheSession() {
  static Session session;
  return session;
}

void ShowTitle() {
  Session& s = TheSession();
  const std::string title = WindowTitle();
  if (title == s.title) return;
  s.title = title;
  if (platform::Host* host = platform::CurrentHost()) host->SetTitle(title.c_str());
}

// While the question is on and something is unsaved, the close button is
// answered by the event loop instead of ending the editor at once.
bool HoldClose() { return TheSession().confirm_quit && SeasonUnsaved(); }

// After an undo or redo: the season as it came from elsewhere takes that
// title again, the season as last saved its name.
void FollowName() {
  Session& s = TheSession();
  if (s.elsewhere_name.empty()) return;
  if (SameSeasonData(TheSeason, s.elsewhere)) {
    s.name = s.elsewhere_name;
    s.save_name = s.elsewhere_save_name;
    s.from_elsewhere = true;
  } else if (SameSeasonData(TheSeason, s.saved)) {
    s.name = s.saved_name;
    s.save_name = s.saved_name;
    s.from_elsewhere = false;
  }
}

bool StepHistory(bool back) {
  const SeasonHistory::Step step = back ? TheSession().history.Undo() : TheSession().history.Redo();
  if (step.season == nullptr) return false;
  TheSeason = *step.season;
  TheSeason.CurrentTeam = static_cast<std::int16_t>(step.team);
  for (int entry = FirstCustomEntry; entry < FirstCustomEntry + 5; ++entry) {
    const Rgb colour = TheSeason.WorkPaletteEntry(entry);
    SetPaletteEntry(colour.red, colour.green, colour.blue, entry);
  }
  ShowTeamView(step.team, *step.fixes);
  FollowName();
  ShowTitle();
  return true;
}

}  // namespace

void StartSession(const EditorStart& start) {
  Session& s = TheSession();
  s.history.Start(TheSeason);
  s.saved = TheSeason;
  s.name = start.season_name;
  s.save_name = start.season_name;
  s.saved_name = s.name;
  s.elsewhere_name.clear();
  s.from_elsewhere = false;
  s.confirm_quit = start.confirm_quit;
  s.title.clear();
  platform::SetCloseGuard(HoldClose);
  ShowTitle();
}

void EndSession() { platform::SetCloseGuard(nullptr); }

void BeginAction() {
  Session& s = TheSession();
  std::copy(ScreenSurface(), ScreenSurface() + SurfaceBytes, s.before.begin());
}

void NoteAction() {
  Session& s = TheSession();
  if (s.history.Differs(TheSeason)) {
    const int team = TheSeason.CurrentTeam;
    // Both pictures as fixes to the team view of the team the change was made on.
    PictureFixes before = FixesAgainstFresh(s.before.data(), s.history.Current(), team);
    PictureFixes after = FixesAgainstFresh(ScreenSurface(), TheSeason, team);
    s.history.Record(TheSeason, team, std::move(before), std::move(after));
  }
  ShowTitle();
}

void SeasonStored(const std::string& name) {
  Session& s = TheSession();
  s.saved = TheSeason;
  s.name = name;
  s.save_name = name;
  s.saved_name = name;
  s.elsewhere_name.clear();
  s.from_elsewhere = false;
}

void SeasonFromElsewhere(const std::string& title_name, const std::string& save_name) {
  Session& s = TheSession();
  s.name = title_name;
  s.save_name = save_name;
  s.from_elsewhere = true;
  s.elsewhere_name = title_name;
  s.elsewhere_save_name = save_name;
  s.elsewhere = TheSeason;
}

std::string ProposedSaveName() { return TheSession().save_name; }

void RestartHistory() {
  TheSession().history.Start(TheSeason);
  ShowTitle();
}

bool UndoChange() { return StepHistory(true); }
bool RedoChange() { return StepHistory(false); }

bool SeasonUnsaved() { return TheSession().from_elsewhere || !SameSeasonData(TheSeason, TheSession().saved); }

std::string WindowTitle() {
  const Session& s = TheSession();
  return (SeasonUnsaved() ? "*" : "") + (s.name.empty() ? std::string("1994 (built-in)") : s.name) + " - Velmarind";
}

bool MayGiveUpSeason(const std::string& question, void (*save_dialog)()) {
  Session& s = TheSession();
  if (!SeasonUnsaved()) return true;
  // The pointer's place and area as the caller had them (the main screen's,
  // or a panel's in the dialog area) come back afterwards.
  const int x = MouseX(), y = MouseY();
  const platform::MouseState& mouse = platform::TheMouse();
  const int left = mouse.min_x / 2, right = mouse.max_x / 2, top = mouse.min_y, bottom = mouse.max_y;
  SetMouseArea(0, 0, 319, 60, 160, 30);
  // The name stops short of the Save button.
  const std::string name = ShortenedInMiddle(s.name.empty() ? "1994 (built-in)" : s.name, 238);
  bool give_up = false;
  switch (AskAlertWithSave(name, question)) {
    case Answer::Ok:
      give_up = true;
      break;
    case Answer::Save:
      WaitForNoButtons();
      save_dialog();
      give_up = !SeasonUnsaved();
      break;
    case Answer::Cancel:
      break;
  }
  SetMouseArea(left, top, right, bottom, x, y);
  if (!give_up) {
    HidePointer();
    DrawPaletteGrid();
    ShowPointer();
  }
  ShowTitle();
  return give_up;
}

bool QuitAsksFirst() { return TheSession().confirm_quit; }

std::size_t UndoStepsStored() { return TheSession().history.Steps(); }
std::size_t UndoHistoryBytes() { return TheSession().history.Bytes(); }

}  // namespace vlm
