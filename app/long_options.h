// The long-option commands beside the slash commands: --export, --import,
// --diff, --sheet, --palette, --restore, --write, --history and --link, with
// --format, --scale, --keep-damaged-originals and --page, in any order.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "season/season_text.h"

namespace vlm {

struct LongOptions {
  std::string command;  // "--export", "--import", "--diff", "--sheet", "--palette", "--restore", "--write",
                        // "--history", "--link"
  std::vector<std::string> operands;  // the other arguments, in order
  TextFormat format = TextFormat::Toml;
  int scale = 1;
  bool keep_damaged_originals = false;  // --write's --keep-damaged-originals
  bool verbose = false;                 // --verbose: --diff shows the bytes beyond the fields
  std::optional<std::string> page;      // --page URL
  std::string error;                    // what is wrong with the command line, if anything
};

// Whether the command line is one of these commands (so that no slash
// command, season name or usage page applies).
bool IsLongOptionCommand(const std::vector<std::string>& args);

LongOptions ParseLongOptions(const std::vector<std::string>& args);

// Whether the command line holds a long option (or -h, or a season link)
// anywhere, unless it starts with a slash command, whose arguments are taken
// as they are.
bool HasLongOption(const std::vector<std::string>& args);

// Runs the command; its exit code.
int RunLongOptionCommand(const std::vector<std::string>& args);

// The commands' messages. "Error: " lines go to standard error, without the
// slash commands' key wait: these are made for scripts.
void ReportTextError(const std::string& text);
void ReportTextWarning(const std::string& text);

// The file a command writes (the text, the PNG), through a temporary file and
// a rename; false after a plain message when it cannot be made there (a
// folder, a missing folder, no permission).
bool WriteCommandFile(const std::string& path, std::span<const std::uint8_t> bytes, const std::string& command);

}  // namespace vlm
