#include "season/originals.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/dos/file_names.h"
#include "platform/dos/files.h"
#include "platform/dos/places.h"
#include "platform/dos/replacement_file.h"
#include "platform/os/os_places.h"

namespace vlm {

namespace {

constexpr const char* KeptGame = "game.exe";
constexpr const char* NamesFolder = "names/";
constexpr const char* SourceFile = "source.txt";

// FNV-1a, 64 bits: the same real path always gives the same folder.
std::uint64_t PathHash(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string LastPart(const std::string& path) { return path.substr(platform::FolderPrefixOf(path).size()); }

// A part of a folder name that any file system takes.
std::string SafeName(const std::string& name) {
  std::string safe;
  for (const char c : name) {
    const bool plain =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
    safe += plain ? c : '_';
  }
  return safe.empty() || safe.front() == '.' ? "game" + safe : safe;
}

std::string RealGamePath(const std::string& game) { return platform::os::RealPath(platform::FindExisting(game)); }

bool Kept(const std::string& path) { return platform::RegularFileSize(path).has_value(); }

// `from` whole into `to`, through a temporary file beside `to`.
void CopyWhole(const std::string& from, const std::string& to) {
  platform::DosError error = platform::DosError::DiskWrite;
  auto file = platform::ReplacementFile::Create(to, &error);
  if (!file) throw platform::IoFailure(error, "creating", to);
  file->CopyFrom(from, 0);
  file->Commit();
}

std::string Now() {
  const std::time_t now = std::time(nullptr);
  char text[32] = "";
  if (const std::tm* utc = std::gmtime(&now)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", utc);
  return text;
}

// source.txt with a line for the kept file `kept` (relative to the folder)
// unless it has one: "names/NAMES.DAT from /games/f1/NAMES.DAT, kept 2024-05-01 12:00:00 UTC".
// A note that failed before is made by the next write.
void NoteSource(const std::string& folder, const std::string& kept, const std::string& source) {
  const std::string path = folder + SourceFile;
  std::vector<std::uint8_t> text;
  if (Kept(path)) text = platform::ReadWholeFile(path);
  const std::string start = kept + " from ";
  const std::string_view old(reinterpret_cast<const char*>(text.data()), text.size());
  if (old.rfind(start, 0) == 0 || old.find("\n" + start) != std::string_view::npos) return;
  const std::string line = start + platform::os::RealPath(platform::FindExisting(source)) + ", kept " + Now() + "\n";
  text.insert(text.end(), line.begin(), line.end());
  platform::ReplaceWholeFile(path, text);
}

void MakeFolder(const std::string& folder) {
  std::string reason;
  if (!platform::MakeDirectories(folder.substr(0, folder.size() - 1), &reason)) {
    throw platform::IoFailure(platform::DosError::PathNotFound, "creating", folder);
  }
}

}  // namespace

std::string OriginalsFolder() {
  const std::string data = platform::os::UserFolderPath(platform::os::UserFolder::Data);
  return data.empty() ? std::string() : data + "/velmarind/originals/";
}

std::string OriginalsFolderOf(const std::string& game) {
  const std::string originals = OriginalsFolder();
  const std::string real = RealGamePath(game);
  if (originals.empty() || real.empty()) return {};
  const std::string folder = platform::FolderPrefixOf(real);
  const std::string folder_name = LastPart(folder.empty() ? folder : folder.substr(0, folder.size() - 1));
  static constexpr char Digits[] = "0123456789abcdef";
  std::string hash(16, '0');
  std::uint64_t h = PathHash(real);
  for (int i = 15; i >= 0; --i, h >>= 4) hash[static_cast<std::size_t>(i)] = Digits[h & 15];
  return originals + SafeName(folder_name) + "-" + hash + "/";
}

KeptOriginals KeepOriginals(const std::string& game, const std::string& names) {
  KeptOriginals kept;
  kept.folder = OriginalsFolderOf(game);
  if (kept.folder.empty()) throw platform::IoFailure(platform::DosError::PathNotFound, "keeping the original of", game);
  const std::string kept_game = kept.folder + KeptGame;
  const std::string kept_names = kept.folder + NamesFolder + LastPart(names);
  const bool names_there = !names.empty() && platform::RegularFileSize(names).has_value();
  if (!Kept(kept_game)) {
    MakeFolder(kept.folder);
    CopyWhole(game, kept_game);
    kept.game = true;
  }
  NoteSource(kept.folder, KeptGame, game);
  if (names_there && !Kept(kept_names)) {
    MakeFolder(kept.folder + NamesFolder);
    CopyWhole(names, kept_names);
    kept.names = true;
  }
  if (names_there) NoteSource(kept.folder, NamesFolder + LastPart(names), names);
  return kept;
}

KeptOriginals KeptOriginalsOf(const std::string& game, const std::string& names) {
  KeptOriginals kept;
  kept.folder = OriginalsFolderOf(game);
  if (kept.folder.empty()) return kept;
  kept.game = Kept(kept.folder + KeptGame);
  kept.names = !names.empty() && Kept(kept.folder + NamesFolder + LastPart(names));
  return kept;
}

RestoredOriginals RestoreOriginals(const std::string& game, const std::string& names) {
  RestoredOriginals restored;
  restored.folder = OriginalsFolderOf(game);
  if (restored.folder.empty()) return restored;
  const std::string kept_game = restored.folder + KeptGame;
  const std::string kept_names = restored.folder + NamesFolder + LastPart(names);
  if (Kept(kept_game)) {
    CopyWhole(kept_game, game);
    restored.game = true;
  }
  if (!names.empty() && Kept(kept_names)) {
    CopyWhole(kept_names, names);
    restored.names = true;
  }
  return restored;
}

}  // namespace vlm
