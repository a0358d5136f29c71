#include "season/paths.h"

#include "platform/dos/file_names.h"
#include "platform/dos/places.h"
#include "platform/os/os_paths.h"
#include "platform/os/os_places.h"

namespace vlm {

std::string ProgramDirectory;
std::string DataFolder;
std::string SeasonPath;
std::string GamePath;
std::string NamesPath;

namespace {

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

// The data folder beside the program, written with the separator the
// program's directory came with ("/opt/games/" gives "/opt/games/data/" on
// Windows too; there "data\" otherwise).
std::string BesideProgram() {
  // An empty ProgramDirectory has no last character; the zero matches neither separator, so the
  // platform's own is used and the result is relative to the current folder.
  const char last = ProgramDirectory.empty() ? '\0' : ProgramDirectory.back();
  return ProgramDirectory + "data" + (last == '/' || last == '\\' ? last : platform::os::PathSeparator);
}

}  // namespace

DataFolderChoice ChooseDataFolder(const std::string& executable) {
  if (auto given = platform::os::EnvironmentValue("VELMARIND_DATA")) {
    return {DataFolderRule::Environment, WithSlash(*given), {}};
  }
  if (!executable.empty()) {
    if (auto installed = platform::os::InstallationOf(executable)) {
      return {DataFolderRule::Installed, installed->data_folder, installed->place};
    }
  }
#ifdef VELMARIN_PER_USER_DATA
  const std::string user_data = platform::os::UserFolderPath(platform::os::UserFolder::Data);
  if (!user_data.empty()) return {DataFolderRule::PerUserBuild, user_data + "/velmarind/data/", {}};
#endif
  return {};
}

void UseDataFolder(const DataFolderChoice& choice) {
  // Not made here: the data folder is made when a file is first written there
  // (MakeDataFolder), as --help says, so a start that writes nothing leaves
  // no empty folder behind.
  DataFolder = choice.folder;
}

void MakeDataFolder() {
  std::string folder = DataDirectory();
  // Without its separator the path ends in the folder's own name, which FindExisting can then
  // match. A bare "/" becomes empty and is left alone.
  if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  // A folder of the name in other letters (DATA) is the data folder, as the
  // files in it are found whatever their case.
  if (!folder.empty() && !platform::IsDirectory(platform::FindExisting(folder))) {
    platform::MakeDirectories(folder, nullptr);
  }
}

std::string ChosenFolder(const DataFolderChoice& choice) {
  return choice.rule == DataFolderRule::BesideProgram ? BesideProgram() : choice.folder;
}

std::string WhyChosen(const DataFolderChoice& choice) {
  switch (choice.rule) {
    case DataFolderRule::Environment:
      return "named by VELMARIND_DATA";
    case DataFolderRule::Installed:
      return "the per-user folder of the program installed in " + choice.prefix;
    case DataFolderRule::PerUserBuild:
      return "the per-user folder of ./run's build, made with VELMARIN_PER_USER_DATA";
    case DataFolderRule::BesideProgram:
      break;
  }
  return ProgramDirectory.empty() ? "below the current folder: the program was found on PATH" : "beside the program";
}

std::string DataDirectory() { return DataFolder.empty() ? BesideProgram() : DataFolder; }

std::string SeasonFilePath(const std::string& name) { return DataDirectory() + name + ".vlm"; }

bool IsInDataFolder(const std::string& path) {
  const std::size_t folder = platform::os::FolderPartLength(path);
  if (folder == 0) return false;
  const std::string data = platform::os::RealPath(DataDirectory());
  return !data.empty() && platform::os::RealPath(path.substr(0, folder)) == data;
}

}  // namespace vlm
