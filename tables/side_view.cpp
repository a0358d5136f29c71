// The car's side view: 28 points in side-view units and one part per colour
// slot. The car faces left: the nose cone runs from point 25 to the cockpit,
// the rear wing (slot 4) stands at points 3, 4, 19 and 20, and the box of
// slot 7 sits above the nose.
#include "tables/picture_tables.h"

namespace vlm {

constexpr std::array<SidePoint, 29> SidePoints = {{
    {0, 0},                                  // unused
    {29, 0},  {37, 0},  {54, 0},  {61, 0},   // 1..4
    {21, 6},  {46, 6},                       // 5, 6
    {16, 8},  {21, 8},  {29, 8},  {38, 8},   // 7..10
    {21, 12}, {29, 12}, {38, 12}, {54, 12},  // 11..14
    {6, 13},  {6, 14},                       // 15, 16
    {29, 14}, {51, 14}, {54, 14}, {61, 14},  // 17..20
    {6, 15},  {6, 16},  {29, 16}, {54, 16},  // 21..24
    {0, 17},  {6, 17},                       // 25, 26
    {29, 18}, {51, 18},                      // 27, 28
}};

namespace {

constexpr SidePart None = {SidePartKind::Nothing, 0, {}, 0, 0, 0};
constexpr SidePart Box = {SidePartKind::Box, 0, {}, 0, 0, 0};

}  // namespace

//                                               kind              n  outline              seed  dx  dy
constexpr std::array<SidePart, 16> SideParts = {{
    None,                                                        // 0
    {SidePartKind::Polygon, 5, {1, 2, 6, 10, 9}, 1, 1, 1},       // 1
    {SidePartKind::Polygon, 3, {5, 8, 7, 0, 0}, 5, -1, 1},       // 2
    {SidePartKind::Polygon, 3, {25, 15, 26, 0, 0}, 15, -1, 1},   // 3
    {SidePartKind::Polygon, 4, {3, 4, 20, 19, 0}, 3, 1, 1},      // 4 rear wing
    {SidePartKind::Polygon, 5, {21, 11, 12, 23, 22}, 11, 1, 1},  // 5
    {SidePartKind::Polygon, 4, {17, 18, 28, 27, 0}, 17, 1, 1},   // 6
    Box,                                                         // 7 box above the nose
    {SidePartKind::Polygon, 3, {7, 8, 16, 0, 0}, 7, 1, 1},       // 8
    None,                                                        // 9
    {SidePartKind::Polygon, 4, {18, 14, 24, 28, 0}, 14, -1, 1},  // 10
    {SidePartKind::Polygon, 4, {16, 8, 11, 21, 0}, 8, -1, 1},    // 11
    {SidePartKind::Polygon, 4, {8, 9, 12, 11, 0}, 8, 1, 1},      // 12
    {SidePartKind::Polygon, 4, {9, 10, 13, 12, 0}, 9, 1, 1},     // 13
    {SidePartKind::Polygon, 4, {10, 6, 14, 13, 0}, 6, 0, 1},     // 14
    {SidePartKind::Polygon, 4, {12, 14, 18, 17, 0}, 12, 1, 1},   // 15
}};

constexpr std::array<ScreenPixel, 6> SideExtraPixels = {{
    {37, 107},
    {40, 106},
    {41, 106},
    {42, 105},
    {43, 105},
    {44, 105},
}};

}  // namespace vlm
