#include "app/dispatch.h"

#include "app/colour_export.h"
#include "app/file_uri.h"
#include "app/game_commands.h"
#include "app/help.h"
#include "app/long_options.h"
#include "app/settings_file.h"
#include "app/settings_report.h"
#include "app/startup.h"
#include "app/usage.h"
#include "platform/dos/console.h"
#include "platform/dos/files.h"
#include "platform/os/os_paths.h"
#include "platform/os/os_places.h"
#include "season/paths.h"
#include "season/season.h"
#include "season/season_file.h"
#include "season/season_link.h"
#include "season/season_name.h"

namespace vlm {

namespace {

DispatchResult EndWith(int exit_code) { return {true, exit_code, {}, {}, {}, {}}; }
const DispatchResult kStartEditor{false, 0, {}, {}, {}, {}};

// Reported errors end with exit code 1, so that scripts can tell them from
// success.
DispatchResult SeasonError(const std::string& text) {
  platform::ConsoleWriteLine(" Error: " + text);
  platform::WaitForAnyKey();
  return EndWith(1);
}

// A mistake in a long option: said in one line, without the banner or a key
// wait, as command-line tools do.
DispatchResult OptionError(const std::string& text) {
  platform::ConsoleWriteLine("velmarin: " + text);
  platform::ConsoleWriteLine("Try 'velmarin --help'.");
  return EndWith(1);
}

DispatchResult OneArgument(const std::string& argument) {
  if (argument == "/?") {
    ShowBanner();
    ShowUsage();
    return EndWith(0);
  }
  if (argument.compare(0, 2, "--") == 0) return OptionError("unknown option " + argument);
  const auto name = SeasonNameOf(argument);
  if (!name) return SeasonError(NoSeasonNameText(argument));
  SeasonPath = SeasonFilePath(*name);
  // Only read here: a read-only season opens (a save of it says why it cannot be written).
  if (!SeasonFileReadable(SeasonPath)) return SeasonError(SeasonPath + " not found.");
  if (!IsValidSeasonFile(SeasonPath)) return SeasonError(SeasonPath + " is no valid *.VLM file.");
  ReadSeasonFile(TheSeason, SeasonPath);
  return kStartEditor;
}

// The editor on the built-in season, opening a link's season once it shows;
// a bad link is said in one line, and nothing starts.
DispatchResult OpenLink(const std::string& link) {
  const SeasonCodeReading reading = ReadSeasonLink(link, false);
  if (!reading.ok) {
    platform::ConsoleWriteLine("velmarin: " + reading.error);
    return EndWith(1);
  }
  LoadBuiltInSeason(TheSeason);
  DispatchResult result = kStartEditor;
  result.open_link = link;
  return result;
}

// A file opened by its path is saved back to it, so it is named from the root:
// the title says where it is, and a later change of folder does not move it.
// A path to nothing stays as given, for the message that says so.
std::string FromRoot(const std::string& path) {
  const std::string real = platform::os::RealPath(path);
  return real.empty() ? path : real;
}

// A path with a folder in it that names a file that can be read.
bool IsFileByPath(const std::string& argument) {
  return platform::os::FolderPartLength(argument) > 0 && platform::CanOpenForReading(argument);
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

DispatchResult DispatchCommandLine(const std::vector<std::string>& given, const std::string& executable) {
  ProgramDirectory = ProgramDirectoryOf(given.empty() ? std::string() : given[0]);
  const DataFolderChoice data = ChooseDataFolder(executable);
  const std::string first = given.size() > 1 ? given[1] : std::string();
  if (first == "--help" || first == "-h") {
    ShowHelp(data, SettingsFilePath());
    return EndWith(0);
  }
  if (first == "--version") {
    platform::StdoutWrite("velmarin 1.60\n");
    platform::StdoutClose();
    return EndWith(0);
  }
  UseDataFolder(data);
  // --export, --import, --diff and --sheet: beside the slash commands, no banner.
  if (IsLongOptionCommand(given)) return EndWith(RunLongOptionCommand(given));
  // A command line that starts with a switch is that command, whatever follows;
  // otherwise the editor's options may stand anywhere.
  std::vector<std::string> args = given;
  EditorOptions editor;
  bool open = false;
  if (!first.starts_with('/')) {
    if (auto error = TakeEditorOptions(args, editor)) return OptionError(*error);
    open = args.size() > 1 && args[1] == "--open";
    // What is left of the long options is none the program knows, wherever it
    // stands, but for --open before its FILE.
    for (std::size_t i = open ? 3 : 1; i < args.size(); ++i)
      if (args[i].compare(0, 2, "--") == 0) return OptionError("unknown option " + args[i]);
  }
  DispatchResult result = kStartEditor;
  if (open) {
    // A season file or text season by any path, as a file manager's "open
    // with" names it: the editor starts on the built-in season and opens it
    // as a dropped file, so that what is wrong with it shows on its panel.
    // Without FILE (a menu entry's "--open %f" started with no file) it is
    // the editor on the built-in season.
    // A link as a desktop's URL handler hands it on (velmarind:CODE), and a
    // file as a file:// URI, as some hand files on.
    if (args.size() > 3) return OptionError("--open takes one FILE");
    if (args.size() == 3 && IsWrittenAsLink(args[2])) {
      result = OpenLink(args[2]);
    } else {
      LoadBuiltInSeason(TheSeason);
      if (args.size() == 3) result.open_path = FromRoot(PathOfFileUri(args[2]).value_or(args[2]));
    }
  } else if (args.size() <= 1) {
    LoadBuiltInSeason(TheSeason);
  } else if (args.size() == 2 && IsWrittenAsLink(args[1])) {
    result = OpenLink(args[1]);
  } else if (args.size() == 2 && IsFileByPath(args[1])) {
    // A season dropped onto the program in a file manager comes as its full
    // path: opened as --open opens it (a bare name keeps the data-folder rule).
    LoadBuiltInSeason(TheSeason);
    result.open_path = FromRoot(args[1]);
  } else if (args.size() == 2) {
    result = OneArgument(args[1]);
    result.season_name = SeasonNameOf(args[1]).value_or(args[1]);
  } else {
    result = Command(args);
  }
  result.editor = editor;
  return result;
}

}  // namespace vlm
