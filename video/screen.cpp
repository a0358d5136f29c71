/*
 * Draws one-byte palette indices, in rows of ScreenWidth, into whatever surface DrawTarget points
 * at: the adapter's video memory or one of three heap pictures. Lines, rectangles and single
 * pixels take their colour from PenColour and are clipped before they write. Mode changes go to
 * the adapter first and then to the host. TakePictures has to run before SaveScreen or
 * RestoreScreen, because SaveBuffer is null until then.
 */
#include "video/screen.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/pc/adapter.h"
#include "platform/pc/host.h"
#include "video/mouse.h"

namespace vlm {

std::uint8_t* DrawTarget = platform::TheAdapter().memory.data();
std::uint16_t PenColour = 0;
Point16 LinePosition;

std::uint8_t* SaveBuffer = nullptr;
std::uint8_t* SlotMap = nullptr;
std::uint8_t* PhotoBuffer = nullptr;

namespace {

std::uint8_t kept_mode = platform::TextMode;

// Owns the memory; SaveBuffer, SlotMap and PhotoBuffer are plain pointers into it.
std::unique_ptr<std::uint8_t[]> pictures[3];

bool Inside(int x, int y) { return x >= 0 && x < platform::ScreenWidth && y >= 0 && y < platform::ScreenHeight; }

std::uint8_t Pen() { return static_cast<std::uint8_t>(PenColour & 0xFF); }

void TellHost(std::uint8_t mode) {
  if (platform::Host* host = platform::CurrentHost()) host->ModeChanged(mode);
}

// Shared by Line and LineTo: steps along the major axis, the other coordinate
// from a floating-point slope; the start is drawn, the end never.
void DrawLine(int x1, int y1, int x2, int y2) {
  const int dx = x2 - x1;
  const int dy = y2 - y1;
  // Exact diagonals take this branch, and a zero-length line takes neither, so it draws nothing
  // and never divides by zero. From (0,0) to (4,2) the slope is 0.5 and the pixels are (0,0),
  // (1,1), (2,1), (3,2), as std::round takes halves away from zero.
  if (x1 != x2 && std::abs(dy) <= std::abs(dx)) {
    const double slope = static_cast<double>(dy) / dx;
    const int step = dx > 0 ? 1 : -1;
    for (int i = 0; i != dx; i += step) PutPixel(x1 + i, y1 + static_cast<int>(std::round(i * slope)));
  } else if (y1 != y2) {
    const double slope = static_cast<double>(dx) / dy;
    const int step = dy > 0 ? 1 : -1;
    for (int j = 0; j != dy; j += step) PutPixel(x1 + static_cast<int>(std::round(j * slope)), y1 + j);
  }
  // Stored even when nothing was drawn. A following LineTo starts here and so fills in the end
  // pixel left out above.
  LinePosition = {static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2)};
}

}  // namespace

void TakePictures() {
  std::uint8_t** slots[3] = {&SaveBuffer, &SlotMap, &PhotoBuffer};
  for (int i = 0; i < 3; ++i) {
    // The new pictures start zeroed. A repeated call frees the earlier ones, so copied pointers to
    // them go stale.
    pictures[i] = std::make_unique<std::uint8_t[]>(SurfaceBytes);
    *slots[i] = pictures[i].get();
  }
}

void ReleasePictures() {
  // Must come before the pointers are cleared, or DrawTarget would be left pointing into freed
  // memory.
  if (DrawTarget == SaveBuffer || DrawTarget == SlotMap || DrawTarget == PhotoBuffer) DrawTarget = ScreenSurface();
  SaveBuffer = SlotMap = PhotoBuffer = nullptr;
  for (auto& picture : pictures) picture.reset();
}

std::uint8_t* ScreenSurface() { return platform::TheAdapter().memory.data(); }

void EnterGraphicsMode() {
  platform::Adapter& adapter = platform::TheAdapter();
  // Entries and exits must pair up: a second entry would store GraphicsMode as the mode to return
  // to.
  kept_mode = adapter.mode;
  adapter.mode = platform::GraphicsMode;
  adapter.memory.fill(0);  // setting a mode clears video memory
  TellHost(platform::GraphicsMode);
  ResetMouse();
  DrawTarget = ScreenSurface();
}

// Puts back only the mode; video memory, palette and DrawTarget stay as they are.
void LeaveGraphicsMode() {
  platform::TheAdapter().mode = kept_mode;
  TellHost(kept_mode);
}

void SetPenColour(int colour) { PenColour = static_cast<std::uint16_t>(colour); }

// The DAC keeps six bits per component.
void SetPaletteEntry(int red, int green, int blue, int index) {
  platform::TheAdapter().dac[static_cast<std::size_t>(index & 0xFF)] = {static_cast<std::uint8_t>(red & 0x3F),
                                                                        static_cast<std::uint8_t>(green & 0x3F),
                                                                        static_cast<std::uint8_t>(blue & 0x3F)};
}

void GetPaletteEntry(int index, int& red, int& green, int& blue) {
  const platform::DacEntry& e = platform::TheAdapter().dac[static_cast<std::size_t>(index & 0xFF)];
  red = e.red;
  green = e.green;
  blue = e.blue;
}

// Registers past 255 do not exist; a block running past the end stops there.
void SetPaletteBlock(const std::uint8_t* table, int first, int count) {
  for (int i = 0; i < count && first + i < 256; ++i) {
    // The table still advances over skipped registers: with first = -2, its third colour lands in
    // register 0.
    if (first + i < 0) continue;
    SetPaletteEntry(table[3 * i], table[3 * i + 1], table[3 * i + 2], first + i);
  }
}

void ClearSurface(int colour) { std::memset(DrawTarget, colour & 0xFF, SurfaceBytes); }

// memcpy needs separate areas, so DrawTarget must not be SaveBuffer here.
void SaveScreen() { std::memcpy(SaveBuffer, DrawTarget, SurfaceBytes); }

void RestoreScreen() { std::memcpy(DrawTarget, SaveBuffer, SurfaceBytes); }

void PutPixel(int x, int y) {
  if (Inside(x, y)) DrawTarget[y * platform::ScreenWidth + x] = Pen();
}

int GetPixel(int x, int y) { return Inside(x, y) ? DrawTarget[y * platform::ScreenWidth + x] : 0; }

void HLine(int x1, int x2, int y) {
  if (y < 0 || y >= platform::ScreenHeight) return;
  const int left = std::max(MinInt(x1, x2), 0);
  const int right = std::min(MaxInt(x1, x2), platform::ScreenWidth - 1);
  // Ends 330 and 310 clamp to 310..319, but 330 and 340 give left 330 and right 319. Without this
  // return the negative length would become a huge size_t.
  if (left > right) return;
  std::memset(DrawTarget + y * platform::ScreenWidth + left, Pen(), static_cast<std::size_t>(right - left + 1));
}

void VLine(int x, int y1, int y2) {
  if (x < 0 || x >= platform::ScreenWidth) return;
  const int top = std::max(MinInt(y1, y2), 0);
  const int bottom = std::min(MaxInt(y1, y2), platform::ScreenHeight - 1);
  for (int y = top; y <= bottom; ++y) DrawTarget[y * platform::ScreenWidth + x] = Pen();
}

void Line(int x1, int y1, int x2, int y2) { DrawLine(x1, y1, x2, y2); }

void LineTo(int x, int y) { DrawLine(LinePosition.x, LinePosition.y, x, y); }

// Opposite corners may come in either order, since HLine and VLine sort their ends.
void Rectangle(int x1, int y1, int x2, int y2) {
  HLine(x1, x2, y1);
  VLine(x2, y1, y2);
  HLine(x2, x1, y2);
  VLine(x1, y2, y1);
}

// The first row is drawn before the end test, so y1 > y2 still fills row y1.
void FillRectangle(int x1, int y1, int x2, int y2) {
  int y = y1;
  do {
    HLine(x1, x2, y);
    ++y;
  } while (y <= y2);
}

}  // namespace vlm
