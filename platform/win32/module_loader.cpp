// Loading the window module on Windows: LoadLibrary, and the program's own
// path from the system (argument 0 may be a bare name or a path of any form).
#include "platform/os_module.h"
#include "platform/win32/wide.h"

namespace vlm::platform::os {

namespace {

std::string ModulePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) return Narrow(path.data(), static_cast<int>(length));
    path.resize(path.size() * 2);
  }
}

std::string FolderOf(const std::string& path) {
  const std::size_t separator = path.find_last_of("\\/:");
  return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

}  // namespace

std::string ProgramFolder(const char* program_path) {
  std::string folder = FolderOf(ModulePath());
  if (folder.empty() && program_path != nullptr) folder = FolderOf(program_path);
  return folder.empty() ? std::string(".\\") : folder;
}

void* OpenModule(const std::string& path, std::string* error) {
  // The module's own folder is searched for what it needs, not the program's
  // current folder.
  HMODULE module = LoadLibraryExW(Widen(path).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (module == nullptr && error != nullptr) {
    const DWORD code = GetLastError();
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
        reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string reason = length > 0 ? Narrow(text, static_cast<int>(length)) : "error " + std::to_string(code);
    LocalFree(text);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' ')) reason.pop_back();
    *error = reason;
  }
  return reinterpret_cast<void*>(module);
}

void* ModuleFunction(void* module, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
}

}  // namespace vlm::platform::os
