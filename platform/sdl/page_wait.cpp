#ifdef __EMSCRIPTEN__
#include "platform/sdl/page_wait.h"

#include <emscripten.h>

// The page's input events are listened to once, for the whole run; a wait
// leaves its end where they find it. The wait ends in a task of its own after
// the event, so that SDL's handler of that very event has put it into SDL's
// queue before the program looks.
// clang-format off
EM_ASYNC_JS(void, velmarin_wait_for_page_input, (int timeout_ms), {
  var wait = Module.velmarinPageWait;
  if (!wait) {
    wait = Module.velmarinPageWait = { end: null, timer: 0, channel: new MessageChannel() };
    wait.channel.port1.onmessage = function () {
      var end = wait.end;
      wait.end = null;
      if (end) end();
    };
    var input = function () {
      if (!wait.end) return;
      clearTimeout(wait.timer);
      wait.channel.port2.postMessage(0);
    };
    ['mousedown', 'mouseup', 'mousemove', 'wheel', 'keydown', 'keyup', 'touchstart', 'touchmove', 'touchend',
     'focus', 'blur', 'resize', 'velmarin-input'].forEach(function (kind) {
      window.addEventListener(kind, input, { capture: true, passive: true });
    });
  }
  await new Promise(function (resolve) {
    wait.end = resolve;
    wait.timer = setTimeout(function () {
      wait.end = null;
      resolve();
    }, timeout_ms);
  });
});
// clang-format on

namespace vlm::platform::window {

void WaitForPageInput(int timeout_ms) { velmarin_wait_for_page_input(timeout_ms); }

}  // namespace vlm::platform::window
#endif
