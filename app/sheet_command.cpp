// --sheet SEASON FILE.png [--scale N] and --palette SEASON FILE.png: the
// season sheet and the palette sheet as PNG files, written through a
// temporary file and a rename like every file of this program.
#include "app/sheet_command.h"

#include "app/long_options.h"
#include "app/season_source.h"
#include "editor/palette_sheet.h"
#include "editor/season_sheet.h"
#include "platform/png/png_writer.h"
#include "season/paths.h"
#include "season/season_name.h"

namespace vlm {

namespace {

// The operands SEASON FILE.png, checked; false after saying what is wrong.
bool TakeSeasonAndPicture(const LongOptions& options, const std::string& usage, SeasonImage& image) {
  if (options.operands.size() != 2) {
    ReportTextError(options.command + " takes a season (a name or a file) and a PNG file: " + usage);
    return false;
  }
  if (!EndsWithInAnyCase(options.operands[1], ".png")) {
    ReportTextError(options.command + " writes a PNG picture, and its file name ends in .png, unlike \"" +
                    options.operands[1] + "\"");
    return false;
  }
  return ReadAnySeason(options.operands[0], image);
}

int WritePicture(const SheetPicture& sheet, const LongOptions& options) {
  std::vector<std::uint8_t> png;
  std::string error;
  if (!platform::EncodeIndexedPng(sheet.indices.data(), sheet.width, sheet.height, sheet.rgb.data(), png, &error)) {
    ReportTextError("the picture could not be made: " + error);
    return 1;
  }
  return WriteCommandFile(options.operands[1], png, options.command) ? 0 : 1;
}

// The sheet's header: "Season cup", or the built-in season in words, not by
// its reserved name.
std::string SheetTitleOf(const std::string& argument) {
  return IsBuiltInSeasonName(argument) ? "The built-in 1994 season" : "Season " + SeasonTitleOf(argument);
}

}  // namespace

int SheetCommand(const LongOptions& options) {
  SeasonImage image{};
  if (!TakeSeasonAndPicture(options, "--sheet SEASON FILE.png [--scale N]", image)) return 1;
  Season season;
  LoadSeasonImage(season, image);
  SheetPicture sheet = DrawSeasonSheet(image, SheetTitleOf(options.operands[0]),
                                       {"Players' horsepower " + NumberToText(season.PlayersHorsepower),
                                        "Computer cars' grip " + NumberToText(season.ComputerCarsGrip)});
  // As the window shows it: 4:3, its pixels taller than wide.
  sheet = SheetInWindowShape(sheet);
  if (options.scale > 1) sheet = ScaledSheet(sheet, options.scale);
  return WritePicture(sheet, options);
}

int PaletteCommand(const LongOptions& options) {
  SeasonImage image{};
  if (!TakeSeasonAndPicture(options, "--palette SEASON FILE.png", image)) return 1;
  return WritePicture(DrawPaletteSheet(image, "Palette of season " + SeasonTitleOf(options.operands[0]) +
                                                  "; 195 to 199 are its custom colours"),
                      options);
}

}  // namespace vlm
