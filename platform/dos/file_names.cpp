/*
 * Finds the file that a name stands for. FindExisting walks a path from left to right and looks
 * each missing part up, through CaseBlindMatch, in the folder resolved so far. ReplacementTarget
 * starts from that result and follows symbolic links until it reaches a path that is none. The
 * separators come from the os layer, so the same walk serves Windows and POSIX paths.
 */
#include "platform/dos/file_names.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/os/os_files.h"
#include "platform/os/os_paths.h"

namespace vlm::platform {

namespace {

// Links followed before a chain counts as a loop, as Linux counts them.
constexpr int MaxLinkLevels = 40;

bool EntryExists(const std::string& path) {
  os::FileStatus status;
  return os::EntryStatus(path, &status) == 0;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// The entry of `folder` ("" for the current one, else ending in a separator) that
// equals `name` ignoring case; the first in sorted order when several do.
std::optional<std::string> CaseBlindMatch(const std::string& folder, const std::string& name) {
  std::vector<std::string> names;
  // A folder that cannot be listed counts as one without a match.
  if (os::ListDirectory(folder, &names) != 0) return std::nullopt;
  std::optional<std::string> best;
  for (std::string& entry : names) {
    // The smallest name in byte order wins, whatever order the listing has: of "Readme" and
    // "README" it is "README", as capitals sort first.
    if (EqualIgnoringCase(entry, name) && (!best || entry < *best)) best = std::move(entry);
  }
  return best;
}

}  // namespace

bool IsPathSeparator(char c) { return std::string_view(os::PathSeparators).find(c) != std::string_view::npos; }

bool IsAbsolutePath(const std::string& path) {
  if (!path.empty() && IsPathSeparator(path[0])) return true;
  return os::PathSeparator == '\\' && path.size() > 2 && path[1] == ':' && IsPathSeparator(path[2]);
}

std::string FolderPrefixOf(const std::string& path) { return path.substr(0, os::FolderPartLength(path)); }

std::string PathIn(const std::string& folder, const std::string& name) {
  const bool rooted =
      !name.empty() && (IsPathSeparator(name[0]) || (os::PathSeparator == '\\' && name.size() > 1 && name[1] == ':'));
  if (folder.empty() || rooted) return name;
  return IsPathSeparator(folder.back()) ? folder + name : folder + os::PathSeparator + name;
}

std::string FindExisting(const std::string& path) {
  // A path that exists as written is taken before any other spelling, and without listing a
  // folder.
  if (path.empty() || EntryExists(path)) return path;
  std::string found;
  std::size_t start = 0;
  while (start < path.size() && IsPathSeparator(path[start])) found += path[start++];
  for (;;) {
    const std::size_t slash = path.find_first_of(os::PathSeparators, start);
    const std::size_t end = slash == std::string::npos ? path.size() : slash;
    std::string part = path.substr(start, end - start);
    // Empty parts (from doubled separators), "." and ".." are kept as they are. With
    // "data/season.dat" on the disk, "DATA/Season.DAT" first becomes "data", and the second part
    // is then looked up in "data/".
    if (!part.empty() && part != "." && part != ".." && !EntryExists(found + part)) {
      const auto match = CaseBlindMatch(found, part);
      // Nothing below a part that matches nothing can exist.
      if (!match) return found + path.substr(start);
      part = *match;
    }
    found += part;
    if (slash == std::string::npos) return found;
    found += path[slash];
    start = slash + 1;
  }
}

// On ELOOP `target` is left untouched.
int ReplacementTarget(const std::string& path, std::string* target) {
  std::string at = FindExisting(path);
  for (int level = 0;; ++level) {
    std::string link;
    if (os::LinkTarget(at, &link) != 0) break;  // no link (or nothing) there
    // Checked only once another link is found, so a chain of 40 links still resolves and the 41st
    // gives ELOOP.
    if (level == MaxLinkLevels) return ELOOP;
    // A relative link counts from the folder of the link itself: "a/b" leading to "c" gives "a/c".
    // Link texts are followed as written, without the case-blind search.
    at = (!link.empty() && IsPathSeparator(link[0])) ? link : FolderPrefixOf(at) + link;
  }
  *target = std::move(at);
  return 0;
}

}  // namespace vlm::platform
