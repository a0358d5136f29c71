// The program's graphics module: mode switch, palette, drawing surfaces and
// primitives. Every primitive draws into DrawTarget with PenColour; pixels
// outside 0..319 x 0..199 are clipped (nothing is written) so no caller can
// write outside a surface.
#pragma once

#include <cstdint>

namespace vlm {

inline constexpr int SurfaceBytes = 64000;

// The surface every primitive reads and writes: the screen or an off-screen picture.
extern std::uint8_t* DrawTarget;
extern std::uint16_t PenColour;
struct Point16 {
  std::int16_t x = 0, y = 0;
};
extern Point16 LinePosition;

// The three off-screen pictures, taken by TakePictures at start-up.
extern std::uint8_t* SaveBuffer;
extern std::uint8_t* SlotMap;
extern std::uint8_t* PhotoBuffer;
void TakePictures();
void ReleasePictures();

// The screen's video memory.
std::uint8_t* ScreenSurface();

void EnterGraphicsMode();
void LeaveGraphicsMode();

void SetPenColour(int colour);
void SetPaletteEntry(int red, int green, int blue, int index);
void GetPaletteEntry(int index, int& red, int& green, int& blue);
void SetPaletteBlock(const std::uint8_t* table, int first, int count);

void ClearSurface(int colour);
void SaveScreen();     // DrawTarget into SaveBuffer
void RestoreScreen();  // SaveBuffer into DrawTarget

void PutPixel(int x, int y);
int GetPixel(int x, int y);  // 0 outside the surface
void HLine(int x1, int x2, int y);
void VLine(int x, int y1, int y2);
void Line(int x1, int y1, int x2, int y2);
void LineTo(int x, int y);
void Rectangle(int x1, int y1, int x2, int y2);
void FillRectangle(int x1, int y1, int x2, int y2);

constexpr int MinInt(int a, int b) { return a <= b ? a : b; }
constexpr int MaxInt(int a, int b) { return a >= b ? a : b; }

}  // namespace vlm
