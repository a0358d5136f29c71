// Where the program is and where its user's files go, as the operating system
// tells it. Implemented once per system (platform/os/posix/, platform/os/win32/);
// paths are byte strings in UTF-8 with '/' between folders.
#pragma once

#include <optional>
#include <string>

namespace vlm::platform::os {

// The running program's executable, absolute and with every link resolved;
// empty when the system does not say.
std::string ExecutablePath();

// `path` made absolute with every link resolved; empty when it does not exist.
std::string RealPath(const std::string& path);

// An environment variable; none when it is unset or empty.
std::optional<std::string> EnvironmentValue(const char* name);

// The user's base folders, without a trailing '/'; empty when there is none.
//   Data:     where programs keep their users' documents ($XDG_DATA_HOME, else ~/.local/share)
//   Config:   where programs keep their settings ($XDG_CONFIG_HOME, else ~/.config)
//   Pictures: the user's pictures folder ($XDG_PICTURES_DIR, else the one
//             named in ~/.config/user-dirs.dirs); empty when neither says
enum class UserFolder { Data, Config, Pictures };
std::string UserFolderPath(UserFolder which);

// Where an installed program is, and where it keeps its users' seasons.
struct Installation {
  std::string place;        // PREFIX on Linux; the program's own folder on Windows
  std::string data_folder;  // with a trailing separator; made on first use
};
// The installation that `executable` (a real path) belongs to; none for a
// copy of the program kept anywhere else, or when the user has no folder for
// it. Linux: PREFIX/bin/NAME with the folder PREFIX/share/velmarind/, seasons
// in $XDG_DATA_HOME/velmarind/data/. Windows: a program with the
// installer's uninstall.exe beside it, seasons in the user's
// Documents\Velmarind\.
std::optional<Installation> InstallationOf(const std::string& executable);

// Makes one directory; 0, or the <cerrno> number that says why not (EEXIST
// when something of that name is there already).
int MakeDirectory(const std::string& path);

}  // namespace vlm::platform::os
