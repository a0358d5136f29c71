// The editing session around the main screen: which season is open (the
// window title), whether it differs from what was last loaded or saved, the
// undo history, and the question before quitting with unsaved changes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vlm {

struct EditorStart {
  std::string season_name;   // as given on the command line; empty for the built-in season
  bool confirm_quit = true;  // ask before quitting with unsaved changes
  std::string open_path;     // --open: a file opened as if dropped, once the editor shows
  std::string open_link;     // a season link opened as if pasted, once the editor shows
  std::string share_page;    // the page Ctrl+L makes links for; empty: velmarind: links
  // Where this editor keeps its unsaved changes against a crash (empty:
  // nowhere), and the files of editors that ended without saving, offered
  // back at start (editor/recovery.h).
  std::string recovery_file;
  std::vector<std::string> left_recovery_files;
};

// TheSeason as it is now is the loaded season: nothing to undo, nothing unsaved.
void StartSession(const EditorStart& start);
void EndSession();

// Before and after every action of the main screen: a change of the season
// becomes an undo step made on the shown team, and the title follows.
void BeginAction();
void NoteAction();
// A save succeeded: TheSeason is saved, as the season file `name` of the data
// folder, or (with `save_name` a path) as the file at that path, which the
// next Save proposes again. Undo does not undo a save: the name stays.
void SeasonStored(const std::string& name, const std::string& save_name = {});
// A season file was loaded (from the data folder by `name`, or from a path,
// titled `name` with `save_name` the path): TheSeason is saved. Undo back over
// the load gives back the name the season had before it.
void SeasonLoaded(const std::string& name, const std::string& save_name = {});
// TheSeason now comes from elsewhere, from no season file (a text season, the
// game): it is titled `title_name` and counts as unsaved until a save names
// it; the Save dialog proposes `save_name`. Undo back over it gives back the
// name the season had before; redo, this title.
void SeasonFromElsewhere(const std::string& title_name, const std::string& save_name = {});
// The title of a file by its path: "cup.vlm (/home/me/seasons)".
std::string FileTitle(const std::string& path);
// The season's name in the title; empty for the built-in season.
std::string SeasonName();
// The name the Save dialog proposes: the open season file's (a name of the
// data folder, or the path of a file opened from elsewhere), empty for the
// built-in season.
std::string ProposedSaveName();
// TheSeason as it is now is where the session starts: nothing to undo (the
// file named by --open, opened after the editor's start).
void RestartHistory();

// Undo or redo one change: the season as it was, on the team the change was
// made on, drawn as the main screen draws it. False when there is none.
bool UndoChange();
bool RedoChange();

bool SeasonUnsaved();
// `note` ("Link copied") stands in the window's title for `ms` milliseconds;
// RefreshTitle, called by the event loop, puts the title back after them.
void NoteOnTitle(const std::string& note, int ms);
void RefreshTitle();
// "NAME - Velmarind", "1994 (built-in) - Velmarind", with "*" in front while unsaved.
std::string WindowTitle();
// Whether the season may be given up: at once with nothing unsaved, else the
// answer to `question` ("Quit without saving?") on the alert panel under the
// season's name: OK gives it up, Cancel (Esc) keeps it, Save opens the Save
// dialog through `save_dialog` and gives it up once it is saved (the dialogs
// hand it in: the session opens none). After Cancel the palette panel is
// drawn again; otherwise the caller draws over the question.
// MayQuit and MayReplaceSeason (editor/season_questions.h) ask the usual two.
bool MayGiveUpSeason(const std::string& question, void (*save_dialog)());
// The question before another season replaces this one.
inline constexpr char ReplaceQuestion[] = "Replace without saving?";
// Whether quitting asks about unsaved changes (off with --no-confirm).
bool QuitAsksFirst();

// The undo history's steps, for tests.
std::size_t UndoStepsStored();

}  // namespace vlm
