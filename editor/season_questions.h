// The two questions before the season's unsaved changes are given up, with
// Save opening the Save dialog.
#pragma once

namespace vlm {

// Whether to quit now: at once without the quit question turned on, else
// MayGiveUpSeason("Quit without saving?").
bool MayQuit();
// Whether another season may replace this one (Load, a dropped file, the
// game's season): MayGiveUpSeason(ReplaceQuestion), asked whatever the quit
// question's setting, so that unsaved changes are never lost unasked.
bool MayReplaceSeason();

}  // namespace vlm
