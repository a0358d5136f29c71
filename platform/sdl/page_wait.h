// In the web page, a wait for input is one wait on the page's own events:
// SDL's own wait polls its queue with a 1 ms sleep, and each of those sleeps
// is a return to the browser and back (hundreds of wake-ups a second).
#pragma once

namespace vlm::platform::window {

// Returns once the page has had an input event (mouse, keyboard, wheel,
// touch, focus, a size change, or a file handed over by the page's script),
// or after `timeout_ms`. A movement of the mouse ends it only when
// `motion_changes_nothing(context)` says no (it is asked once SDL has queued
// the movement; the events stay queued). Only in the web build.
void WaitForPageInput(int timeout_ms, bool (*motion_changes_nothing)(void* context), void* context);

}  // namespace vlm::platform::window
