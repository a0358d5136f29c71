#ifdef __EMSCRIPTEN__
#include "platform/sdl/page_wait.h"

#include <emscripten.h>

namespace {

// What the wait now in progress asks about a movement of the mouse.
bool (*motion_test)(void*) = nullptr;
void* motion_context = nullptr;

}  // namespace

// Called by the page's listener of mouse movements while the program waits:
// 1 when the movement may leave the wait as it is.
extern "C" EMSCRIPTEN_KEEPALIVE int velmarin_web_motion_changes_nothing() {
  return motion_test != nullptr && motion_test(motion_context) ? 1 : 0;
}

// The page's input events are listened to once, for the whole run; a wait
// leaves its end where they find it. The wait ends in a task of its own after
// the event, so that SDL's handler of that very event has put it into SDL's
// queue before the program looks. A movement of the mouse is heard on the
// window after the canvas (where SDL's handler has queued it already), and
// ends the wait only when the program has to see it.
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
    ['mousedown', 'mouseup', 'wheel', 'keydown', 'keyup', 'touchstart', 'touchmove', 'touchend',
     'focus', 'blur', 'resize', 'velmarin-input'].forEach(function (kind) {
      window.addEventListener(kind, input, { capture: true, passive: true });
    });
    window.addEventListener('mousemove', function () {
      if (wait.end && Module._velmarin_web_motion_changes_nothing() == 0) input();
    }, { passive: true });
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

void WaitForPageInput(int timeout_ms, bool (*motion_changes_nothing)(void* context), void* context) {
  motion_test = motion_changes_nothing;
  motion_context = context;
  velmarin_wait_for_page_input(timeout_ms);
  motion_test = nullptr;
  motion_context = nullptr;
}

}  // namespace vlm::platform::window
#endif
