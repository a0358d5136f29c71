// The web page's way to hand the window a file: the file picked with its
// Open control or dropped onto the page is written into the page's files by
// its JavaScript (platform/web/page.js) and arrives as SDL's drop event, as a
// file dropped onto a desktop window does.
#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>

#include "platform/pc/host.h"

extern "C" EMSCRIPTEN_KEEPALIVE int velmarin_web_drop(const char* path) {
  // The page's copy of the user's file: a save goes into the data folder.
  vlm::platform::NoteDroppedCopy(path);
  SDL_Event event{};
  event.type = SDL_DROPFILE;
  event.drop.file = SDL_strdup(path);
  event.drop.windowID = 0;
  return SDL_PushEvent(&event) == 1 ? 0 : 1;
}
#endif
