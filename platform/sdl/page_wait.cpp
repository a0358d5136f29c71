#ifdef __EMSCRIPTEN__
#include "platform/sdl/page_wait.h"

#include <emscripten.h>

// The wait ends in a task of its own after the event, so that SDL's handler
// of that very event has put it into SDL's queue before the program looks.
// clang-format off
EM_ASYNC_JS(void, velmarin_wait_for_page_input, (int timeout_ms), {
  await new Promise(function (resolve) {
    var kinds = ['mousedown', 'mouseup', 'mousemove', 'wheel', 'keydown', 'keyup', 'touchstart', 'touchmove',
                 'touchend', 'focus', 'blur', 'resize', 'velmarin-input'];
    var timer = 0;
    function done() {
      clearTimeout(timer);
      kinds.forEach(function (kind) { window.removeEventListener(kind, done, true); });
      setTimeout(resolve, 0);
    }
    kinds.forEach(function (kind) { window.addEventListener(kind, done, true); });
    timer = setTimeout(done, timeout_ms);
  });
});
// clang-format on

namespace vlm::platform::window {

void WaitForPageInput(int timeout_ms) { velmarin_wait_for_page_input(timeout_ms); }

}  // namespace vlm::platform::window
#endif
