// The season sheet, cell by cell: each team drawn by the main screen's own
// code on an off-screen surface, then its rows 60..199 (the team view, without
// the palette grid) copied into the sheet. The command buttons' corner of the
// team view shows the team's number instead, and the two photo buttons are
// left off: a sheet has nothing to press.
#include "editor/season_sheet.h"

#include <algorithm>

#include "editor/buttons.h"
#include "editor/team_view.h"
#include "platform/pc/adapter.h"
#include "tables/button_table.h"
#include "tables/tables.h"
#include "video/screen.h"
#include "video/text.h"

namespace vlm {

namespace {

constexpr int Width = 320;
constexpr int PanelFace = 12;
constexpr int Background = 0;
constexpr int Ink = 0;
constexpr int TitleInk = 255;  // white, as the editor sets it

// The main screen's panels behind the team view (as the editor's start draws
// them), then the team view itself, then the team's number where the editor
// has its command buttons.
void DrawCell(int team) {
  ClearSurface(Background);
  DrawRaisedBox(0, 76, 241, 125, PanelFace);
  DrawRaisedBox(24, 141, 102, 199, PanelFace);
  DrawRaisedBox(186, 141, 264, 199, PanelFace);
  RedrawTeam(team);
  DrawRaisedBox(244, 62, 319, 125, PanelFace);
  const std::string label = "Team";
  const std::string number = std::to_string(team);
  DrawText(282 - TextWidth(label) / 2, 84, label, Ink);
  DrawText(282 - TextWidth(number) / 2, 98, number, Ink);
}

std::uint32_t TrueColour(int red, int green, int blue) {
  return static_cast<std::uint32_t>(platform::Dac6To8(static_cast<std::uint8_t>(red)) << 16 |
                                    platform::Dac6To8(static_cast<std::uint8_t>(green)) << 8 |
                                    platform::Dac6To8(static_cast<std::uint8_t>(blue)));
}

}  // namespace

// Entry 255 is white as the editor's start sets it; the custom colours have
// 6 bits each as the DAC takes them.
std::array<std::uint32_t, 256> SeasonSheetPalette(const Season& season) {
  std::array<std::uint32_t, 256> rgb{};
  for (std::size_t i = 0; i < 256; ++i)
    rgb[i] =
        TrueColour(StartupPalette[3 * i] & 0x3F, StartupPalette[3 * i + 1] & 0x3F, StartupPalette[3 * i + 2] & 0x3F);
  rgb[255] = TrueColour(63, 63, 63);
  for (int c = 1; c <= 5; ++c) {
    const Rgb& colour = season.LoadedCustomColours[static_cast<std::size_t>(c)];
    rgb[static_cast<std::size_t>(FirstCustomEntry - 1 + c)] =
        TrueColour(colour.red & 0x3F, colour.green & 0x3F, colour.blue & 0x3F);
  }
  return rgb;
}

SheetCellPlace SheetCellOf(int team) {
  const int column = (team - 1) % SheetColumns;
  const int row = (team - 1) / SheetColumns;
  return {SheetGap + column * (SheetCellWidth + SheetGap),
          SheetTitleHeight + SheetGap + row * (SheetCellHeight + SheetGap)};
}

SheetPicture DrawSeasonSheet(const SeasonImage& image, const std::string& title,
                             const std::vector<std::string>& notes) {
  SetCustomColourSink(nullptr);
  LoadSeasonImage(TheSeason, image);
  ButtonTable = BuiltInButtonTable;
  LayoutButtons();

  SheetPicture sheet;
  const int rows = (RealTeams + SheetColumns - 1) / SheetColumns;
  sheet.width = SheetGap + SheetColumns * (SheetCellWidth + SheetGap);
  sheet.height = SheetTitleHeight + SheetGap + rows * (SheetCellHeight + SheetGap);
  sheet.indices.assign(static_cast<std::size_t>(sheet.width) * static_cast<std::size_t>(sheet.height), Background);
  sheet.rgb = SeasonSheetPalette(TheSeason);

  std::vector<std::uint8_t> surface(SurfaceBytes);
  std::uint8_t* const saved_target = DrawTarget;
  DrawTarget = surface.data();
  auto copy_rows = [&](int from_y, int rows_count, int width, int to_x, int to_y) {
    for (int y = 0; y < rows_count; ++y)
      std::copy_n(surface.begin() + (from_y + y) * Width, width,
                  sheet.indices.begin() + static_cast<std::ptrdiff_t>((to_y + y) * sheet.width + to_x));
  };
  // The title at the left, the note at the right, in the font on the sheet's background.
  ClearSurface(Background);
  DrawText(0, 0, title, TitleInk);
  copy_rows(0, 8, Width, SheetGap, 3);
  int right = sheet.width - SheetGap;
  for (auto part = notes.rbegin(); part != notes.rend(); ++part) {
    ClearSurface(Background);
    DrawText(0, 0, *part, TitleInk);
    const int part_width = std::min(TextWidth(*part), Width);
    right -= part_width;
    copy_rows(0, 8, part_width, right, 3);
    right -= 3 * SheetGap;
  }
  for (int team = 1; team <= RealTeams; ++team) {
    DrawCell(team);
    const SheetCellPlace place = SheetCellOf(team);
    copy_rows(SheetCellTop, SheetCellHeight, SheetCellWidth, place.left, place.top);
  }
  DrawTarget = saved_target;
  return sheet;
}

SheetPicture SheetInWindowShape(const SheetPicture& sheet) {
  // Each row of the sheet with the screen row it stands for: the cells' rows
  // are screen rows from SheetCellTop on, the title's and the gaps' rows
  // count from 0 at the top of their band.
  std::vector<int> screen_rows(static_cast<std::size_t>(sheet.height));
  const int cell_rows = (RealTeams + SheetColumns - 1) / SheetColumns;
  int y = 0;
  auto band = [&](int rows, int first_screen_row) {
    for (int k = 0; k < rows && y < sheet.height; ++k)
      screen_rows[static_cast<std::size_t>(y++)] = first_screen_row + k;
  };
  band(SheetTitleHeight + SheetGap, 0);
  for (int row = 0; row < cell_rows; ++row) {
    band(SheetCellHeight, SheetCellTop);
    band(SheetGap, 0);
  }
  band(sheet.height - y, 0);
  SheetPicture tall;
  tall.width = sheet.width;
  tall.rgb = sheet.rgb;
  for (int from = 0; from < sheet.height; ++from) {
    const auto row = sheet.indices.begin() + static_cast<std::ptrdiff_t>(from) * sheet.width;
    const int times = screen_rows[static_cast<std::size_t>(from)] % 5 == 0 ? 2 : 1;
    for (int k = 0; k < times; ++k) tall.indices.insert(tall.indices.end(), row, row + sheet.width);
    tall.height += times;
  }
  return tall;
}

SheetPicture ScaledSheet(const SheetPicture& sheet, int scale) {
  SheetPicture scaled;
  scaled.width = sheet.width * scale;
  scaled.height = sheet.height * scale;
  scaled.rgb = sheet.rgb;
  scaled.indices.resize(static_cast<std::size_t>(scaled.width) * static_cast<std::size_t>(scaled.height));
  for (int y = 0; y < scaled.height; ++y) {
    const std::uint8_t* row = sheet.indices.data() + (y / scale) * sheet.width;
    std::uint8_t* out = scaled.indices.data() + static_cast<std::ptrdiff_t>(y) * scaled.width;
    for (int x = 0; x < scaled.width; ++x) out[x] = row[x / scale];
  }
  return scaled;
}

}  // namespace vlm
