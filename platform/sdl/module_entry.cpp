// The module's two exported functions, looked up by LoadWindowHost.
#include <cstdio>
#include <exception>

#include "platform/sdl/sdl_host.h"
#include "platform/window_services.h"

extern "C" __attribute__((visibility("default"))) vlm::platform::Host* velmarin_create_window_host(
    const vlm::platform::WindowServices* services, char* error, int error_size) {
  auto report = [&](const char* text) {
    if (error != nullptr && error_size > 0) std::snprintf(error, static_cast<std::size_t>(error_size), "%s", text);
  };
  if (services == nullptr || services->version != vlm::platform::WindowServicesVersion) {
    report("the window module does not match this program; rebuild both");
    return nullptr;
  }
  try {
    return new vlm::platform::window::SdlHost(*services);
  } catch (const std::exception& e) {
    report(e.what());
    return nullptr;
  }
}

extern "C" __attribute__((visibility("default"))) void velmarin_destroy_window_host(vlm::platform::Host* host) {
  delete host;
}
