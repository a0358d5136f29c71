// The window module's loader: the program's side of velmarin-sdl.
#pragma once

#include "platform/module/window_settings.h"
#include "platform/pc/host.h"

namespace vlm::platform {

// The SDL host, loaded from the module beside the program. The window opens
// as *settings says, and leaves there how it was when it closes (*settings
// must outlive the host). Throws std::runtime_error with a readable message
// when it cannot be loaded.
Host* LoadWindowHost(const char* program_path, WindowSettings* settings);

}  // namespace vlm::platform
