// --sheet NAME FILE.png [--scale N]: the season sheet as a PNG file, written
// through a temporary file and a rename like every file of this program.
#include "app/sheet_command.h"

#include "app/long_options.h"
#include "app/season_source.h"
#include "editor/season_sheet.h"
#include "platform/dos/replacement_file.h"
#include "platform/png/png_writer.h"

namespace vlm {

int SheetCommand(const LongOptions& options) {
  if (options.operands.size() != 2) {
    ReportTextError("--sheet takes a season name and a PNG file: --sheet NAME FILE.png [--scale N]");
    return 1;
  }
  SeasonImage image{};
  if (!ReadNamedSeason(options.operands[0], image)) return 1;
  Season season;
  LoadSeasonImage(season, image);
  SheetPicture sheet = DrawSeasonSheet(image, "Season " + options.operands[0],
                                       {"Players' horsepower " + NumberToText(season.PlayersHorsepower),
                                        "Computer cars' grip " + NumberToText(season.ComputerCarsGrip)});
  if (options.scale > 1) sheet = ScaledSheet(sheet, options.scale);
  std::vector<std::uint8_t> png;
  std::string error;
  if (!platform::EncodeIndexedPng(sheet.indices.data(), sheet.width, sheet.height, sheet.rgb.data(), png, &error)) {
    ReportTextError("the sheet could not be made: " + error);
    return 1;
  }
  platform::ReplaceWholeFile(options.operands[1], png);
  return 0;
}

}  // namespace vlm
