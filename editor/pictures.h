// The palette grid, the car's side view, the suit figure, the helmets, the
// slot map, painting and the picture under a point.
#pragma once

#include <array>
#include <cstdint>

namespace vlm {

extern std::uint8_t SelectedColour;

enum class HelmetPlace { Left, Right };  // x offset 28 and 190

using ColourSlots = std::array<std::uint8_t, 16>;

void DrawPaletteGrid();
void PickPaletteColour(int x, int y);
void MarkSelectedColour(int colour);
void DrawSideSlot(int slot, int colour);
void DrawSideView(const ColourSlots& colours);
void DrawSuitSlot(int slot, int colour);
void DrawSuitFigure(const ColourSlots& colours);
void DrawHelmet(const ColourSlots& colours, HelmetPlace place);
void FillDown(int x, int y, int colour);
void BuildSlotMap();
int SlotAt(int x, int y);
void PaintSideSlot(int team, int slot);
void PaintSuitSlot(int team, int slot);
void PaintHelmetSlot(int driver, int slot, HelmetPlace place);

// The picture under (x, y) on the main screen; a helmet counts only while its
// car is on.
enum class PicturePart { None, SideView, Suit, FirstHelmet, SecondHelmet };
PicturePart PicturePartAt(int x, int y);

}  // namespace vlm
