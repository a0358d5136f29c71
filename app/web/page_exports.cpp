// What the web page asks of the running editor, called from its JavaScript
// (platform/web/page.js) between two frames: the season now in the editor as
// a season file, whether it has unsaved changes, a read of a game, the
// editor's key table, and season links (opened, and made for Share).
#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <string>

#include "editor/key_bindings.h"
#include "editor/session.h"
#include "editor/share_link.h"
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

// The editor's key table, a line a key: its place ("main", "window",
// "dialog", "typing", "question" or "browser"), its name ("Ctrl+S") and what
// it does, split by tabs. The page takes the keys the editor reads and leaves
// the browser's alone.
EMSCRIPTEN_KEEPALIVE const char* velmarin_web_key_list() {
  static const std::string text = vlm::KeyListText();
  return text.c_str();
}

// A season link or code the page was opened with (its #CODE, or a link
// given to it): the editor opens it as a pasted link, after its question when
// the season has unsaved changes, and says on its panel what is wrong with a
// bad one; 0 when the request was taken.
EMSCRIPTEN_KEEPALIVE int velmarin_web_open_link(const char* text) {
  vlm::platform::TextDropped(text);
  return 0;
}

// The Share button: the season now in the editor as the link of the page at
// `page` (PAGE#CODE); the text stays until the next call.
EMSCRIPTEN_KEEPALIVE const char* velmarin_web_season_link(const char* page) {
  static std::string link;
  link = vlm::EditorSeasonLink(page);
  return link.c_str();
}

// 1 while the season differs from what was last loaded or saved.
EMSCRIPTEN_KEEPALIVE int velmarin_web_unsaved() { return vlm::SeasonUnsaved() ? 1 : 0; }

}  // extern "C"
