/*
 * Sorts a path by whether it is a folder and, failing that, by its extension in small letters; the
 * file's contents play no part.
 */
#include "editor/dropped_kind.h"

#include <algorithm>
#include <cctype>

#include "platform/dos/places.h"

namespace vlm {

std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string LowerExtensionOf(const std::string& path) {
  const std::string name = FileNameOf(path);
  // Searched in the name alone, so a dot in a folder's name, as in "a.b/season", gives no
  // extension.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return {};
  std::string extension = name.substr(dot);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

DroppedKind DroppedKindOf(const std::string& path) {
  // Tested before the extension, so a folder named "x.vlm" still counts as a game.
  if (platform::IsDirectory(path)) return DroppedKind::Game;
  const std::string extension = LowerExtensionOf(path);
  if (extension == ".vlm") return DroppedKind::SeasonFile;
  if (extension == ".toml" || extension == ".json") return DroppedKind::TextSeason;
  if (extension == ".exe") return DroppedKind::Game;
  return DroppedKind::Unknown;
}

}  // namespace vlm
