#include "editor/game_actions.h"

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

std::string Cut(const std::string& text) { return ShortenedAtLeft(platform::AsciiOf(text), LineWidth); }

// A message on the panel, up to three lines, until a click, Enter or Esc.
void Report(const std::string& title, const std::string& first, const std::string& second,
            const std::string& third = {}) {
  HidePointer();
  DrawPanelMessage(title, Cut(first), Cut(second));
  if (!third.empty()) DrawText(5, 44, Cut(third), 0);
  ShowPointer();
  platform::Announce(title + " " + first + " " + second + (third.empty() ? "" : " " + third));
  WaitForAnyPress();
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
  KeptOriginals kept;
  try {
    kept = KeepOriginals(exe, target.names);
  } catch (const platform::IoFailure& failure) {
    Report("Error:", "The original could not be kept: nothing was written.", Failure(failure));
    return {false, true};
  }
  try {
    if (!WriteSeasonIntoGameFiles(TheSeason, GameLayouts[static_cast<std::size_t>(target.game.variant)], exe,
                                  target.names)) {
      Report("Error:", "Can't open " + target.names + ".", "Nothing was written.");
      return {false, true};
    }
  } catch (const platform::IoFailure& failure) {
    Report("Error:", Failure(failure), "The game and the names file are as they were.");
    return {false, true};
  }
  Report("Done:", exe + " updated.", target.names + " created.",
         kept.game ? "Its original is kept: Restore puts it back." : std::string());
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
  if (exe.empty()) {
    ReportProblem(target.game.problem);
    return {};
  }
  if (!Ask("Put the kept originals back into", exe + "?")) return {};
  RestoredOriginals restored;
  try {
    restored = RestoreOriginals(exe, target.names);
  } catch (const platform::IoFailure& failure) {
    Report("Error:", Failure(failure), "Each file is as it was, or restored whole.");
    return {false, true};
  }
  if (!restored.game && !restored.names) {
    ReportProblem("No original of " + exe + " is kept.");
    return {};
  }
  Report("Done:", restored.game ? exe + " restored." : "No original of " + exe + " is kept.",
         restored.names ? target.names + " restored." : "No original of " + target.names + " is kept.");
  return {true, true};
}

}  // namespace vlm
