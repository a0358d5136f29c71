#include "editor/session.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "editor/alert.h"
#include "editor/buttons.h"
#include "editor/history.h"
#include "editor/pictures.h"
#include "editor/season_file_list.h"
#include "editor/team_picture.h"
#include "platform/pc/clock.h"
#include "platform/pc/host.h"
#include "platform/pc/mouse_driver.h"
#include "season/season.h"
#include "video/mouse.h"
#include "video/screen.h"

namespace vlm {

namespace {

// Which file the season is, as the title and the Save dialog name it: a
// season file of the data folder, a file by its path, or a season from no
// file (a text season, the game). A load or a season from elsewhere starts a
// new one; a save renames the one in use. Every undo step keeps the one it was
// made under, so undoing a load gives back the name with the season.
struct Naming {
  std::string name;             // shown in the title; empty for the built-in season
  std::string save_name;        // proposed by the Save dialog: a name, or a path
  bool from_elsewhere = false;  // not saved since it came from elsewhere
  Season saved;                 // as last loaded or saved
};

struct Session {
  SeasonHistory history;
  std::array<std::uint8_t, SurfaceBytes> before{};  // the screen as the action found it
  std::vector<Naming> namings;                      // those the undo steps were made under
  std::size_t naming = 0;                           // the one in use
  bool confirm_quit = true;
  std::string title;  // as last set
  std::string note;   // shown in the title until note_until (the clock's ms)
  std::uint64_t note_until = 0;

  Naming& Current() { return namings[naming]; }
};

Session& TheSession() {
  static Session session;
  return session;
}

void ShowTitle() {
  Session& s = TheSession();
  if (!s.note.empty() && platform::NowMs() >= s.note_until) s.note.clear();
  const std::string title = s.note.empty() ? WindowTitle() : s.note + " - Velmarind";
  if (title == s.title) return;
  s.title = title;
  if (platform::Host* host = platform::CurrentHost()) host->SetTitle(title.c_str());
}

// While the question is on and something is unsaved, the close button is
// answered by the event loop instead of ending the editor at once.
bool HoldClose() { return TheSession().confirm_quit && SeasonUnsaved(); }

// The session starts over on TheSeason under one naming.
void StartNamings(Naming naming) {
  Session& s = TheSession();
  s.namings.assign(1, std::move(naming));
  s.naming = 0;
  s.history.Start(TheSeason, 0);
}

// Another season came in: a new naming, which the next undo step carries.
void NewNaming(const std::string& name, const std::string& save_name, bool from_elsewhere) {
  Session& s = TheSession();
  s.namings.push_back({name, save_name, from_elsewhere, TheSeason});
  s.naming = s.namings.size() - 1;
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
  TheSession().naming = step.label;
  ShowTitle();
  return true;
}

}  // namespace

void StartSession(const EditorStart& start) {
  Session& s = TheSession();
  StartNamings({start.season_name, start.season_name, false, TheSeason});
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
    s.history.Record(TheSeason, team, std::move(before), std::move(after), s.naming);
  }
  ShowTitle();
}

void SeasonStored(const std::string& name, const std::string& save_name) {
  Naming& naming = TheSession().Current();
  naming.name = name;
  naming.save_name = save_name.empty() ? name : save_name;
  naming.from_elsewhere = false;
  naming.saved = TheSeason;
}

void SeasonLoaded(const std::string& name, const std::string& save_name) {
  NewNaming(name, save_name.empty() ? name : save_name, false);
}

void SeasonFromElsewhere(const std::string& title_name, const std::string& save_name) {
  NewNaming(title_name, save_name, true);
}

std::string FileTitle(const std::string& path) {
  const std::size_t folder = path.find_last_of("/\\");
  if (folder == std::string::npos) return path;
  return path.substr(folder + 1) + " (" + (folder == 0 ? path.substr(0, 1) : path.substr(0, folder)) + ")";
}

std::string SeasonName() { return TheSession().Current().name; }

std::string ProposedSaveName() { return TheSession().Current().save_name; }

void RestartHistory() {
  StartNamings(TheSession().Current());
  ShowTitle();
}

bool UndoChange() { return StepHistory(true); }
bool RedoChange() { return StepHistory(false); }

void NoteOnTitle(const std::string& note, int ms) {
  Session& s = TheSession();
  s.note = note;
  s.note_until = platform::NowMs() + static_cast<std::uint64_t>(ms);
  if (platform::Host* host = platform::CurrentHost()) host->WakeBy(s.note_until);
  ShowTitle();
}

void RefreshTitle() {
  if (!TheSession().note.empty()) ShowTitle();
}

bool SeasonUnsaved() {
  Naming& naming = TheSession().Current();
  return naming.from_elsewhere || !SameSeasonData(TheSeason, naming.saved);
}

std::string WindowTitle() {
  const std::string& name = TheSession().Current().name;
  return (SeasonUnsaved() ? "*" : "") + (name.empty() ? std::string("1994 (built-in)") : name) + " - Velmarind";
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
  const std::string& current = s.Current().name;
  const std::string name = ShortenedInMiddle(current.empty() ? "1994 (built-in)" : current, 238);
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

}  // namespace vlm
