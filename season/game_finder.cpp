/*
 * Resolves what a user typed to one game file, examines it and returns a FoundGame whose `problem`
 * tells whether it can be written. FindGame works in a fixed order: expand the home folder, settle
 * folder or file name, look for names that differ only in case, then take size, write access and
 * variant. GameUnchanged runs the same search again on the path found, so both go through
 * DetectGameVariant and the shared GameVariant. Names files are told by their size alone.
 */
#include "season/game_finder.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/dos/file_names.h"
#include "platform/dos/files.h"
#include "platform/dos/places.h"
#include "platform/os/os_paths.h"
#include "platform/os/os_places.h"
#include "season/game_layout.h"
#include "season/names_file.h"

namespace vlm {

namespace {

// The casts to unsigned char matter: std::tolower is undefined for negative values other than EOF,
// which bytes above 127 become where char is signed.
bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string LastPart(const std::string& path) { return path.substr(platform::FolderPrefixOf(path).size()); }

// The files of `folder` whose names equal `name` ignoring case.
std::vector<std::string> NamedAlike(const std::string& folder, const std::string& name) {
  std::vector<std::string> alike;
  for (std::string& file : platform::ListFiles(folder, "")) {
    if (SameLetters(file, name)) alike.push_back(std::move(file));
  }
  // Sorted so that the two names RefuseTwins quotes do not depend on the order in which the folder
  // lists them.
  std::sort(alike.begin(), alike.end());
  return alike;
}

// The whole message, and its short form for a line beside the path.
void Refuse(FoundGame& game, const std::string& message, const std::string& shown) {
  game.problem = message;
  game.shown = shown;
}

// Needs at least two names in `alike`; of three or more, the message quotes only the first two.
void RefuseTwins(FoundGame& game, const std::string& where, const std::vector<std::string>& alike) {
  const std::string both = alike[0] + " and " + alike[1];
  Refuse(game, where + " holds " + both + ", which differ only in case: rename one.",
         "Two game.exe files: rename one.");
}

// The smallest file any variant could be recognised in.
std::int64_t ShortestGame() {
  // -1 means that no variant has been measured yet. The version text must fit whole, so an offset
  // of 1000 and a text of 12 bytes would need a file of 1012 bytes.
  std::int64_t shortest = -1;
  for (int v = 1; v <= GameVariantCount; ++v) {
    const std::int64_t end =
        GameSignatureOffsets[static_cast<std::size_t>(v)] + static_cast<std::int64_t>(GameVersionText.size());
    if (shortest < 0 || end < shortest) shortest = end;
  }
  return shortest;
}

}  // namespace

FoundGame FindGame(const std::string& typed) {
  FoundGame game;
  if (typed.empty()) {
    Refuse(game, "Type or drop the game's game.exe or its folder.", "Type game.exe or its folder.");
    return game;
  }
  std::string path = platform::WithHomeExpanded(typed);
  if (platform::IsDirectory(platform::FindExisting(path))) {
    std::string folder = path;
    if (!platform::IsPathSeparator(folder.back())) folder += platform::os::PathSeparator;
    const std::vector<std::string> alike = NamedAlike(folder, "game.exe");
    if (alike.empty()) {
      Refuse(game, folder + " holds no game.exe.", "This folder holds no game.exe.");
      return game;
    }
    if (alike.size() > 1) {
      RefuseTwins(game, folder, alike);
      return game;
    }
    path = folder + alike[0];
  } else {
    // The game's name as /m takes it, without ".exe".
    if (!platform::RegularFileSize(path) && platform::RegularFileSize(path + ".exe")) path += ".exe";
    const std::string base = LastPart(path);
    const std::vector<std::string> alike = NamedAlike(platform::FolderPrefixOf(path), base);
    // An exact match wins over its twins: with GAME.EXE and game.exe both present, typing either
    // one picks that file, while Game.exe fits neither and is refused as ambiguous.
    if (alike.size() > 1 && std::find(alike.begin(), alike.end(), base) == alike.end()) {
      RefuseTwins(game, platform::FolderPrefixOf(path).empty() ? "The folder" : platform::FolderPrefixOf(path), alike);
      return game;
    }
  }
  const auto size = platform::RegularFileSize(path);
  if (!size) {
    Refuse(game, path + " not found.", "Not found.");
    return game;
  }
  // Filled in before the variant is tried, so a file refused below still carries its path, size
  // and write access.
  game.exe = path;
  game.size = *size;
  game.writable = platform::CanOpenReadWrite(path);
  // A read-only game is still looked at: it can be read, only not written.
  try {
    // GameVariant is taken over only after a successful detection; otherwise variant stays 0,
    // which Recognised() reads as no game.
    if (DetectGameVariant(path)) game.variant = GameVariant;
  } catch (const platform::IoFailure&) {
    Refuse(game, path + " could not be read.", "It could not be read.");
    return game;
  }
  if (!game.Recognised()) {
    const bool short_file = game.size < ShortestGame();
    Refuse(game,
           path + " is no valid game.exe: " + (short_file ? "too short to be one." : "no known version text in it."),
           short_file ? "Too short to be a game.exe." : "No known version text in it.");
  } else if (!game.writable) {
    // Said as it is: a file marked read-only, or one that did not open for
    // writing (no right to write it, a disk error).
    if (platform::IsReadOnlyFile(path)) {
      // The variant stays set, so Recognised() is true beside a non-empty problem; code that means
      // to write has to test `problem` as well.
      Refuse(game, path + " is read-only: nothing can be written into it.", "Read-only: it cannot be written.");
    } else {
      Refuse(game, path + " does not open for writing: nothing can be written into it.",
             "It does not open for writing.");
    }
  }
  return game;
}

std::string DescribeGame(const FoundGame& game) {
  return std::string(GameVersionText) + ", variant " + std::to_string(game.variant);
}

bool GameUnchanged(const FoundGame& found) {
  // A game that was already read-only when found also gives false, even if nothing changed,
  // because FindGame reports its problem again. An empty exe gives false in the same way.
  const FoundGame now = FindGame(found.exe);
  return now.problem.empty() && now.size == found.size && now.variant == found.variant;
}

std::vector<std::string> NamesFilesBeside(const std::string& exe) {
  const std::string folder = platform::FolderPrefixOf(exe);
  std::vector<std::string> names;
  for (std::string& file : platform::ListFiles(folder, "")) {
    // The size is an optional: a file that yields none compares unequal to the number and is left
    // out.
    if (platform::RegularFileSize(folder + file) == static_cast<std::int64_t>(NamesFileBytes)) {
      names.push_back(std::move(file));
    }
  }
  return names;
}

std::string NamesPathFor(const std::string& exe, const std::string& chosen) {
  // Only a bare name equals its own last part. "NAMES" moves into the folder of `exe`, while a
  // name with any folder before it, and an empty one, come back untouched.
  if (chosen.empty() || chosen != LastPart(chosen)) return chosen;
  return platform::FolderPrefixOf(exe) + chosen;
}

std::string NamesFileProblem(const std::string& path, NamesUse use) {
  if (path.empty()) return "Choose the names file, or type its name.";
  const auto size = platform::RegularFileSize(path);
  if (!size) return path + " not found.";
  if (*size != static_cast<std::int64_t>(NamesFileBytes)) return path + " is no valid names file.";
  if (use == NamesUse::Write && !platform::CanOpenReadWrite(path))
    return path + (platform::IsReadOnlyFile(path) ? " is read-only" : " does not open for writing") +
           ": nothing can be written into it.";
  return {};
}

}  // namespace vlm
