// Loading the window module on Windows: LoadLibrary, and the program's own
// path from the system (argument 0 may be a bare name or a path of any form).
#include "platform/os/os_module.h"
#include "platform/os/os_paths.h"
#include "platform/os/win32/wide.h"

namespace vlm::platform::os {

std::string ProgramFolder(const char* program_path) {
  std::string path = ModuleFileName();
  if (path.empty() && program_path != nullptr) path = program_path;
  const std::size_t folder = FolderPartLength(path);
  return folder == 0 ? std::string(".\\") : path.substr(0, folder);
}

void* OpenModule(const std::string& path, std::string* error) {
  // What the module needs is looked for in its own folder, not in the
  // program's current folder.
  HMODULE module = LoadLibraryExW(Widen(path).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (module == nullptr && error != nullptr) {
    const DWORD code = GetLastError();
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string reason = length > 0 ? Narrow(text, static_cast<int>(length)) : "error " + std::to_string(code);
    LocalFree(text);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' '))
      reason.pop_back();
    *error = reason;
  }
  return reinterpret_cast<void*>(module);
}

void* ModuleFunction(void* module, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
}

}  // namespace vlm::platform::os
