#include "editor/game_actions.h"

#include <algorithm>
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
#include "platform/pc/transliteration.h"
#include "season/game_transfer.h"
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
  const std::string file = exe.substr(platform::FolderPrefixOf(exe).size());
  const auto dot = file.rfind('.');
  return dot == 0 || dot == std::string::npos ? file : file.substr(0, dot);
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
  KeptOriginals kept;
  try {
    kept = KeepOriginals(exe, target.names);
  } catch (const platform::IoFailure& failure) {
    Report("Error:", {"The original could not be kept: nothing was written.", Failure(failure)});
    return {false, true};
  }
  try {
    if (!WriteSeasonIntoGameFiles(TheSeason, GameLayouts[static_cast<std::size_t>(target.game.variant)], exe,
                                  target.names)) {
      Report("Error:", {Line("Can't open ", target.names, "."), "Nothing was written."});
      return {false, true};
    }
  } catch (const platform::IoFailure& failure) {
    Report("Error:", {Failure(failure), "The game and the names file are as they were."});
    return {false, true};
  }
  // The names file was there (the panel writes only into one that is), so it
  // is updated, not created.
  Report("Done:", {Line("", exe, " updated."), Line("", target.names, " updated."),
                   kept.game ? "Its original is kept: Restore puts it back." : ""});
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
  // Whether anything is kept is told before the question, not after it.
  const KeptOriginals kept = KeptOriginalsOf(exe, target.names);
  if (!kept.game && !kept.names) {
    Report("Error:", {Line("No original of ", exe, " is kept."), "Nothing was written."});
    return {};
  }
  if (!Ask("Put the kept originals back into", exe)) return {};
  RestoredOriginals restored;
  try {
    restored = RestoreOriginals(exe, target.names);
  } catch (const platform::IoFailure& failure) {
    Report("Error:", {Failure(failure), "Each file is as it was, or restored whole."});
    return {false, true};
  }
  if (!restored.game && !restored.names) {
    Report("Error:", {Line("No original of ", exe, " is kept."), "Nothing was written."});
    return {};
  }
  Report("Done:",
         {restored.game ? Line("", exe, " restored.") : Line("No original of ", exe, " is kept."),
          restored.names ? Line("", target.names, " restored.") : Line("No original of ", target.names, " is kept.")});
  return {true, true};
}

}  // namespace vlm
