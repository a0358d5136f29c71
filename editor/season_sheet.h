// The season sheet: the whole season in one picture. Each of the 18 teams is
// a cell drawn by the main screen's own code (RedrawTeam) into an off-screen
// surface, so that names, horsepower, car, suit, car numbers, drivers,
// ratings and helmets look exactly as the editor shows them; the cells stand
// in a grid of three columns below a title line.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "season/season.h"

namespace vlm {

inline constexpr int SheetColumns = 3;
inline constexpr int SheetCellWidth = 320;
inline constexpr int SheetCellTop = 60;  // the first screen row a cell shows
inline constexpr int SheetCellHeight = 200 - SheetCellTop;
inline constexpr int SheetGap = 4;
inline constexpr int SheetTitleHeight = 14;

struct SheetPicture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> indices;     // palette indices, row by row
  std::array<std::uint32_t, 256> rgb{};  // 0xRRGGBB: the start-up palette with the season's custom colours
};

// Where team t's cell starts in the sheet; screen pixel (x, y) of the main
// screen (y >= SheetCellTop) is sheet pixel (left + x, top + y - SheetCellTop).
struct SheetCellPlace {
  int left, top;
};
SheetCellPlace SheetCellOf(int team);

// The palette the editor shows a season in, as 0xRRGGBB: the start-up
// palette, entry 255 white, the season's custom colours in 195..199.
std::array<std::uint32_t, 256> SeasonSheetPalette(const Season& season);

// Loads the image into TheSeason and draws the sheet, `title` at its top
// left, `notes` side by side at its top right (each cut to 320 pixels).
SheetPicture DrawSeasonSheet(const SeasonImage& image, const std::string& title, const std::vector<std::string>& notes);

// The sheet with each pixel a `scale` x `scale` block: sharp when enlarged.
SheetPicture ScaledSheet(const SheetPicture& sheet, int scale);

// The sheet in the window's 4:3 pixel shape: each 320 x 200 screen shown as
// 320 x 240, as the window and its screenshots show it (a screen row whose
// number is a multiple of 5 is shown twice). The cells' rows follow their
// screen rows; the title's and the gaps' rows are counted from their top.
SheetPicture SheetInWindowShape(const SheetPicture& sheet);

}  // namespace vlm
