#include "editor/game_actions.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "editor/alert.h"
#include "editor/buttons.h"
#include "editor/keys.h"
#include "editor/season_file_list.h"
#include "editor/season_questions.h"
#include "editor/session.h"
#include "platform/dos/file_names.h"
#include "platform/dos/io_error.h"
#include "platform/pc/host.h"
#include "platform/pc/key_table.h"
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
// A question's lines stop short of its OK and Cancel buttons.
constexpr int QuestionWidth = 240;
// The least of a path that is shown beside words on one line.
constexpr int LeastOfPath = 70;

// One line of a message: words around a path. Only the path is cut (at its
// left, so that the file's name shows), never the words; where the words
// leave too little room beside it, the path stands on a line of its own.
struct Line {
  Line(const char* words) : before(words) {}             // NOLINT: plain words are a line
  Line(std::string words) : before(std::move(words)) {}  // NOLINT
  Line(std::string words_before, std::string the_path, std::string words_after)
      : before(std::move(words_before)), path(std::move(the_path)), after(std::move(words_after)) {}
  std::string before, path, after;
};

int Width(const std::string& text) { return text.empty() ? 0 : TextWidth(text); }

std::vector<std::string> Shown(const std::vector<Line>& lines, int width) {
  std::vector<std::string> shown;
  for (const Line& line : lines) {
    if (line.path.empty()) {
      shown.push_back(ShortenedToWidth(platform::AsciiOf(line.before), width));
      continue;
    }
    const std::string path = platform::AsciiOf(line.path);
    const int room = width - Width(line.before) - Width(line.after);
    if (room >= std::min(LeastOfPath, Width(path))) {
      shown.push_back(line.before + ShortenedAtLeft(path, room) + line.after);
      continue;
    }
    // The words after the path go on the next line, without their leading blank.
    shown.push_back(line.before.empty() ? ShortenedAtLeft(path, width) : ShortenedToWidth(line.before, width));
    if (!line.before.empty()) shown.push_back(ShortenedAtLeft(path, width));
    const std::string after = line.after.starts_with(' ') ? line.after.substr(1) : line.after;
    if (!after.empty()) shown.push_back(ShortenedToWidth(after, width));
  }
  return shown;
}

// A message on the panel, up to three lines, until a click or any key (a
// command of the main screen is left for it).
void Report(const std::string& title, const std::vector<Line>& lines) {
  const std::vector<std::string> shown = Shown(lines, LineWidth);
  HidePointer();
  DrawPanelMessage(title, shown.size() > 0 ? shown[0] : "", shown.size() > 1 ? shown[1] : "");
  if (shown.size() > 2) DrawText(5, 44, shown[2], 0);
  ShowPointer();
  std::string words = title;
  for (const Line& line : lines) words += " " + line.before + line.path + line.after;
  platform::Announce(words);
  WaitForAnyPress();
  WaitForNoButtons();
}

// A problem found before anything was done: the message of the game finder
// or the names file's check, which starts with the path it is about.
Line ProblemLine(const std::string& problem, const GameTarget& target) {
  for (const std::string* path : {&target.game.exe, &target.names}) {
    if (!path->empty() && problem.starts_with(*path)) return {"", *path, problem.substr(path->size())};
  }
  return problem;
}

void ReportProblem(const std::string& problem, const GameTarget& target, const char* outcome) {
  Report("Error:", {ProblemLine(problem, target), outcome});
}

Line Failure(const platform::IoFailure& failure) {
  return {failure.what_failed() + " ", failure.path(),
          std::string(": ") + platform::DosErrorText(failure.code()) + "."};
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

bool Ask(const std::string& words, const std::string& path) {
  const std::vector<std::string> shown = Shown({Line(words), Line("", path, "?")}, QuestionWidth);
  const bool yes = AskAlert(shown[0], shown[1]);
  WaitForNoButtons();
  return yes;
}

// "GAME" of ".../GAME.EXE".
std::string GameName(const std::string& exe) {
  // Only the last dot counts: "A.B.EXE" gives "A.B". A name without a dot, or with its only dot in
  // front, stays whole.
  const std::string file = exe.substr(platform::FolderPrefixOf(exe).size());
  const auto dot = file.rfind('.');
  return dot == 0 || dot == std::string::npos ? file : file.substr(0, dot);
}

// A question of two plain lines.
bool AskPlain(const std::string& first, const std::string& second) {
  const std::vector<std::string> shown = Shown({Line(first), Line(second)}, QuestionWidth);
  const bool yes = AskAlert(shown[0], shown[1]);
  WaitForNoButtons();
  return yes;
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
// recorded), on a message of its own: the game's path in it shown as a path.
void ReportNote(const std::string& note) {
  for (const char* start : {"The last write into ", "The originals kept before in "}) {
    const std::string lead = start;
    if (note.rfind(lead, 0) != 0) continue;
    const auto end = note.find(lead[4] == 'l' ? " was interrupted; " : " were recorded");
    if (end == std::string::npos) break;
    const std::string rest = note.substr(end + 1);
    const auto semicolon = rest.find("; ");
    if (semicolon == std::string::npos) {
      Report("Note:", {Line(lead, note.substr(lead.size(), end - lead.size()), ""), rest});
    } else {
      Report("Note:", {Line(lead, note.substr(lead.size(), end - lead.size()), ""), rest.substr(0, semicolon + 1),
                       rest.substr(semicolon + 2)});
    }
    return;
  }
  Report("Note:", {note});
}

void ReportNotes(const GameWriteOutcome& outcome) {
  for (const std::string& note : outcome.notes) ReportNote(note);
}

// The damaged kept original: its name and what is wrong with it, then `then`.
void ReportDamage(const GameWriteOutcome& outcome, const char* then) {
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
    Report("Error:", {first, then});
  } else {
    Report("Error:", {first, more, then});
  }
}

// What stopped a write or a restore, and what each file is now.
void ReportRefusal(const GameWriteOutcome& outcome, const GameTarget& target) {
  switch (outcome.result) {
    case GameWriteResult::Busy:
      Report("Error:", {"Another program is writing into", Line("", target.game.exe, ";"), "nothing was written."});
      return;
    case GameWriteResult::Damaged:
      ReportDamage(outcome, "Nothing was written.");
      return;
    case GameWriteResult::NamesUnopenable:
      Report("Error:", {Line("Can't open ", target.names, "."), "Nothing was written."});
      return;
    case GameWriteResult::Failed:
      Report("Error:", {Failure(*outcome.failure), outcome.files_now});
      return;
    case GameWriteResult::NoSuchWrite:
      Report("Error:", {"That write is no longer kept.", "Nothing was written."});
      return;
    case GameWriteResult::RebuiltOtherwise:
      Report("Error:", {"That write cannot be rebuilt as it was", "(the kept original changed): nothing was written."});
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
      const std::vector<std::string> shown =
          Shown({"Which write to put back? (Left, Right, Enter)", WriteLine(history, numbers[at]),
                 std::to_string(at + 1) + " of " + std::to_string(numbers.size()) + "; Esc: nothing"},
                LineWidth);
      HidePointer();
      DrawPanelMessage("Restore:", shown[0], shown[1]);
      DrawText(5, 44, shown[2], 0);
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
    ReportProblem(problem, target, "Nothing was written.");
    return {};
  }
  const std::string& exe = target.game.exe;
  if (!Ask("Write the season into", exe)) return {};
  // The game may have been changed, replaced or removed since the panel looked at it.
  if (!GameUnchanged(target.game)) {
    Report("Error:", {Line("", exe, ""), "has changed since it was chosen: nothing was written.", "Look at it again."});
    return {false, true};
  }
  const GameFiles files = FilesOf(target);
  WriteChoices choices;
  GameWriteOutcome outcome = WriteSeasonIntoGame(TheSeason, SeasonNameForHistory(), files, choices);
  if (outcome.result == GameWriteResult::Damaged) {
    ReportNotes(outcome);
    ReportDamage(outcome, "It is left as it is.");
    if (!AskPlain("A kept original is damaged.", "Write anyway?")) return {false, true};
    choices.keep_damaged_originals = true;
    outcome = WriteSeasonIntoGame(TheSeason, SeasonNameForHistory(), files, choices);
  }
  ReportNotes(outcome);
  if (outcome.result != GameWriteResult::Done) {
    ReportRefusal(outcome, target);
    return {false, true};
  }
  // The names file was there (the panel writes only into one that is), so it
  // is updated, not created.
  Report("Done:", {Line("", exe, " updated."), Line("", target.names, " updated."),
                   outcome.kept_game ? "Its original is kept: Restore puts it back." : ""});
  return {true, true};
}

ActionOutcome ReadFromGame(const GameTarget& target) {
  if (const std::string problem = ReadProblemOf(target); !problem.empty()) {
    ReportProblem(problem, target, "Nothing was read.");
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
      Report("Error:", {"Another program is writing into", Line("", target.game.exe, ";"), "nothing was read."});
      return {false, true};
    }
    if (!hold.undone.empty()) ReportNote(hold.undone);
    ReadSeasonFromGameFiles(read, GameLayouts[static_cast<std::size_t>(target.game.variant)], target.game.exe,
                            target.names);
  } catch (const platform::IoFailure& failure) {
    Report("Error:", {Failure(failure), "Nothing was read."});
    return {false, true};
  }
  TheSeason = read;
  SeasonFromElsewhere(GameName(target.game.exe) + " (from the game)");
  return {true, false};
}

ActionOutcome RestoreGame(const GameTarget& target) {
  const std::string& exe = target.game.exe;
  if (exe.empty()) {
    ReportProblem(target.game.problem, target, "Nothing was written.");
    return {};
  }
  // Whether anything is kept is told before the question, not after it;
  // with writes in the game's history, which one to put back is picked.
  GameHistoryNow history;
  try {
    history = HistoryOfGame(exe);
  } catch (const platform::IoFailure&) {
    history.kept = KeptOriginalsOf(exe, target.names).game;
  }
  if (!history.kept) {
    Report("Error:", {Line("No original of ", exe, " is kept."), "Nothing was written."});
    return {};
  }
  int write = 0;
  if (history.writes.empty()) {
    if (!Ask("Put the kept originals back into", exe)) return {};
  } else {
    const auto picked = PickWrite(history);
    if (!picked) return {};
    write = *picked;
  }
  const GameWriteOutcome outcome = RestoreGameWrite(FilesOf(target), write);
  ReportNotes(outcome);
  if (outcome.result == GameWriteResult::NothingKept) {
    Report("Error:", {Line("No original of ", exe, " is kept."), "Nothing was written."});
    return {};
  }
  if (outcome.result != GameWriteResult::Done) {
    ReportRefusal(outcome, target);
    return {false, true};
  }
  if (write > 0) {
    Report("Done:",
           {Line("", exe, " and"), Line("", target.names, ""), "hold write " + std::to_string(write) + " again."});
    return {true, true};
  }
  Report("Done:",
         {Line("", exe, " restored."), outcome.names_done ? Line("", target.names, " restored.")
                                                          : Line("No original of ", target.names, " is kept.")});
  return {true, true};
}

void FinishInterruptedWrite(const FoundGame& game) {
  if (!game.Recognised()) return;
  try {
    // Another writer at work finishes its own write: the panel does not wait for it.
    const GameHold hold = HoldGame(game.exe, false, 0);
    if (!hold.undone.empty()) ReportNote(hold.undone);
  } catch (const platform::IoFailure& failure) {
    Report("Error:", {"The last write into the game could not be undone:", Failure(failure)});
  }
}

}  // namespace vlm
