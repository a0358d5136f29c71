#include "season/game_search.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <set>
#include <utility>

#include "platform/dos/file_names.h"
#include "platform/dos/files.h"
#include "platform/dos/input_file.h"
#include "platform/dos/places.h"
#include "platform/os/os_places.h"

namespace vlm {

namespace {

// A configuration file is read only up to this size.
constexpr std::size_t LargestConfiguration = 1 << 20;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool StartsAtRoot(const std::string& path) {
  if (path.empty()) return false;
  if (platform::IsPathSeparator(path[0])) return true;
  // "C:\games" or "C:/games".
  return path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
         (path[2] == '\\' || path[2] == '/');
}

// The words of a line, a "quoted" one kept whole without its quotes.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i >= line.size()) break;
    std::string word;
    if (line[i] == '"') {
      const std::size_t end = line.find('"', i + 1);
      word = line.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
      i = end == std::string::npos ? line.size() : end + 1;
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word += line[i++];
    }
    words.push_back(std::move(word));
  }
  return words;
}

// Where each emulator keeps its configuration files: a folder and the start
// and end of the names there (any letter case).
struct ConfigurationPlace {
  std::string folder;
  std::string starts;
  std::string ends;
};

std::vector<ConfigurationPlace> ConfigurationPlaces(const std::string& home, const std::string& local_app_data) {
  std::vector<ConfigurationPlace> places;
  auto at = [](const std::string& base, const char* below) { return platform::PathIn(base, below); };
  if (!home.empty()) {
    // Linux (DOSBox, DOSBox Staging, DOSBox-X, and Staging as a Flatpak).
    places.push_back({at(home, ".dosbox"), "", ".conf"});
    places.push_back({at(home, ".config/dosbox"), "", ".conf"});
    places.push_back({at(home, ".config/dosbox-x"), "", ".conf"});
    places.push_back({at(home, ".var/app/io.github.dosbox-staging/config/dosbox"), "", ".conf"});
    // macOS: "DOSBox 0.74-3 Preferences", "DOSBox-X 2023.10.06 Preferences",
    // and Staging's folder.
    places.push_back({at(home, "Library/Preferences"), "dosbox", ""});
    places.push_back({at(home, "Library/Preferences/DOSBox"), "", ".conf"});
  }
  if (!local_app_data.empty()) {
    // Windows: DOSBox and DOSBox Staging, DOSBox-X.
    places.push_back({at(local_app_data, "DOSBox"), "", ".conf"});
    places.push_back({at(local_app_data, "DOSBox-X"), "", ".conf"});
  }
  return places;
}

bool IsGameExe(const std::string& name) { return Lower(name) == "game.exe"; }

}  // namespace

std::vector<std::string> MountedFolders(const std::string& text, const std::string& configuration,
                                        const std::string& home) {
  std::vector<std::string> folders;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> words = Words(line);
    if (!words.empty() && !words[0].empty() && words[0][0] == '@') words[0].erase(0, 1);
    if (words.size() < 3 || Lower(words[0]) != "mount") continue;
    // "mount c ..." or "mount c: ..."; "mount -u c" unmounts.
    const std::string drive = Lower(words[1]);
    if (!(drive.size() == 1 || (drive.size() == 2 && drive[1] == ':')) ||
        !std::isalpha(static_cast<unsigned char>(drive[0]))) {
      continue;
    }
    std::string folder = words[2];
    if (folder.empty() || folder[0] == '-') continue;
    if (folder == "~" || folder.rfind("~/", 0) == 0 || folder.rfind("~\\", 0) == 0) {
      if (home.empty()) continue;
      folder = home + folder.substr(1);
    } else if (!StartsAtRoot(folder)) {
      folder = platform::FolderPrefixOf(configuration) + folder;
    }
    folders.push_back(std::move(folder));
  }
  return folders;
}

GamePlaces UsualGamePlaces(const std::string& home, const std::string& local_app_data) {
  GamePlaces places;
  for (const ConfigurationPlace& place : ConfigurationPlaces(home, local_app_data)) {
    std::vector<std::string> names = platform::ListFiles(place.folder, place.ends);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
      if (Lower(name).rfind(place.starts, 0) != 0) continue;
      const std::string path = platform::PathIn(place.folder, name);
      std::string text, error;
      if (platform::ReadInputFile(path, LargestConfiguration, text, error, platform::Pipes::Refused) ==
          platform::InputRead::Failed) {
        continue;
      }
      places.configurations.push_back(path);
      for (std::string& folder : MountedFolders(text, path, home)) places.folders.push_back(std::move(folder));
    }
  }
  if (!home.empty()) places.folders.push_back(home);
  for (const char* usual : {"C:\\DOSGAMES", "C:\\GOG Games"}) {
    if (platform::IsDirectory(usual)) places.folders.push_back(usual);
  }
  return places;
}

GameSearch SearchGames(const std::vector<std::string>& folders, const std::function<bool()>& stop) {
  GameSearch search;
  std::set<std::string> games;
  std::map<std::string, int> walked;  // each folder's real path and the least depth it was reached at
  for (const std::string& root : folders) {
    std::deque<std::pair<std::string, int>> waiting = {{root, 0}};
    while (!waiting.empty()) {
      if (search.folders >= GameSearchFolders || stop()) {
        search.cut_short = true;
        return search;
      }
      auto [folder, depth] = std::move(waiting.front());
      waiting.pop_front();
      // A folder reached twice (a mount inside the home, a link) is looked into
      // once, unless it is reached again nearer a root (a mount deep inside an
      // earlier one): then its folders below are walked to the full depth.
      const std::string real = platform::os::RealPath(folder);
      if (real.empty()) continue;
      const auto [seen, first] = walked.emplace(real, depth);
      if (!first && seen->second <= depth) continue;
      seen->second = depth;
      ++search.folders;
      for (const std::string& name : platform::ListFiles(folder, ".exe")) {
        if (!IsGameExe(name)) continue;
        // Named by the folder's real path, so that each game is said plainly.
        FoundGame game = FindGame(platform::PathIn(real, name));
        if (game.Recognised() && games.insert(platform::os::RealPath(game.exe)).second) {
          search.games.push_back(std::move(game));
        }
      }
      if (depth >= GameSearchDepth) continue;
      std::vector<std::string> below = platform::ListFolders(folder);
      std::sort(below.begin(), below.end());
      for (const std::string& name : below) waiting.emplace_back(platform::PathIn(folder, name), depth + 1);
    }
  }
  return search;
}

}  // namespace vlm
