// The Windows side of platform/os/os_places.h: the program's own path, the
// environment in UTF-8, and the user's folders from the usual variables.
#include <shlobj.h>

#include <cstdlib>

#include "platform/os/os_places.h"
#include "platform/os/win32/wide.h"

namespace vlm::platform::os {

namespace {

bool IsFolder(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool IsFile(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The user's Documents folder wherever it was moved to (another drive, a
// synchronised folder); empty when the system names none.
std::string DocumentsFolder() {
  PWSTR path = nullptr;
  std::string folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_DEFAULT, nullptr, &path))) folder = Narrow(path);
  CoTaskMemFree(path);
  return folder;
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

// The installer leaves its uninstall.exe beside the programs; a copy of the
// zip has none.
std::optional<Installation> InstallationOf(const std::string& executable) {
  const std::size_t end = executable.find_last_of("\\/");
  if (end == std::string::npos) return std::nullopt;
  const std::string folder = executable.substr(0, end);
  if (!IsFile(folder + "\\uninstall.exe")) return std::nullopt;
  const std::string documents = DocumentsFolder();
  if (documents.empty()) return std::nullopt;
  return Installation{folder, documents + "\\Velmarind\\"};
}

int MakeDirectory(const std::string& path) { return CreateDirectoryW(Widen(path).c_str(), nullptr) ? 0 : LastErrno(); }

}  // namespace vlm::platform::os
