// Loading the window module on POSIX systems: dlopen, and /proc/self/exe for
// the program's own folder.
#include <dlfcn.h>
#include <unistd.h>

#include <array>

#include "platform/os/os_module.h"

namespace vlm::platform::os {

std::string ProgramFolder(const char* program_path) {
  std::array<char, 4096> buffer{};
  const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  std::string path = length > 0 ? std::string(buffer.data(), static_cast<std::size_t>(length))
                                : std::string(program_path != nullptr ? program_path : "");
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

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

}  // namespace vlm::platform::os
