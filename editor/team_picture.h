// The team view's picture as the undo history keeps it: the rows below the
// palette panel are drawn afresh from the season, and the few pixels where
// the picture on the screen differed from that (drawing a part over what was
// there before can leave an outline pixel of it) are kept beside the season,
// so that an undone or redone change shows exactly the picture it had.
#pragma once

#include <cstdint>
#include <vector>

#include "season/season.h"

namespace vlm {

struct PixelFix {
  std::uint16_t at;  // offset in the surface
  std::uint8_t colour;
};
using PictureFixes = std::vector<PixelFix>;

// Where the team view rows of `picture` differ from those drawn afresh for
// `season` with `team` shown.
PictureFixes FixesAgainstFresh(const std::uint8_t* picture, const Season& season, int team);

// Puts the team view of TheSeason with `team` shown on the screen in one
// piece, drawn afresh, with the fixes applied.
void ShowTeamView(int team, const PictureFixes& fixes);

}  // namespace vlm
