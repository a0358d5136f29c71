// --export NAME [FILE] and --import FILE NAME: a season to text and back.
#include "app/text_commands.h"

#include <span>

#include "app/long_options.h"
#include "app/season_source.h"
#include "platform/dos/console.h"
#include "platform/dos/replacement_file.h"
#include "season/paths.h"
#include "season/season_name.h"

namespace vlm {

namespace {

std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

int ExportCommand(const LongOptions& options) {
  if (options.operands.empty() || options.operands.size() > 2) {
    ReportTextError("--export takes a season name and, if not to standard output, a file: --export NAME [FILE]");
    return 1;
  }
  SeasonImage image{};
  if (!ReadAnySeason(options.operands[0], image)) return 1;
  const std::string text = SeasonToText(image, options.format);
  const std::string file = options.operands.size() == 2 ? options.operands[1] : "-";
  if (file == "-") {
    platform::StdoutWrite(text);
    platform::StdoutClose();
  } else if (!WriteCommandFile(file, Bytes(text), "--export")) {
    return 1;
  }
  return 0;
}

int ImportCommand(const LongOptions& options) {
  if (options.operands.size() != 2) {
    ReportTextError("--import takes a text season and a season name: --import FILE NAME");
    return 1;
  }
  const auto name = SeasonNameOf(options.operands[1]);
  if (!name) {
    ReportTextError(NoSeasonNameText(options.operands[1]));
    return 1;
  }
  if (IsBuiltInSeasonName(*name)) {
    ReportTextError(BuiltInNameRefused());
    return 1;
  }
  SeasonImage image{};
  if (!ReadTextSeasonFile(options.operands[0], image)) return 1;
  // Checked whole before anything is written; then through a temporary file
  // and a rename, so the old season stays whole until the new one is.
  MakeDataFolder();
  platform::ReplaceWholeFile(SeasonFilePath(*name), image);
  return 0;
}

}  // namespace vlm
