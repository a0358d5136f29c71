// What the window module needs from the program that loads it. The module is
// dlopen'ed into an executable that exports no symbols, and it must work on the
// program's one copy of the emulated adapter, mouse driver and key buffer, so
// the loader hands it these entry points at creation instead of the module
// linking a copy of the platform layer of its own.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/module/window_settings.h"
#include "platform/pc/adapter.h"
#include "platform/pc/host.h"
#include "platform/pc/mouse_driver.h"

namespace vlm::platform {

// Bumped whenever the struct changes, so a stale module is refused.
inline constexpr int WindowServicesVersion = 8;

struct WindowServices {
  int version = WindowServicesVersion;
  Adapter& (*adapter)() = nullptr;
  MouseState& (*mouse)() = nullptr;
  void (*mouse_moved_to)(int x, int y) = nullptr;
  void (*mouse_button_changed)(int bit, bool down) = nullptr;
  void (*compose_frame)(const Adapter& adapter, const MouseState& mouse, std::uint32_t* rgba) = nullptr;
  void (*push_key)(std::uint8_t code) = nullptr;
  // Text typed (UTF-8), one key per character as PushTypedText makes them.
  void (*text_typed)(const char* utf8) = nullptr;
  void (*push_extended_key)(std::uint8_t scan_code) = nullptr;
  void (*set_shift_flags)(std::uint8_t flags) = nullptr;
  void (*mouse_wheel_moved)(int notches) = nullptr;
  // The window's close button was pressed. The module never throws into the
  // program (the two may carry different copies of the C++ run-time); the
  // program answers the request (RequestClose), and the window stays until
  // the program ends or closes it.
  void (*window_closed)() = nullptr;
  // A file was dropped onto the window (its path in UTF-8, copied at once).
  void (*file_dropped)(const char* path) = nullptr;
  // Text was dropped onto the window (UTF-8, copied at once).
  void (*text_dropped)(const char* text) = nullptr;
  // A call into the module failed (its exception stays inside the module);
  // the program's side of the host ends the editor with `message`.
  void (*module_failed)(const char* message) = nullptr;
  // F12: writes the PNG file `png` under the first free screenshot name in
  // `folder`; true with the path written in `said`, or false with the reason
  // there. The file is the program's to write, through its file layer.
  bool (*write_screenshot)(const char* folder, const std::uint8_t* png, std::size_t size, char* said,
                           int said_size) = nullptr;
  // How the window opens; the module writes back how it was when it closes.
  // Null: the defaults, and nothing written back.
  WindowSettings* settings = nullptr;
};

// The module's one exported function. Returns a new host, or null with a
// readable reason in `error` (a buffer of `error_size` bytes).
using CreateWindowHostFunction = Host* (*)(const WindowServices* services, char* error, int error_size);
inline constexpr const char* CreateWindowHostSymbol = "velmarin_create_window_host";
// Destroys a host made by the module, with the module's own allocator.
using DestroyWindowHostFunction = void (*)(Host* host);
inline constexpr const char* DestroyWindowHostSymbol = "velmarin_destroy_window_host";
#ifdef _WIN32
inline constexpr const char* WindowModuleName = "velmarin-sdl.dll";
#else
inline constexpr const char* WindowModuleName = "velmarin-sdl.so";
#endif

}  // namespace vlm::platform
