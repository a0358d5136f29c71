#include "app/dispatch.h"

#include "app/colour_export.h"
#include "app/game_commands.h"
#include "app/long_options.h"
#include "app/settings_report.h"
#include "app/startup.h"
#include "app/usage.h"
#include "platform/console.h"
#include "season/paths.h"
#include "season/season.h"
#include "season/season_file.h"

namespace vlm {

namespace {

DispatchResult EndWith(int exit_code) { return {true, exit_code}; }
constexpr DispatchResult kStartEditor{false, 0};

// Reported errors end with exit code 1, so that scripts can tell them from
// success.
DispatchResult SeasonError(const std::string& text) {
  platform::ConsoleWriteLine(" Error: " + text);
  platform::WaitForAnyKey();
  return EndWith(1);
}

DispatchResult OneArgument(const std::string& argument) {
  // -h and --help are the usual spellings of "/?" here.
  if (argument == "/?" || argument == "-h" || argument == "--help") {
    ShowBanner();
    ShowUsage();
    return EndWith(0);
  }
  if (argument == "--version") {
    platform::StdoutWrite(std::string(BannerLine()) + "\n");
    platform::StdoutClose();
    return EndWith(0);
  }
  SeasonPath = SeasonFilePath(argument);
  if (!SeasonFileExists(SeasonPath)) return SeasonError(SeasonPath + " not found.");
  if (!IsValidSeasonFile(SeasonPath)) return SeasonError(SeasonPath + " is no valid *.VLM file.");
  ReadSeasonFile(TheSeason, SeasonPath);
  return kStartEditor;
}

DispatchResult Command(const std::vector<std::string>& args) {
  ShowBanner();
  const std::string& command = args[1];
  if (command == "/m" || command == "/M") return EndWith(ModifyGameCommand(args));
  if (command == "/c" || command == "/C") return EndWith(CreateSeasonCommand(args));
  if (command == "/n" || command == "/N") return EndWith(CreateNamesCommand(args, args.size() > 3 ? args[3] : ""));
  if (command == "/s" || command == "/S") return EndWith(ShowSettings(args));
  if (command == "/e" || command == "/E") return EndWith(ExportColours(args));
  // An unknown switch is a mistake of the caller: the usage page, then failure.
  ShowUsage();
  return EndWith(1);
}

}  // namespace

DispatchResult DispatchCommandLine(const std::vector<std::string>& args) {
  ProgramDirectory = ProgramDirectoryOf(args.empty() ? std::string() : args[0]);
  // --export, --import, --diff and --sheet: beside the slash commands, no banner.
  if (IsLongOptionCommand(args)) return EndWith(RunLongOptionCommand(args));
  if (args.size() <= 1) {
    LoadBuiltInSeason(TheSeason);
    return kStartEditor;
  }
  if (args.size() == 2) return OneArgument(args[1]);
  return Command(args);
}

}  // namespace vlm
