#include "app/recovery_files.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/dos/files.h"
#include "platform/dos/places.h"
#include "platform/os/os_places.h"
#include "platform/os/os_process.h"

namespace vlm {

namespace {

constexpr const char* Extension = ".recovery";

// The process number of "PID-N.recovery"; none for any other name.
std::optional<std::uint64_t> ProcessOf(const std::string& name) {
  std::uint64_t pid = 0;
  const char* end = name.data() + name.size();
  const auto [next, error] = std::from_chars(name.data(), end, pid);
  if (error != std::errc() || next == name.data() || next == end || *next != '-') return std::nullopt;
  return pid;
}

}  // namespace

RecoveryFiles FindRecoveryFiles() {
  RecoveryFiles files;
  if (const auto setting = platform::os::EnvironmentValue("VELMARIND_RECOVERY"); setting && *setting == "off") {
    return files;
  }
  const std::string data = platform::os::UserFolderPath(platform::os::UserFolder::Data);
  if (data.empty()) return files;
  const std::string folder = data + "/velmarind/recovery/";
  const std::uint64_t self = platform::os::ThisProcessId();
  std::vector<std::pair<std::uint64_t, std::string>> left;
  for (const std::string& name : platform::ListFiles(folder, Extension)) {
    const auto pid = ProcessOf(name);
    // A file under this process's own number was left by an earlier process
    // that had the number before it.
    if (pid && (*pid == self || !platform::os::ProcessRuns(*pid))) left.emplace_back(*pid, name);
  }
  std::sort(left.begin(), left.end());
  for (const auto& [pid, name] : left) files.left.push_back(folder + name);
  // A name of its own, beside any that an earlier process of this number left.
  const std::string own = folder + std::to_string(self) + "-";
  for (int n = 1;; ++n) {
    const std::string path = own + std::to_string(n) + Extension;
    if (!platform::RegularFileSize(path)) {
      files.own = path;
      break;
    }
  }
  return files;
}

}  // namespace vlm
