// The editing session around the main screen: which season is open (the
// window title), whether it differs from what was last loaded or saved, the
// undo history, and the question before quitting with unsaved changes.
#pragma once

#include <cstddef>
#include <string>

namespace vlm {

struct EditorStart {
  std::string season_name;   // as given on the command line; empty for the built-in season
  bool confirm_quit = true;  // ask before quitting with unsaved changes
};

// TheSeason as it is now is the loaded season: nothing to undo, nothing unsaved.
void StartSession(const EditorStart& start);
void EndSession();

// Before and after every action of the main screen: a change of the season
// becomes an undo step made on the shown team, and the title follows.
void BeginAction();
void NoteAction();
// A save or load of the season file `name` succeeded: TheSeason is saved.
void SeasonStored(const std::string& name);
// TheSeason now comes from elsewhere (read from the game): it is titled
// `title_name` and counts as unsaved until a save names it. Undo back to the
// season as last saved gives back its name; redo, this title.
void SeasonFromElsewhere(const std::string& title_name);

// Undo or redo one change: the season as it was, on the team the change was
// made on, drawn as the main screen draws it. False when there is none.
bool UndoChange();
bool RedoChange();

bool SeasonUnsaved();
// "NAME - Velmarind", "1994 (built-in) - Velmarind", with "*" in front while unsaved.
std::string WindowTitle();
// Whether to quit now: at once with nothing unsaved (or without the question
// turned on), else the answer to "Quit without saving?".
bool MayQuit();

// The undo history's size, for benchmarks and tests.
std::size_t UndoStepsStored();
std::size_t UndoHistoryBytes();

}  // namespace vlm
