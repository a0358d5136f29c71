// The module's two exported functions, looked up by LoadWindowHost, and the
// guard round every call the program makes into the module: no exception may
// leave it, since the program may carry another copy of the C++ run-time.
#include <cstdio>
#include <exception>
#include <memory>

#include "platform/module/window_services.h"
#include "platform/sdl/sdl_host.h"

namespace vlm::platform::window {
namespace {

// Runs `call`; a failure is reported through the services' flag instead of
// thrown, and the program ends the editor on its side.
template <typename Call>
void Guarded(const WindowServices& services, Call call) noexcept {
  try {
    call();
  } catch (const std::exception& e) {
    services.module_failed(e.what());
  } catch (...) {
    services.module_failed("unknown error");
  }
}

class GuardedHost final : public Host {
 public:
  GuardedHost(const WindowServices& services, std::unique_ptr<SdlHost> inner)
      : services_(services), inner_(std::move(inner)) {}

  void Poll(bool found_nothing) override {
    Guarded(services_, [&] { inner_->Poll(found_nothing); });
  }
  void Present() override {
    Guarded(services_, [&] { inner_->Present(); });
  }
  std::uint64_t NowMs() override { return inner_->NowMs(); }  // SDL_GetTicks64 cannot fail
  void Delay(int milliseconds) override {
    Guarded(services_, [&] { inner_->Delay(milliseconds); });
  }
  void ModeChanged(std::uint8_t mode) override {
    Guarded(services_, [&] { inner_->ModeChanged(mode); });
  }
  void SetTitle(const char* title) override {
    Guarded(services_, [&] { inner_->SetTitle(title); });
  }
  void WakeBy(std::uint64_t ms) override { inner_->WakeBy(ms); }  // only keeps a number
  bool SetClipboardText(const char* text) override {
    bool set = false;
    Guarded(services_, [&] { set = inner_->SetClipboardText(text); });
    return set;
  }
  long long ClipboardText(char* text, long long size) override {
    long long length = -1;
    Guarded(services_, [&] { length = inner_->ClipboardText(text, size); });
    return length;
  }
  void TextEntry(bool taking) override {
    Guarded(services_, [&] { inner_->TextEntry(taking); });
  }

 private:
  WindowServices services_;
  std::unique_ptr<SdlHost> inner_;
};

}  // namespace
}  // namespace vlm::platform::window

extern "C" __attribute__((visibility("default"))) vlm::platform::Host* velmarin_create_window_host(
    const vlm::platform::WindowServices* services, char* error, int error_size) noexcept {
  auto report = [&](const char* text) {
    if (error != nullptr && error_size > 0) std::snprintf(error, static_cast<std::size_t>(error_size), "%s", text);
  };
  if (services == nullptr || services->version != vlm::platform::WindowServicesVersion) {
    report("the window module does not match this program; rebuild both");
    return nullptr;
  }
  try {
    return new vlm::platform::window::GuardedHost(*services,
                                                  std::make_unique<vlm::platform::window::SdlHost>(*services));
  } catch (const std::exception& e) {
    report(e.what());
  } catch (...) {
    report("unknown error");
  }
  return nullptr;
}

extern "C" __attribute__((visibility("default"))) void velmarin_destroy_window_host(
    vlm::platform::Host* host) noexcept {
  delete host;  // the hosts' destructors throw nothing
}
