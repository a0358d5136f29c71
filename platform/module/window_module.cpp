// Loads the SDL window host from its module, so that the text-mode commands
// never pull in the window system's libraries. An installed program finds it in
// ../lib/velmarind/ beside its bin/ folder, a build tree right beside itself.
#include "platform/module/window_module.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/module/screenshot_file.h"
#include "platform/module/window_services.h"
#include "platform/os/os_files.h"
#include "platform/os/os_module.h"
#include "platform/pc/adapter.h"
#include "platform/pc/compose.h"
#include "platform/pc/host.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/mouse_driver.h"

namespace vlm::platform {

namespace {

// The install layout first, then the build tree's.
std::string WindowModulePath(const char* program_path) {
  const std::string folder = os::ProgramFolder(program_path);
  const std::string installed = folder + "../lib/velmarind/" + WindowModuleName;
  os::FileStatus status;
  return os::Status(installed, &status) == 0 && status.is_regular ? installed : folder + WindowModuleName;
}

Adapter& AdapterService() { return TheAdapter(); }
MouseState& MouseService() { return TheMouse(); }
void TextTyped(const char* utf8) {
  if (utf8 != nullptr) PushTypedText(utf8);
}

// The program's side of the module's host. The module reports the close
// button through its services instead of throwing, since an exception must not
// cross from one copy of the C++ run-time into another; the request is the
// program's to answer (see RequestClose).
// What the module reported through module_failed, thrown here on the
// program's side of the boundary.
std::string module_failure;
void ModuleFailedService(const char* message) {
  if (module_failure.empty()) module_failure = message != nullptr && *message != 0 ? message : "unknown error";
}
void ThrowIfFailed() {
  if (!module_failure.empty()) throw std::runtime_error("The window failed: " + std::exchange(module_failure, {}));
}

class ModuleHost final : public Host {
 public:
  ModuleHost(Host* inner, DestroyWindowHostFunction destroy) : inner_(inner), destroy_(destroy) {}
  ~ModuleHost() override { destroy_(inner_); }
  ModuleHost(const ModuleHost&) = delete;
  ModuleHost& operator=(const ModuleHost&) = delete;

  void Poll(bool found_nothing) override {
    inner_->Poll(found_nothing);
    ThrowIfFailed();
  }
  void Present() override {
    inner_->Present();
    ThrowIfFailed();
  }
  std::uint64_t NowMs() override { return inner_->NowMs(); }
  void Delay(int milliseconds) override {
    inner_->Delay(milliseconds);
    ThrowIfFailed();
  }
  void ModeChanged(std::uint8_t mode) override {
    inner_->ModeChanged(mode);
    ThrowIfFailed();
  }
  void SetTitle(const char* title) override {
    inner_->SetTitle(title);
    ThrowIfFailed();
  }
  void WakeBy(std::uint64_t ms) override {
    inner_->WakeBy(ms);
    ThrowIfFailed();
  }
  bool SetClipboardText(const char* text) override {
    const bool set = inner_->SetClipboardText(text);
    ThrowIfFailed();
    return set;
  }
  long long ClipboardText(char* text, long long size) override {
    const long long length = inner_->ClipboardText(text, size);
    ThrowIfFailed();
    return length;
  }
  void TextEntry(bool taking) override {
    inner_->TextEntry(taking);
    ThrowIfFailed();
  }

 private:
  Host* inner_;
  DestroyWindowHostFunction destroy_;
};

}  // namespace

Host* LoadWindowHost(const char* program_path, WindowSettings* settings) {
  const std::string module_path = WindowModulePath(program_path);
  std::string reason;
  void* module = os::OpenModule(module_path, &reason);
  if (module == nullptr) throw std::runtime_error("Cannot load the window module " + module_path + ": " + reason);
  auto create = reinterpret_cast<CreateWindowHostFunction>(os::ModuleFunction(module, CreateWindowHostSymbol));
  auto destroy = reinterpret_cast<DestroyWindowHostFunction>(os::ModuleFunction(module, DestroyWindowHostSymbol));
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
  services.text_typed = TextTyped;
  services.push_extended_key = PushExtendedKey;
  services.set_shift_flags = SetShiftFlags;
  services.mouse_wheel_moved = MouseWheelMoved;
  services.window_closed = RequestClose;
  services.file_dropped = FileDropped;
  services.text_dropped = TextDropped;
  services.module_failed = ModuleFailedService;
  services.write_screenshot = WriteScreenshotService;
  module_failure.clear();
  services.settings = settings;

  std::array<char, 512> error{};
  Host* host = create(&services, error.data(), static_cast<int>(error.size()));
  if (host == nullptr) {
    throw std::runtime_error(std::string("Cannot open the window: ") + error.data());
  }
  return new ModuleHost(host, destroy);
}

}  // namespace vlm::platform
