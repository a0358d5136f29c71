// The editor's 60 controls as they stand before LayoutButtons: captions,
// boxes, kinds and resting states.
#pragma once

#include <array>

#include "editor/buttons.h"

namespace vlm {

// Entries 1..60; [0] unused. Every stored bottom is 0 (standard height).
extern const std::array<ButtonEntry, 61> BuiltInButtonTable;

}  // namespace vlm
