// The palette sheet: the 256 colours a season paints with (the start-up
// palette and the season's custom colours), each a swatch in a 16 x 16 grid
// with its number below it in the editor's font, so that a modder editing a
// text season can pick a colour by its number.
#pragma once

#include <string>

#include "editor/season_sheet.h"

namespace vlm {

inline constexpr int PaletteColumns = 16;
inline constexpr int PaletteCellWidth = 40;
inline constexpr int PaletteCellHeight = 32;
inline constexpr int PaletteSwatchWidth = 34;
inline constexpr int PaletteSwatchHeight = 18;
inline constexpr int PaletteTop = 16;  // below the title line

// Where entry e's swatch starts (its number stands centred below it).
SheetCellPlace PaletteSwatchOf(int entry);

// The palette of the season in `image`, `title` at its top left.
SheetPicture DrawPaletteSheet(const SeasonImage& image, const std::string& title);

}  // namespace vlm
