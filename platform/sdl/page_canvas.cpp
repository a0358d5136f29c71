#ifdef __EMSCRIPTEN__
#include "platform/sdl/page_canvas.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstddef>

namespace {

void (*resized_callback)(void*) = nullptr;
void* resized_context = nullptr;

// clang-format off
EM_JS(void, velmarin_tell_page_text_entry, (int taking), {
  if (Module.onTextEntry) Module.onTextEntry(taking != 0);
});
// clang-format on

}  // namespace

// Called by the page (platform/web/page.js) after it gave the canvas a new
// size: 0 when the window followed it, 1 when there is no window yet (the
// window takes the size the page asked for last when it is made).
extern "C" EMSCRIPTEN_KEEPALIVE int velmarin_web_canvas_resized() {
  if (resized_callback == nullptr) return 1;
  resized_callback(resized_context);
  return 0;
}

namespace vlm::platform::window {

bool PageCanvasPixels(int& width, int& height) {
  // clang-format off
  width = EM_ASM_INT({ return Module.canvasPixels ? Module.canvasPixels[0] : 0; });
  height = EM_ASM_INT({ return Module.canvasPixels ? Module.canvasPixels[1] : 0; });
  // clang-format on
  return width > 0 && height > 0;
}

void FollowPageCanvas(SDL_Window* window, void (*resized)(void* context), void* context) {
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, 0, nullptr);
  emscripten_set_fullscreenchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, 0, nullptr);
  int width = 0, height = 0;
  if (PageCanvasPixels(width, height)) SDL_SetWindowSize(window, width, height);
  resized_callback = resized;
  resized_context = context;
}

void StopFollowingPageCanvas() {
  resized_callback = nullptr;
  resized_context = nullptr;
}

void TellPageWindowClosed() {
  // clang-format off
  EM_ASM({ if (Module.onWindowClosed) Module.onWindowClosed(); });
  // clang-format on
}

void TellPageTextEntry(bool taking) { velmarin_tell_page_text_entry(taking ? 1 : 0); }

// Text from the page's text input (an on-screen keyboard, an input method, a
// paste), UTF-8: typed as the window's text events type it.
extern "C" EMSCRIPTEN_KEEPALIVE int velmarin_web_type_text(const char* utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // A text event holds a few bytes: the text goes character by character.
  for (const char* c = utf8; *c != '\0';) {
    std::size_t length = 1;
    while (c[length] != '\0' && (static_cast<unsigned char>(c[length]) & 0xC0) == 0x80) ++length;
    if (length >= sizeof(event.text.text)) length = sizeof(event.text.text) - 1;
    SDL_memcpy(event.text.text, c, length);
    event.text.text[length] = '\0';
    if (SDL_PushEvent(&event) != 1) return 1;
    c += length;
  }
  return 0;
}

void PresentWithinPageCall(void (*draw)(void* context), void* context) {
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
  draw(context);
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "1");
}

}  // namespace vlm::platform::window
#endif
