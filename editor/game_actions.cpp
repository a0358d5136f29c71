#include "editor/game_actions.h"

#include "editor/alert.h"
#include "editor/buttons.h"
#include "editor/keys.h"
#include "editor/season_file_list.h"
#include "editor/season_questions.h"
#include "editor/session.h"
#include "platform/dos/file_names.h"
#include "platform/dos/io_error.h"
#include "platform/pc/transliteration.h"
#include "season/game_transfer.h"
#include "season/game_write.h"
#include "season/originals.h"
#include "season/season.h"
#include "tables/game_layouts.h"
#include "video/mouse.h"
#include "video/text.h"

namespace vlm {

namespace {

constexpr int LineWidth = 310;

std::string Cut(const std::string& text) { return ShortenedAtLeft(platform::AsciiOf(text), LineWidth); }

// A message on the panel, up to three lines, until a click, Enter or Esc.
void Report(const std::string& title, const std::string& first, const std::string& second,
            const std::string& third = {}) {
  HidePointer();
  DrawPanelMessage(title, Cut(first), Cut(second));
  if (!third.empty()) DrawText(5, 44, Cut(third), 0);
  ShowPointer();
  for (int key = NoKey; MouseButtons() == 0; key = PollKey()) {
    if (key == EnterKey || key == EscKey) break;
  }
  WaitForNoButtons();
}

void ReportProblem(const std::string& problem) { Report("Error:", problem, "Nothing was written."); }

std::string Failure(const platform::IoFailure& failure) {
  return failure.what_failed() + " " + failure.path() + ": " + platform::DosErrorText(failure.code()) + ".";
}

// The problem that stops a write, or empty.
std::string ProblemOf(const GameTarget& target) {
  if (!target.game.problem.empty()) return target.game.problem;
  return NamesFileProblem(target.names, NamesUse::Write);
}

// The problem that stops a read, or empty: a read-only game or names file is read.
std::string ReadProblemOf(const GameTarget& target) {
  if (!target.game.Recognised()) return target.game.problem;
  return NamesFileProblem(target.names, NamesUse::Read);
}

bool Ask(const std::string& first, const std::string& second) {
  const bool yes = AskAlert(Cut(first), Cut(second));
  WaitForNoButtons();
  return yes;
}

// "GAME" of ".../GAME.EXE".
std::string GameName(const std::string& exe) {
  const std::string file = exe.substr(platform::FolderPrefixOf(exe).size());
  const auto dot = file.rfind('.');
  return dot == 0 || dot == std::string::npos ? file : file.substr(0, dot);
}

GameFiles FilesOf(const GameTarget& target) {
  return {target.game.exe, target.names, GameLayouts[static_cast<std::size_t>(target.game.variant)]};
}

// A line said before an outcome (an interrupted write undone, originals
// recorded), on a message of its own, in two lines at its ';' or ':'.
void ReportNote(const std::string& note) {
  auto cut = note.find(';');
  if (cut == std::string::npos) cut = note.find(" were ");
  if (cut == std::string::npos) cut = note.size();
  Report("Note:", note.substr(0, cut + 1), cut + 1 < note.size() ? note.substr(cut + 1) : std::string());
}

void ReportNotes(const GameWriteOutcome& outcome) {
  for (const std::string& note : outcome.notes) ReportNote(note);
}

// The damaged kept original: its name and what is wrong with it, then `then`.
void ReportDamage(const GameWriteOutcome& outcome, const std::string& then) {
  const std::string& file = outcome.damaged_file;
  const std::string prefix = "The kept original " + file + " ";
  std::string why = outcome.damaged.rfind(prefix, 0) == 0 ? outcome.damaged.substr(prefix.size()) : outcome.damaged;
  std::string more;
  if (const auto colon = why.find(": "); colon != std::string::npos) {
    more = why.substr(colon + 2);
    why.resize(colon + 1);
  }
  const std::string first = "The kept original " + file.substr(platform::FolderPrefixOf(file).size()) + " " + why;
  if (more.empty()) {
    Report("Error:", first, then);
  } else {
    Report("Error:", first, more, then);
  }
}

// What stopped a write or a restore, and what each file is now.
void ReportRefusal(const GameWriteOutcome& outcome, const GameTarget& target) {
  switch (outcome.result) {
    case GameWriteResult::Busy:
      Report("Error:", "Another program is writing into", target.game.exe + "; nothing was written.");
      return;
    case GameWriteResult::Damaged:
      ReportDamage(outcome, "Nothing was written.");
      return;
    case GameWriteResult::NamesUnopenable:
      Report("Error:", "Can't open " + target.names + ".", "Nothing was written.");
      return;
    case GameWriteResult::Failed:
      Report("Error:", Failure(*outcome.failure), outcome.files_now);
      return;
    case GameWriteResult::Done:
    case GameWriteResult::NothingKept:
      return;
  }
}

}  // namespace

ActionOutcome WriteToGame(const GameTarget& target) {
  if (const std::string problem = ProblemOf(target); !problem.empty()) {
    ReportProblem(problem);
    return {};
  }
  const std::string& exe = target.game.exe;
  if (!Ask("Write the season into", exe + "?")) return {};
  // The game may have been changed, replaced or removed since the panel looked at it.
  if (!GameUnchanged(target.game)) {
    Report("Error:", exe, "has changed since it was chosen: nothing was written.", "Look at it again.");
    return {false, true};
  }
  const GameFiles files = FilesOf(target);
  WriteChoices choices;
  GameWriteOutcome outcome = WriteSeasonIntoGame(TheSeason, files, choices);
  if (outcome.result == GameWriteResult::Damaged) {
    ReportNotes(outcome);
    ReportDamage(outcome, "It is left as it is.");
    if (!Ask("A kept original is damaged.", "Write anyway?")) return {false, true};
    choices.keep_damaged_originals = true;
    outcome = WriteSeasonIntoGame(TheSeason, files, choices);
  }
  ReportNotes(outcome);
  if (outcome.result != GameWriteResult::Done) {
    ReportRefusal(outcome, target);
    return {false, true};
  }
  Report("Done:", exe + " updated.", target.names + " created.",
         outcome.kept_game ? "Its original is kept: Restore puts it back." : std::string());
  return {true, true};
}

ActionOutcome ReadFromGame(const GameTarget& target) {
  if (const std::string problem = ReadProblemOf(target); !problem.empty()) {
    Report("Error:", problem, "Nothing was read.");
    return {};
  }
  // The one question before unsaved changes are replaced (editor/session.h).
  if (!MayReplaceSeason()) return {};
  // Read into a copy, so a read that fails half-way leaves the season as it was.
  Season read = TheSeason;
  try {
    // No writer meanwhile, and an interrupted write undone first.
    const GameHold hold = HoldGame(target.game.exe, false);
    if (hold.busy) {
      Report("Error:", "Another program is writing into", target.game.exe + "; nothing was read.");
      return {false, true};
    }
    if (!hold.undone.empty()) ReportNote(hold.undone);
    ReadSeasonFromGameFiles(read, GameLayouts[static_cast<std::size_t>(target.game.variant)], target.game.exe,
                            target.names);
  } catch (const platform::IoFailure& failure) {
    Report("Error:", Failure(failure), "Nothing was read.");
    return {false, true};
  }
  TheSeason = read;
  SeasonFromElsewhere(GameName(target.game.exe) + " (from the game)");
  return {true, false};
}

ActionOutcome RestoreGame(const GameTarget& target) {
  const std::string& exe = target.game.exe;
  if (exe.empty() || !target.game.Recognised()) {
    ReportProblem(target.game.problem);
    return {};
  }
  if (!Ask("Put the kept originals back into", exe + "?")) return {};
  const GameWriteOutcome outcome = RestoreGameOriginals(FilesOf(target));
  ReportNotes(outcome);
  if (outcome.result == GameWriteResult::NothingKept) {
    ReportProblem("No original of " + exe + " is kept.");
    return {};
  }
  if (outcome.result != GameWriteResult::Done) {
    ReportRefusal(outcome, target);
    return {false, true};
  }
  Report("Done:", exe + " restored.",
         outcome.names_done ? target.names + " restored." : "No original of " + target.names + " is kept.");
  return {true, true};
}

void FinishInterruptedWrite(const FoundGame& game) {
  if (!game.Recognised()) return;
  try {
    // Another writer at work finishes its own write: the panel does not wait for it.
    const GameHold hold = HoldGame(game.exe, false, 0);
    if (!hold.undone.empty()) ReportNote(hold.undone);
  } catch (const platform::IoFailure& failure) {
    Report("Error:", "The last write into the game could not be undone:", Failure(failure));
  }
}

}  // namespace vlm
