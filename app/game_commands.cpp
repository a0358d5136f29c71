#include "app/game_commands.h"

#include "app/command_errors.h"
#include "platform/dos/console.h"
#include "season/game_io.h"
#include "season/game_layout.h"
#include "season/names_file.h"
#include "season/paths.h"
#include "season/season.h"
#include "season/season_file.h"

namespace vlm {

namespace {

int NotFound(const std::string& path) { return ReportError(path + " not found."); }

void ReportDone(const std::string& path, const char* what) {
  platform::ConsoleWriteLine();
  platform::ConsoleWriteLine(path + what);
}

}  // namespace

int ModifyGameCommand(const std::vector<std::string>& args) {
  SeasonPath = SeasonFilePath(Argument(args, 2));
  GamePath = Argument(args, 3) + ".exe";
  NamesPath = Argument(args, 4);
  if (!SeasonFileExists(SeasonPath)) return NotFound(SeasonPath);
  if (!IsValidSeasonFile(SeasonPath)) return ReportError(SeasonPath + " is no valid *.VLM file.");
  if (!SeasonFileExists(GamePath)) return NotFound(GamePath);
  if (!DetectGameVariant(GamePath)) return ReportError(GamePath + " is no valid game.exe.");
  ReadSeasonFile(TheSeason, SeasonPath);
  // game.exe is written before the names file: when the names file cannot be
  // created, the game stays updated and the error follows.
  WriteSeasonToGame();
  ReportDone(GamePath, " updated.");
  return CreateNamesCommand(args, NamesPath);
}

int CreateSeasonCommand(const std::vector<std::string>& args) {
  SeasonPath = SeasonFilePath(Argument(args, 2));
  GamePath = Argument(args, 3) + ".exe";
  NamesPath = Argument(args, 4);
  if (!SeasonFileExists(GamePath)) return NotFound(GamePath);
  if (!DetectGameVariant(GamePath)) return ReportError(GamePath + " is no valid game.exe.");
  // An empty name names no file.
  if (NamesPath.empty() || !SeasonFileExists(NamesPath)) return NotFound(NamesPath);
  if (!IsValidNamesFile(NamesPath)) return ReportError(NamesPath + " is no valid names file.");
  ReadSeasonFromGame();
  ReportDone(SeasonPath, " created.");
  return 0;
}

int CreateNamesCommand(const std::vector<std::string>& args, const std::string& names_file) {
  SeasonPath = SeasonFilePath(Argument(args, 2));
  NamesPath = names_file;
  if (!SeasonFileExists(SeasonPath)) return NotFound(SeasonPath);
  if (!IsValidSeasonFile(SeasonPath)) return ReportError(SeasonPath + " is no valid *.VLM file.");
  auto names = CreateNamesFile(NamesPath);
  if (!names) return ReportError("Can't open " + NamesPath + ".");
  ReadSeasonFile(TheSeason, SeasonPath);
  WriteNamesFile(*names, TheSeason);
  ReportDone(NamesPath, " created.");
  return 0;
}

}  // namespace vlm
