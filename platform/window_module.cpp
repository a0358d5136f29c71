// Loads the SDL window host from its module beside the program, so that the
// text-mode commands never pull in the window system's libraries.
#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <string>

#include "platform/adapter.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/sdl/window_services.h"

namespace vlm::platform {

namespace {

// The directory of the running executable, with a trailing '/'; falls back to
// the directory part of argument 0 when /proc is not there.
std::string ProgramDirectoryForModule(const char* program_path) {
  std::array<char, 4096> buffer{};
  const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  std::string path = length > 0 ? std::string(buffer.data(), static_cast<std::size_t>(length))
                                : std::string(program_path != nullptr ? program_path : "");
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

Adapter& AdapterService() { return TheAdapter(); }
MouseState& MouseService() { return TheMouse(); }

bool window_closed = false;
void WindowClosedService() { window_closed = true; }

// The program's side of the module's host. The module reports a closed window
// through its services instead of throwing, since an exception must not cross
// from one copy of the C++ run-time into another; it is thrown here.
class ModuleHost final : public Host {
 public:
  ModuleHost(Host* inner, DestroyWindowHostFunction destroy) : inner_(inner), destroy_(destroy) {}
  ~ModuleHost() override { destroy_(inner_); }
  ModuleHost(const ModuleHost&) = delete;
  ModuleHost& operator=(const ModuleHost&) = delete;

  void Poll(bool found_nothing) override {
    ThrowIfClosed();
    inner_->Poll(found_nothing);
    ThrowIfClosed();
  }
  void Present() override {
    ThrowIfClosed();
    inner_->Present();
  }
  std::uint64_t NowMs() override { return inner_->NowMs(); }
  void Delay(int milliseconds) override {
    ThrowIfClosed();
    inner_->Delay(milliseconds);
    ThrowIfClosed();
  }
  void ModeChanged(std::uint8_t mode) override { inner_->ModeChanged(mode); }

 private:
  static void ThrowIfClosed() {
    if (window_closed) throw WindowClosed();
  }
  Host* inner_;
  DestroyWindowHostFunction destroy_;
};

}  // namespace

Host* LoadWindowHost(const char* program_path) {
  const std::string module_path = ProgramDirectoryForModule(program_path) + WindowModuleName;
  // RTLD_LOCAL keeps SDL's symbols out of the program's namespace; the module is
  // never closed, since the host it makes lives until the program ends.
  void* module = dlopen(module_path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    const char* reason = dlerror();
    throw std::runtime_error("Cannot load the window module " + module_path + ": " +
                             (reason != nullptr ? reason : "unknown error"));
  }
  auto create = reinterpret_cast<CreateWindowHostFunction>(dlsym(module, CreateWindowHostSymbol));
  auto destroy = reinterpret_cast<DestroyWindowHostFunction>(dlsym(module, DestroyWindowHostSymbol));
  if (create == nullptr || destroy == nullptr) {
    throw std::runtime_error("The window module " + module_path + " has no " + CreateWindowHostSymbol);
  }

  static WindowServices services;
  services.adapter = AdapterService;
  services.mouse = MouseService;
  services.mouse_moved_to = MouseMovedTo;
  services.mouse_button_changed = MouseButtonChanged;
  services.compose_frame = ComposeFrame;
  services.push_key = PushKey;
  services.push_extended_key = PushExtendedKey;
  services.window_closed = WindowClosedService;
  window_closed = false;

  std::array<char, 512> error{};
  Host* host = create(&services, error.data(), static_cast<int>(error.size()));
  if (host == nullptr) {
    throw std::runtime_error(std::string("Cannot open the window: ") + error.data());
  }
  return new ModuleHost(host, destroy);
}

}  // namespace vlm::platform
