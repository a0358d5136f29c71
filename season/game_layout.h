// Recognising which of the three known variants a game.exe is, and choosing
// the table of file offsets that goes with it.
#pragma once

#include <cstdint>
#include <string>

#include "tables/game_layouts.h"

namespace vlm {

// 0 until a variant is recognised, then 1..3.
extern std::int16_t GameVariant;
// The offsets of the recognised variant; meaningful only after a successful
// DetectGameVariant.
extern GameLayoutOffsets GameLayout;

// Sets GameVariant to 0, then to the highest-numbered variant whose version
// text stands at its signature offset, and selects its layout. False when no
// variant matches (the layout is then left as it was). The file must exist
// and open for reading and writing; a short file is simply not recognised.
bool DetectGameVariant(const std::string& path);

// Selects the layout of variant 1, 2 or 3; any other value changes nothing.
void SelectGameLayout(std::int16_t variant);

}  // namespace vlm
