// Where season, .car and .hel files live, and the paths the commands build
// from the command line: DataDirectory() + name + extension.
//
// The data folder is chosen once at start (ChooseDataFolder), by the first
// rule that applies:
//   1. VELMARIND_DATA=DIR names it;
//   2. an installed program keeps its seasons in the per-user folder
//      (platform::os::InstallationOf): on Linux its executable is
//      PREFIX/bin/NAME with the folder PREFIX/share/velmarind/ present, and
//      the seasons go to $XDG_DATA_HOME/velmarind/data/; on Windows the
//      installer's uninstall.exe is beside it, and they go to the user's
//      Documents\Velmarind\;
//   3. a build made with -DVELMARIN_PER_USER_DATA=ON (./run's) keeps them in
//      the same per-user folder, so that no season lives in a build tree;
//   4. anywhere else, the folder data/ below the program's directory, as the
//      program was always used beside the game.
#pragma once

#include <string>
#include <string_view>

namespace vlm {

extern std::string ProgramDirectory;  // with a trailing '/', or empty
extern std::string DataFolder;        // with a trailing '/'; empty: ProgramDirectory + "data/"
extern std::string SeasonPath;
extern std::string GamePath;
extern std::string NamesPath;

enum class DataFolderRule { Environment, Installed, PerUserBuild, BesideProgram };

struct DataFolderChoice {
  DataFolderRule rule = DataFolderRule::BesideProgram;
  std::string folder;  // with a trailing '/'; empty under rule 4 (DataFolder then stays empty)
  std::string prefix;  // where the program is installed under rule 2 (PREFIX; its folder on Windows)
};

// Decides the data folder for the executable at `executable` (a real path;
// empty when unknown, which rules out rule 2). Looks at the environment and
// the file system, changes nothing.
DataFolderChoice ChooseDataFolder(const std::string& executable);

// Sets DataFolder from the choice. The folder is not made here but when a
// file is first written there (MakeDataFolder).
void UseDataFolder(const DataFolderChoice& choice);

// Makes the data folder (and the folders above it) when it is missing, before
// a file is written into it: a plain build, or a copy beside the game, need not
// come with one. A folder that cannot be made shows when the file is written.
void MakeDataFolder();

// The folder the choice stands for, and why it is the one, for the help.
std::string ChosenFolder(const DataFolderChoice& choice);
std::string WhyChosen(const DataFolderChoice& choice);

// The name under which the text commands take the built-in 1994 season; no
// season file of this name is made.
inline constexpr std::string_view BuiltInSeasonName = ":1994";
constexpr bool IsBuiltInSeasonName(std::string_view name) { return name == BuiltInSeasonName; }

// DataFolder, or ProgramDirectory + "data/" (on Windows "data\" unless
// ProgramDirectory ends in '/')
std::string DataDirectory();
// DataDirectory() + name + ".vlm"
std::string SeasonFilePath(const std::string& name);

// Whether the file at `path` lies in the data folder itself (not below it),
// the folders compared by their real paths: such a file is a season of the
// data folder by its name, however it was named.
bool IsInDataFolder(const std::string& path);

}  // namespace vlm
