/*
 * Parses and runs the commands that start with two dashes, and holds the message and file helpers
 * they share. IsLongOptionCommand and HasLongOption only look at the arguments;
 * RunLongOptionCommand has ParseLongOptions turn them into a LongOptions, stops if its error is
 * set, and otherwise hands it to the function for that command. Parsing prints nothing: the first
 * bad argument ends the loop, and its message travels in the error field. How many operands a
 * command needs is not checked here.
 */
#include "app/long_options.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/diff_command.h"
#include "app/find_games_command.h"
#include "app/history_command.h"
#include "app/link_command.h"
#include "app/restore_command.h"
#include "app/sheet_command.h"
#include "app/text_commands.h"
#include "app/write_command.h"
#include "platform/dos/console.h"
#include "platform/dos/files.h"
#include "platform/dos/places.h"
#include "platform/dos/replacement_file.h"
#include "season/season_link.h"

namespace vlm {

namespace {

// The size is written out, so it grows with the list. A new command also needs its own branch in
// RunLongOptionCommand.
constexpr std::array<std::string_view, 10> Commands = {"--history", "--export",  "--import", "--diff", "--sheet",
                                                       "--palette", "--restore", "--write",  "--link", "--find-games"};

bool IsCommand(std::string_view arg) { return std::find(Commands.begin(), Commands.end(), arg) != Commands.end(); }

// "--name=value" or "--name value"; false when `arg` is not this option.
bool OptionValue(const std::vector<std::string>& args, std::size_t& i, std::string_view name, std::string& value,
                 std::string& error) {
  const std::string& arg = args[i];
  if (arg.rfind(name, 0) != 0) return false;
  if (arg.size() == name.size()) {
    if (i + 1 >= args.size()) {
      // Still returns true, since the option was recognised; false would let the caller go on to
      // call it unknown. The value stays empty.
      error = std::string(name) + " needs a value";
      return true;
    }
    // Moves the caller's index, so its loop does not read the value again as an argument. The next
    // argument is taken whatever it looks like, even if it starts with dashes.
    value = args[++i];
    return true;
  }
  // Rejects longer names with the same start: "--scaled" begins with "--scale" but goes on with
  // 'd'.
  if (arg[name.size()] != '=') return false;
  value = arg.substr(name.size() + 1);
  return true;
}

}  // namespace

bool IsLongOptionCommand(const std::vector<std::string>& args) {
  // The first argument must start with two dashes, but the command may come later: "--format json
  // --export X" counts, "X --export" does not.
  if (args.size() < 2 || args[1].rfind("--", 0) != 0) return false;
  return std::any_of(args.begin() + 1, args.end(), [](const std::string& a) { return IsCommand(a); });
}

bool HasLongOption(const std::vector<std::string>& args) {
  if (args.size() < 2 || args[1].starts_with('/')) return false;
  return std::any_of(args.begin() + 1, args.end(),
                     [](const std::string& a) { return a.rfind("--", 0) == 0 || a == "-h" || IsWrittenAsLink(a); });
}

LongOptions ParseLongOptions(const std::vector<std::string>& args) {
  LongOptions options;
  bool format_given = false, scale_given = false, operands_only = false;
  for (std::size_t i = 1; i < args.size() && options.error.empty(); ++i) {
    const std::string& arg = args[i];
    std::string value;
    // A single dash is an operand (--import reads it as standard input), and so is everything
    // after "--", which allows file names that begin with dashes.
    if (operands_only || arg == "-" || arg.rfind("--", 0) != 0) {
      options.operands.push_back(arg);
    } else if (arg == "--") {
      operands_only = true;
    } else if (IsCommand(arg)) {
      // Giving the same command twice is refused as well. The later one is stored all the same,
      // and RunLongOptionCommand uses it to choose the exit code.
      if (!options.command.empty()) options.error = arg + " and " + options.command + " cannot be given together";
      options.command = arg;
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else if (arg == "--keep-damaged-originals") {
      options.keep_damaged_originals = true;
    } else if (OptionValue(args, i, "--format", value, options.error)) {
      format_given = true;
      if (value == "toml") {
        options.format = TextFormat::Toml;
      } else if (value == "json") {
        options.format = TextFormat::Json;
      } else if (options.error.empty()) {
        options.error = "--format takes toml or json, not \"" + value + "\"";
      }
    } else if (OptionValue(args, i, "--scale", value, options.error)) {
      scale_given = true;
      // Two digits at most keep stoi within range. "12" becomes 12 and "x" becomes 0, and the
      // range test below refuses both.
      const bool digits = !value.empty() && value.size() <= 2 &&
                          std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
      options.scale = digits ? std::stoi(value) : 0;
      // With the value missing, the scale is 0 too; testing error first keeps the "needs a value"
      // message.
      if (options.error.empty() && (options.scale < 1 || options.scale > 8))
        options.error = "--scale takes a whole number from 1 to 8, not \"" + value + "\"";
    } else if (OptionValue(args, i, "--page", value, options.error)) {
      options.page = value;
      if (options.error.empty() && !value.empty() && !IsWebPage(value))
        options.error = "--page takes a web page's address (https://...), not \"" + value + "\"";
    } else {
      options.error = "unknown option " + arg;
    }
  }
  // The loop may have stopped before it reached the command, so the checks below could blame the
  // wrong thing.
  if (!options.error.empty()) return options;
  // These wait until the loop is over because an option may stand before its command. The flag is
  // needed as "--format toml" equals the default. Each check overwrites the last, so with several
  // misplaced options the later check's message is the one shown.
  if (format_given && options.command != "--export") options.error = "--format goes with --export only";
  if (scale_given && options.command != "--sheet") options.error = "--scale goes with --sheet only";
  if (options.keep_damaged_originals && options.command != "--write")
    options.error = "--keep-damaged-originals goes with --write only";
  if (options.page && options.command != "--link") options.error = "--page goes with --link only";
  if (options.verbose && options.command != "--diff") options.error = "--verbose goes with --diff only";
  return options;
}

void ReportTextError(const std::string& text) { platform::ConsoleWriteLine("Error: " + text); }

bool WriteCommandFile(const std::string& path, std::span<const std::uint8_t> bytes, const std::string& command) {
  // Where the file cannot go, a plain message: these commands name files the
  // user picked just now.
  if (platform::IsDirectory(path)) {
    ReportTextError(path + " is a folder; " + command + " writes a file: give its name");
    return false;
  }
  // The reason reported if Create fails without setting one.
  platform::DosError error = platform::DosError::DiskWrite;
  auto file = platform::ReplacementFile::Create(path, &error);
  if (!file) {
    ReportTextError("can't write " + path + ": " + platform::DosErrorText(error));
    return false;
  }
  file->Write(bytes);
  file->Commit();
  return true;
}

void ReportTextWarning(const std::string& text) { platform::ConsoleWriteLine("Warning: " + text); }

int RunLongOptionCommand(const std::vector<std::string>& args) {
  const LongOptions options = ParseLongOptions(args);
  const bool diff = options.command == "--diff";
  if (!options.error.empty()) {
    ReportTextError(options.error + " (see velmarin --help)");
    // For --diff, 1 already means that the seasons differ, so trouble has to be 2.
    return diff ? 2 : 1;
  }
  if (options.command == "--export") return ExportCommand(options);
  if (options.command == "--import") return ImportCommand(options);
  if (diff) return DiffCommand(options);
  if (options.command == "--palette") return PaletteCommand(options);
  if (options.command == "--restore") return RestoreCommand(options);
  if (options.command == "--write") return WriteCommand(options);
  if (options.command == "--history") return HistoryCommand(options);
  if (options.command == "--link") return LinkCommand(options);
  if (options.command == "--find-games") return FindGamesCommand(options);
  // What is left once the other names in Commands are handled is --sheet.
  return SheetCommand(options);
}

}  // namespace vlm
