// Loading the window module on POSIX systems: dlopen, and /proc/self/exe for
// the program's own folder. The web page has the module linked in instead
// (Emscripten loads no shared libraries): its two entry points are weak here,
// so that the programs run under node, which have no window, link without it.
#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "platform/os/os_module.h"

#ifdef __EMSCRIPTEN__
extern "C" void* velmarin_create_window_host(const void* services, char* error, int error_size) __attribute__((weak));
extern "C" void velmarin_destroy_window_host(void* host) __attribute__((weak));
#endif

namespace vlm::platform::os {

std::string ProgramFolder(const char* program_path) {
  std::array<char, 4096> buffer{};
  const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  std::string path = length > 0 ? std::string(buffer.data(), static_cast<std::size_t>(length))
                                : std::string(program_path != nullptr ? program_path : "");
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

#ifdef __EMSCRIPTEN__
void* OpenModule(const std::string&, std::string* error) {
  if (velmarin_create_window_host != nullptr) return reinterpret_cast<void*>(velmarin_create_window_host);
  if (error != nullptr) *error = "this build has no window";
  return nullptr;
}

void* ModuleFunction(void*, const char* name) {
  if (std::strcmp(name, "velmarin_create_window_host") == 0) {
    return reinterpret_cast<void*>(velmarin_create_window_host);
  }
  if (std::strcmp(name, "velmarin_destroy_window_host") == 0) {
    return reinterpret_cast<void*>(velmarin_destroy_window_host);
  }
  return nullptr;
}
#else
void* OpenModule(const std::string& path, std::string* error) {
  // RTLD_LOCAL keeps the module's libraries (SDL) out of the program's namespace.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr && error != nullptr) {
    const char* reason = dlerror();
    *error = reason != nullptr ? reason : "unknown error";
  }
  return module;
}

void* ModuleFunction(void* module, const char* name) { return dlsym(module, name); }
#endif

}  // namespace vlm::platform::os
