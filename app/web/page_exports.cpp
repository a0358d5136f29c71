// What the web page asks of the running editor, called from its JavaScript
// (platform/web/page.js) between two frames: the season now in the editor as
// a season file, whether it has unsaved changes, and a read of a game.
#include <emscripten.h>

#include <cstdio>
#include <exception>

#include "editor/session.h"
#include "platform/pc/host.h"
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

// The Game control's Read: the editor reads the season of the game at `exe`
// with the names file at `names` as its Game panel's Read does, asking first
// when the season has unsaved changes; 0 when the request was taken.
EMSCRIPTEN_KEEPALIVE int velmarin_web_read_game(const char* exe, const char* names) {
  vlm::platform::GameReadRequested(exe, names);
  return 0;
}

// 1 while the season differs from what was last loaded or saved.
EMSCRIPTEN_KEEPALIVE int velmarin_web_unsaved() { return vlm::SeasonUnsaved() ? 1 : 0; }

}  // extern "C"
