// The tables the main screen's pictures are drawn from: the car's side view
// (points and parts), the suit figure's half bitmap, the helmet's bands and
// visor, and the identity colours the slot map is drawn with.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vlm {

// Side view. Point n (1..28; [0] unused) is drawn at screen (3x + 10, 2y + 82).
struct SidePoint {
  std::int16_t x, y;
};
extern const std::array<SidePoint, 29> SidePoints;

constexpr int SideScreenX(const SidePoint& p) { return 3 * p.x + 10; }
constexpr int SideScreenY(const SidePoint& p) { return 2 * p.y + 82; }

// One part of the side view per colour slot. A part with an outline is a
// closed polygon through `points[0..count)`, filled downwards from the named
// seed point moved by (seedDx, seedDy).
enum class SidePartKind : std::uint8_t { Nothing, Polygon, Box };
struct SidePart {
  SidePartKind kind;
  std::uint8_t count;
  std::array<std::uint8_t, 5> points;
  std::uint8_t seedPoint;
  std::int8_t seedDx, seedDy;
};
extern const std::array<SidePart, 16> SideParts;

// The car faces left. Its rear wing, the tall part at the tail, is slot 4;
// slot 7 is the box above the nose.
inline constexpr int RearWingSlot = 4;
inline constexpr int SideBoxSlot = 7;

// The box part (SideBoxSlot): a black outline with a filled inside.
struct ScreenBox {
  int x1, y1, x2, y2;
};
inline constexpr ScreenBox SideBoxOutline = {11, 83, 47, 91};
inline constexpr ScreenBox SideBoxInside = {12, 84, 46, 90};

// Slot 8 adds these pixels after its fill.
struct ScreenPixel {
  int x, y;
};
inline constexpr int SideExtraSlot = 8;
extern const std::array<ScreenPixel, 6> SideExtraPixels;

// Suit figure: the left half and the centre column, one row of hexadecimal
// digits per screen row (0 outline, c background, 3 4 5 6 b suit slots).
inline constexpr int SuitRows = 46;
inline constexpr int SuitColumns = 19;
inline constexpr int SuitTop = 78;    // row 1
inline constexpr int SuitLeft = 201;  // column 1; the mirror ends at 237
extern const std::array<std::string_view, SuitRows> SuitBitmap;

// The byte of row 1..46, column 1..19.
int SuitPixel(int row, int column);

// Helmet: x offsets from the helmet's left edge.
struct HelmetSpan {
  std::uint8_t x1, x2;
};
inline constexpr int HelmetBandCount = 14;
inline constexpr int HelmetTop = 145;
// Band b is drawn in helmet slot b + 2: rows 1..3 in its colour, row 4 black.
extern const std::array<std::array<HelmetSpan, 4>, HelmetBandCount> HelmetBands;

inline constexpr int VisorRimSlot = 6;
inline constexpr int VisorRimTop = 164;
extern const std::array<HelmetSpan, 16> VisorRimSpans;

inline constexpr int VisorSlot = 0;
inline constexpr int VisorTop = 165;
extern const std::array<HelmetSpan, 11> VisorSpans;

// Slot s in colour s: the slot map draws every picture with these.
extern const std::array<std::uint8_t, 16> IdentityColours;

}  // namespace vlm
