#include "editor/game_actions.h"

#include <optional>
#include <vector>

#include "editor/alert.h"
#include "editor/buttons.h"
#include "editor/keys.h"
#include "editor/season_file_list.h"
#include "editor/season_questions.h"
#include "editor/session.h"
#include "platform/dos/file_names.h"
#include "platform/dos/io_error.h"
#include "platform/pc/mouse_driver.h"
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

// The name the game's history gives the season in the editor.
std::string SeasonNameForHistory() {
  const std::string name = ProposedSaveName();
  return name.empty() ? "an unsaved season" : name;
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
    case GameWriteResult::NoSuchWrite:
      Report("Error:", "That write is no longer kept.", "Nothing was written.");
      return;
    case GameWriteResult::RebuiltOtherwise:
      Report("Error:", "That write cannot be rebuilt as it was", "(the kept original changed): nothing was written.");
      return;
    case GameWriteResult::Done:
    case GameWriteResult::NothingKept:
      return;
  }
}

// "3: mine, written 3 Jan 14:02 (in the game now)", "0: the originals".
std::string WriteLine(const GameHistoryNow& history, int number) {
  std::string line = number == 0 ? "0: the originals" : std::to_string(number) + ": ";
  for (const HistoryEntry& w : history.writes)
    if (w.number == number) line += w.season + ", written " + WrittenShort(w.time);
  return line + (history.holds == number ? " (in the game now)" : "");
}

// The write to put back, picked from the game's history (the originals
// first, as Restore without a history puts them back, then the writes newest
// first) with Left and Right (or Up and Down, the wheel), Enter or a click;
// nothing after Esc or the right button.
std::optional<int> PickWrite(const GameHistoryNow& history) {
  std::vector<int> numbers = {0};
  for (auto w = history.writes.rbegin(); w != history.writes.rend(); ++w) numbers.push_back(w->number);
  std::size_t at = 0;
  const int left = KeyCode(platform::Key::Left), right = KeyCode(platform::Key::Right);
  const int up = KeyCode(platform::Key::Up), down = KeyCode(platform::Key::Down);
  bool draw = true;
  for (;;) {
    if (draw) {
      HidePointer();
      DrawPanelMessage("Restore:", "Which write to put back? (Left, Right, Enter)",
                       Cut(WriteLine(history, numbers[at])));
      DrawText(5, 44, Cut(std::to_string(at + 1) + " of " + std::to_string(numbers.size()) + "; Esc: nothing"), 0);
      ShowPointer();
      draw = false;
    }
    const int key = PollKey();
    const int wheel = platform::MouseTakeWheel();
    if (key == EscKey || MouseButtons() == 2) break;
    if (key == EnterKey || MouseButtons() == 1) {
      WaitForNoButtons();
      return numbers[at];
    }
    const bool later = key == right || key == down || wheel > 0, earlier = key == left || key == up || wheel < 0;
    if (later && at + 1 < numbers.size()) {
      ++at;
      draw = true;
    } else if (earlier && at > 0) {
      --at;
      draw = true;
    }
  }
  WaitForNoButtons();
  return std::nullopt;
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
  GameWriteOutcome outcome = WriteSeasonIntoGame(TheSeason, SeasonNameForHistory(), files, choices);
  if (outcome.result == GameWriteResult::Damaged) {
    ReportNotes(outcome);
    ReportDamage(outcome, "It is left as it is.");
    if (!Ask("A kept original is damaged.", "Write anyway?")) return {false, true};
    choices.keep_damaged_originals = true;
    outcome = WriteSeasonIntoGame(TheSeason, SeasonNameForHistory(), files, choices);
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
  // With writes in the game's history, which one to put back is picked
  // first; without, the question is the originals'.
  GameHistoryNow history;
  try {
    history = HistoryOfGame(exe);
  } catch (const platform::IoFailure&) {
  }
  int write = 0;
  if (history.writes.empty()) {
    if (!Ask("Put the kept originals back into", exe + "?")) return {};
  } else {
    const auto picked = PickWrite(history);
    if (!picked) return {};
    write = *picked;
  }
  const GameWriteOutcome outcome = RestoreGameWrite(FilesOf(target), write);
  ReportNotes(outcome);
  if (outcome.result == GameWriteResult::NothingKept) {
    ReportProblem("No original of " + exe + " is kept.");
    return {};
  }
  if (outcome.result != GameWriteResult::Done) {
    ReportRefusal(outcome, target);
    return {false, true};
  }
  if (write > 0) {
    Report("Done:", exe + " and " + target.names, "hold write " + std::to_string(write) + " again.");
    return {true, true};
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
