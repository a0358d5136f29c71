/*
 * Helpers for the slash commands: bounds-checked access to arguments, error reports that wait for
 * a key, and the step that turns a season argument into SeasonPath.
 */
#include "app/command_errors.h"

#include "platform/dos/console.h"
#include "season/paths.h"
#include "season/season_name.h"

namespace vlm {

std::string Argument(const std::vector<std::string>& args, std::size_t index) {
  return index < args.size() ? args[index] : std::string();
}

int ReportError(const std::string& text) { return ReportError(text, ""); }

int ReportError(const std::string& text, const std::string& note) {
  platform::ConsoleWriteLine("Error: " + text);
  if (!note.empty()) platform::ConsoleWriteLine(note);
  platform::WaitForAnyKey();
  return 1;
}

bool TakeSeasonPath(const std::vector<std::string>& args, std::size_t index) {
  const std::string given = Argument(args, index);
  const auto name = SeasonNameOf(given);
  if (!name) {
    ReportError(NoSeasonNameText(given));
    return false;
  }
  // Reached only with an accepted name: after a refused one SeasonPath keeps its earlier value.
  SeasonPath = SeasonFilePath(*name);
  return true;
}

}  // namespace vlm
