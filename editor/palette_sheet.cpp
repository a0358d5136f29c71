#include "editor/palette_sheet.h"

#include <algorithm>

#include "video/screen.h"
#include "video/text.h"

namespace vlm {

namespace {

constexpr int Width = 320;
constexpr int Margin = 4;
constexpr int PanelFace = 12;  // the editor's panels
constexpr int Ink = 0;

}  // namespace

SheetCellPlace PaletteSwatchOf(int entry) {
  return {Margin + (entry % PaletteColumns) * PaletteCellWidth + (PaletteCellWidth - PaletteSwatchWidth) / 2,
          PaletteTop + (entry / PaletteColumns) * PaletteCellHeight + 2};
}

SheetPicture DrawPaletteSheet(const SeasonImage& image, const std::string& title) {
  SetCustomColourSink(nullptr);
  Season season;
  LoadSeasonImage(season, image);
  SheetPicture sheet;
  sheet.width = 2 * Margin + PaletteColumns * PaletteCellWidth;
  sheet.height = PaletteTop + (256 / PaletteColumns) * PaletteCellHeight + Margin;
  sheet.indices.assign(static_cast<std::size_t>(sheet.width) * static_cast<std::size_t>(sheet.height), PanelFace);
  sheet.rgb = SeasonSheetPalette(season);
  auto put = [&](int x, int y, int colour) {
    sheet.indices[static_cast<std::size_t>(y * sheet.width + x)] = static_cast<std::uint8_t>(colour);
  };

  // Text is drawn by the editor's own code on an off-screen surface and
  // copied, the background left as it is.
  std::vector<std::uint8_t> surface(SurfaceBytes);
  std::uint8_t* const saved_target = DrawTarget;
  DrawTarget = surface.data();
  constexpr int Clear = 255 - Ink;  // any colour but the ink
  auto text = [&](int x, int y, const std::string& line) {
    // In pieces that fit the surface, up to the sheet's right edge.
    for (std::size_t from = 0; from < line.size() && x < sheet.width; from += 24) {
      const std::string piece = line.substr(from, 24);
      ClearSurface(Clear);
      DrawText(0, 0, piece, Ink);
      const int width = std::min(TextWidth(piece), std::min(Width, sheet.width - x));
      for (int row = 0; row < 8; ++row)
        for (int column = 0; column < width; ++column)
          if (surface[static_cast<std::size_t>(row * Width + column)] == Ink) put(x + column, y + row, Ink);
      x += TextWidth(piece);
    }
  };
  text(Margin, 4, title);
  for (int entry = 0; entry < 256; ++entry) {
    const SheetCellPlace at = PaletteSwatchOf(entry);
    // The swatch in a frame of the ink, so that a colour like the panel's shows its edge.
    for (int y = 0; y < PaletteSwatchHeight; ++y)
      for (int x = 0; x < PaletteSwatchWidth; ++x) {
        const bool edge = x == 0 || y == 0 || x == PaletteSwatchWidth - 1 || y == PaletteSwatchHeight - 1;
        put(at.left + x, at.top + y, edge ? Ink : entry);
      }
    const std::string number = std::to_string(entry);
    text(at.left + (PaletteSwatchWidth - TextWidth(number)) / 2, at.top + PaletteSwatchHeight + 2, number);
  }
  DrawTarget = saved_target;
  return sheet;
}

}  // namespace vlm
