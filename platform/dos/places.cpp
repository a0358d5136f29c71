#include "platform/dos/places.h"

#include <cerrno>
#include <cstring>

#include "platform/dos/file_names.h"
#include "platform/os/os_files.h"
#include "platform/os/os_paths.h"
#include "platform/os/os_places.h"

namespace vlm::platform {

std::string WithHomeExpanded(const std::string& path) {
  if (path.rfind("~/", 0) != 0) return path;
  const auto home = os::EnvironmentValue("HOME");
  return home ? *home + path.substr(1) : path;
}

bool IsDirectory(const std::string& path) {
  os::FileStatus status;
  return os::Status(path, &status) == 0 && status.is_directory;
}

std::optional<std::int64_t> RegularFileSize(const std::string& path) {
  os::FileStatus status;
  if (os::Status(FindExisting(path), &status) != 0 || !status.is_regular) return std::nullopt;
  return status.size;
}

bool MakeDirectories(const std::string& path, std::string* error) {
  // Each prefix that ends before a separator ('/', and '\\' on Windows) in
  // turn, then the whole path.
  for (std::size_t end = path.find_first_of(os::PathSeparators, 1);;
       end = path.find_first_of(os::PathSeparators, end + 1)) {
    const std::string folder = path.substr(0, end);
    if (!folder.empty() && !IsDirectory(folder)) {
      const int result = os::MakeDirectory(folder);
      // EEXIST here means a file (or a dangling link) stands where the folder should be.
      if (result != 0 && !(result == EEXIST && IsDirectory(folder))) {
        if (error != nullptr) *error = folder + ": " + std::strerror(result == EEXIST ? ENOTDIR : result);
        return false;
      }
    }
    if (end == std::string::npos) return true;
  }
}

}  // namespace vlm::platform
