#include "app/game_commands.h"

#include "app/command_errors.h"
#include "app/season_source.h"
#include "platform/dos/console.h"
#include "platform/dos/files.h"
#include "platform/dos/places.h"
#include "platform/dos/replacement_file.h"
#include "season/game_io.h"
#include "season/game_layout.h"
#include "season/game_write.h"
#include "season/names_file.h"
#include "season/paths.h"
#include "season/season.h"
#include "season/season_file.h"
#include "season/season_name.h"

namespace vlm {

namespace {

int NotFound(const std::string& path) { return ReportError(path + " not found."); }

// A file that is to be written but is marked read-only: said as it is (a
// mend: the existence test that opens for writing called it missing).
int ReadOnly(const std::string& path) { return ReportError(path + " is read-only."); }

// A file that is there but may not be read (no read permission): said as it
// is, not as missing nor as read-only.
bool Unreadable(const std::string& path) {
  return platform::RegularFileSize(path).has_value() && !platform::CanOpenForReading(path);
}
int CannotBeRead(const std::string& path) { return ReportError(path + " cannot be read."); }

// "Can't open NAMES." as specified, with the line that says why when its
// folder refused the new file.
int CannotOpen(const std::string& path, const std::string& unwritable_folder) {
  return ReportError(
      "Can't open " + path + ".",
      unwritable_folder.empty() ? std::string() : platform::ReplacementFile::UnwritableFolderNote(unwritable_folder));
}

void ReportDone(const std::string& path, const char* what) {
  platform::ConsoleWriteLine();
  platform::ConsoleWriteLine(path + what);
}

}  // namespace

int ModifyGameCommand(const std::vector<std::string>& args) {
  if (!TakeSeasonPath(args, 2)) return 1;
  GamePath = GameFilePath(Argument(args, 3));
  NamesPath = Argument(args, 4);
  if (!SeasonFileExists(SeasonPath)) return NotFound(SeasonPath);
  if (!IsValidSeasonFile(SeasonPath)) return ReportError(SeasonPath + " is no valid *.VLM file.");
  if (Unreadable(GamePath)) return CannotBeRead(GamePath);
  if (platform::IsReadOnlyFile(GamePath)) return ReadOnly(GamePath);
  if (!SeasonFileExists(GamePath)) return NotFound(GamePath);
  if (!DetectGameVariant(GamePath)) return ReportError(GamePath + " is no valid game.exe.");
  if (platform::IsReadOnlyFile(NamesPath)) return ReadOnly(NamesPath);
  // One writer at a time, and an interrupted write of the editor's undone
  // first. Where the per-user data folder cannot be had, /m writes as it
  // always did, without a lock.
  GameHold hold;
  try {
    hold = HoldGame(GamePath);
  } catch (const platform::IoFailure&) {
  }
  if (hold.busy) {
    platform::ConsoleWriteLine(BusyLine(GamePath));
    return 1;
  }
  if (!hold.undone.empty()) platform::ConsoleWriteLine(hold.undone);
  ReadSeasonFile(TheSeason, SeasonPath);
  // Both new files are made whole first and put in place together, so that a
  // failure anywhere leaves the game and the names file as they were, still
  // matching each other (a mend: game.exe used to be updated before the names
  // file was even opened).
  platform::ReplacementFile game = PrepareGameReplacement();
  std::string unwritable_folder;
  auto names = CreateNamesFile(NamesPath, &unwritable_folder);
  if (!names) return CannotOpen(NamesPath, unwritable_folder);
  ReadSeasonFile(TheSeason, SeasonPath);
  FillNamesFile(*names, TheSeason);
  CommitBoth(game, *names);
  ReportDone(GamePath, " updated.");
  ReportDone(NamesPath, " created.");
  return 0;
}

int CreateSeasonCommand(const std::vector<std::string>& args) {
  // The built-in season's name in the text commands stays free of a file.
  if (const auto name = SeasonNameOf(Argument(args, 2)); name && IsBuiltInSeasonName(*name))
    return ReportError(BuiltInNameRefused());
  if (!TakeSeasonPath(args, 2)) return 1;
  GamePath = GameFilePath(Argument(args, 3));
  NamesPath = Argument(args, 4);
  // The game and the names file are only read: read-only ones are fine.
  if (Unreadable(GamePath)) return CannotBeRead(GamePath);
  if (!platform::CanOpenForReading(GamePath)) return NotFound(GamePath);
  if (!DetectGameVariant(GamePath)) return ReportError(GamePath + " is no valid game.exe.");
  // An empty name names no file.
  if (NamesPath.empty() || !platform::CanOpenForReading(NamesPath)) return NotFound(NamesPath);
  if (!IsValidNamesFile(NamesPath)) return ReportError(NamesPath + " is no valid names file.");
  if (platform::IsReadOnlyFile(SeasonPath)) return ReadOnly(SeasonPath);
  ReadSeasonFromGame();
  ReportDone(SeasonPath, " created.");
  return 0;
}

int CreateNamesCommand(const std::vector<std::string>& args, const std::string& names_file) {
  if (!TakeSeasonPath(args, 2)) return 1;
  NamesPath = names_file;
  if (!SeasonFileExists(SeasonPath)) return NotFound(SeasonPath);
  if (!IsValidSeasonFile(SeasonPath)) return ReportError(SeasonPath + " is no valid *.VLM file.");
  if (platform::IsReadOnlyFile(NamesPath)) return ReadOnly(NamesPath);
  std::string unwritable_folder;
  auto names = CreateNamesFile(NamesPath, &unwritable_folder);
  if (!names) return CannotOpen(NamesPath, unwritable_folder);
  ReadSeasonFile(TheSeason, SeasonPath);
  WriteNamesFile(*names, TheSeason);
  ReportDone(NamesPath, " created.");
  return 0;
}

}  // namespace vlm
