// Which of SDL's renderers scales the picture: the graphics processor's where
// the display has one (Direct3D on Windows; OpenGL under an X server that
// renders with a GPU), SDL's software renderer where it has none (a virtual
// X display, a server on a plain framebuffer), since OpenGL drawn by the
// processor starts far slower and takes five times the memory of SDL's own.
#pragma once

#include <SDL.h>

namespace vlm::platform::window {

// Sets SDL's hints for the window's renderer before it is created. A renderer
// named in the environment (SDL_RENDER_DRIVER) is SDL's alone to take.
void ChooseRenderer(SDL_Window* window);

}  // namespace vlm::platform::window
