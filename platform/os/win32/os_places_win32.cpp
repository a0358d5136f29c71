// The Windows side of platform/os/os_places.h: the program's own path, the
// environment in UTF-8, and the user's folders from the usual variables.
#include <cstdlib>

#include "platform/os/os_places.h"
#include "platform/os/win32/wide.h"

namespace vlm::platform::os {

namespace {

bool IsFolder(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

std::string ExecutablePath() { return ModuleFileName(); }

std::string RealPath(const std::string& path) {
  const std::wstring wide = Widen(path);
  if (GetFileAttributesW(wide.c_str()) == INVALID_FILE_ATTRIBUTES) return {};
  std::wstring full(MAX_PATH, L'\0');
  DWORD length = GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  if (length >= full.size()) {
    full.resize(length);
    length = GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  }
  return length == 0 ? std::string() : Narrow(full.data(), static_cast<int>(length));
}

std::optional<std::string> EnvironmentValue(const char* name) {
  const wchar_t* value = _wgetenv(Widen(name).c_str());
  if (value == nullptr || *value == L'\0') return std::nullopt;
  return Narrow(value);
}

// Data and settings in %APPDATA%; pictures in the profile's Pictures folder.
std::string UserFolderPath(UserFolder which) {
  switch (which) {
    case UserFolder::Data:
    case UserFolder::Config:
      return EnvironmentValue("APPDATA").value_or(std::string());
    case UserFolder::Pictures:
      if (auto profile = EnvironmentValue("USERPROFILE"); profile && IsFolder(*profile + "\\Pictures")) {
        return *profile + "\\Pictures";
      }
      return {};
  }
  return {};
}

int MakeDirectory(const std::string& path) { return CreateDirectoryW(Widen(path).c_str(), nullptr) ? 0 : LastErrno(); }

}  // namespace vlm::platform::os
