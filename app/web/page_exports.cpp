// What the web page asks of the running editor, called from its JavaScript
// (platform/web/page.js) between two frames: the season now in the editor as
// a season file, and whether it has unsaved changes.
#include <emscripten.h>

#include <cstdio>
#include <exception>

#include "editor/session.h"
#include "season/season.h"
#include "season/season_file.h"

extern "C" {

// Writes the season now in the editor to `path`; 0 when it was written.
EMSCRIPTEN_KEEPALIVE int velmarin_web_save_current(const char* path) {
  try {
    vlm::Season season = vlm::TheSeason;
    vlm::WriteSeasonFile(season, path);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velmarin: %s\n", e.what());
    return 1;
  }
}

// 1 while the season differs from what was last loaded or saved.
EMSCRIPTEN_KEEPALIVE int velmarin_web_unsaved() { return vlm::SeasonUnsaved() ? 1 : 0; }

}  // extern "C"
