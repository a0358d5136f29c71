// The POSIX side of platform/os/os_places.h, with the XDG base-directory rules.
#include <limits.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <fstream>

#include "platform/os/os_files.h"
#include "platform/os/os_places.h"

namespace vlm::platform::os {

namespace {

// HOME wins over the password database; the result is empty when neither names a folder, and
// callers have to test for that.
std::string HomeFolder() {
  if (auto home = EnvironmentValue("HOME")) return *home;
  const passwd* entry = ::getpwuid(::getuid());
  return entry != nullptr && entry->pw_dir != nullptr ? std::string(entry->pw_dir) : std::string();
}

// An XDG variable counts only when it holds an absolute path; otherwise the
// folder below the home folder stands.
std::string XdgFolder(const char* variable, const char* below_home) {
  // EnvironmentValue gives no value for an empty variable, so there is always a first character to
  // test here.
  if (auto value = EnvironmentValue(variable); value && (*value)[0] == '/') return *value;
  const std::string home = HomeFolder();
  return home.empty() ? std::string() : home + "/" + below_home;
}

// The XDG_PICTURES_DIR line of user-dirs.dirs: XDG_PICTURES_DIR="$HOME/Pictures"
// or an absolute path in quotes.
std::string PicturesFromUserDirs() {
  // A missing file needs no check: the loop then reads no line and the result is empty.
  std::ifstream in(XdgFolder("XDG_CONFIG_HOME", ".config") + "/user-dirs.dirs");
  const std::string key = "XDG_PICTURES_DIR=\"";
  for (std::string line; std::getline(in, line);) {
    // The key is 18 characters long and ends in the opening quote. A line with nothing after it
    // also ends in a quote, so the length test keeps that one quote from counting as the closing
    // one too.
    if (line.compare(0, key.size(), key) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    // With a home folder of /home/me, "$HOME/Pictures" becomes /home/me/Pictures.
    if (value.compare(0, 5, "$HOME") == 0) value = HomeFolder() + value.substr(5);
    // "$HOME/" alone means that there is no such folder.
    if (value.empty() || value[0] != '/' || value == HomeFolder() + "/") return {};
    // The first well-formed line decides; later ones are not read.
    return value;
  }
  return {};
}

// "/usr/bin/x" gives "/usr/bin". A path directly below the root gives an empty string, to which
// "/share" can still be added to make an absolute path.
std::string Parent(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos || slash == 0 ? std::string() : path.substr(0, slash);
}

// Without a slash, npos + 1 wraps round to 0 and the whole path is the name.
std::string Name(const std::string& path) { return path.substr(path.rfind('/') + 1); }

bool IsFolder(const std::string& path) {
  FileStatus status;
  return Status(path, &status) == 0 && status.is_directory;
}

}  // namespace

std::string ExecutablePath() {
  std::array<char, PATH_MAX> buffer{};
  // readlink writes no terminating zero, so the string is built from the returned length; a
  // failure returns -1 and ends as an empty path.
  const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  return length > 0 ? std::string(buffer.data(), static_cast<std::size_t>(length)) : std::string();
}

std::string RealPath(const std::string& path) {
  // Given a null buffer, realpath allocates the result itself, so it is copied into a string and
  // then freed. It fails for a path that does not exist, which gives an empty result.
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return {};
  std::string result(resolved);
  ::free(resolved);
  return result;
}

std::optional<std::string> EnvironmentValue(const char* name) {
  const char* value = ::getenv(name);
  // A variable set to nothing counts as unset; callers rely on this when they look at the first
  // character.
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

std::string UserFolderPath(UserFolder which) {
  switch (which) {
    case UserFolder::Data:
      return XdgFolder("XDG_DATA_HOME", ".local/share");
    case UserFolder::Config:
      return XdgFolder("XDG_CONFIG_HOME", ".config");
    case UserFolder::Pictures:
      // The environment goes before user-dirs.dirs; a relative value is passed over and the file
      // is asked instead.
      if (auto value = EnvironmentValue("XDG_PICTURES_DIR"); value && (*value)[0] == '/') return *value;
      return PicturesFromUserDirs();
  }
  return {};
}

// PREFIX/bin/NAME with PREFIX/share/velmarind/ present.
std::optional<Installation> InstallationOf(const std::string& executable) {
  // For /usr/bin/x, bin is /usr/bin and prefix is /usr.
  const std::string bin = Parent(executable);
  if (Name(bin) != "bin") return std::nullopt;
  const std::string prefix = Parent(bin);
  if (!IsFolder(prefix + "/share/velmarind")) return std::nullopt;
  const std::string user_data = UserFolderPath(UserFolder::Data);
  if (user_data.empty()) return std::nullopt;
  // An empty prefix means that the executable lies in /bin, so the root is written out as "/".
  return Installation{prefix.empty() ? "/" : prefix, user_data + "/velmarind/data/"};
}

// The umask still narrows 0777. Only the last folder of the path is made, and one that already
// exists gives EEXIST.
int MakeDirectory(const std::string& path) { return ::mkdir(path.c_str(), 0777) == 0 ? 0 : errno; }

}  // namespace vlm::platform::os
