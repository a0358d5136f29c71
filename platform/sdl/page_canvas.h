// In the web page, the canvas's bitmap is the page's to size: the page fits
// the canvas's box (CSS pixels) and asks for a bitmap of that box times the
// device pixel ratio, so that the picture is drawn in the screen's real
// pixels at every ratio and zoom. The window's size is that bitmap's size.
#pragma once

#include <SDL.h>

namespace vlm::platform::window {

// The bitmap size the page asks for now; false when it has asked for none.
bool PageCanvasPixels(int& width, int& height);

// Hands the canvas's size to the page: SDL's own following of the browser's
// size and full screen (which would size the bitmap in CSS pixels) is left
// out, the window takes the page's bitmap size now, and `resized(context)`
// runs whenever the page asks for another one, until StopFollowingPageCanvas.
// Only in the web build.
void FollowPageCanvas(SDL_Window* window, void (*resized)(void* context), void* context);
void StopFollowingPageCanvas();

// Tells the page that the window has closed: the program ends next.
void TellPageWindowClosed();

// Tells the page whether a text field takes the keys (on a touch screen it
// opens the on-screen keyboard for it).
void TellPageTextEntry(bool taking);

// Runs `draw(context)` at once, within the page's own call: SDL's turn back to
// the browser after each frame is left out, for this frame only.
void PresentWithinPageCall(void (*draw)(void* context), void* context);

}  // namespace vlm::platform::window
