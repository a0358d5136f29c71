#include "platform/module/screenshot_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/dos/file_names.h"
#include "platform/dos/output_file.h"
#include "platform/dos/places.h"
#include "platform/os/os_files.h"

namespace vlm::platform {

std::string ScreenshotName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "velmarin-%03d.png", number);
  return name;
}

std::optional<std::string> WriteScreenshotFile(const std::string& folder, std::span<const std::uint8_t> png,
                                               std::string* error) {
  const std::string where = folder.empty() ? std::string(".") : folder;
  // A folder that cannot be made shows in the first write's reason.
  std::string ignored;
  MakeDirectories(where, &ignored);
  for (int number = 0; number < MaxScreenshots; ++number) {
    std::string path = PathIn(where, ScreenshotName(number));
    // A name claimed for a new file only, so that a file made meanwhile by
    // anyone else is skipped, never overwritten.
    const int failure = WriteOutputFile(path, png, os::Existing::Refused);
    if (failure == EEXIST) continue;
    if (failure != 0) {
      if (error != nullptr) *error = path + ": " + std::strerror(failure);
      return std::nullopt;
    }
    return path;
  }
  if (error != nullptr) *error = "every name from velmarin-000.png to velmarin-999.png is taken";
  return std::nullopt;
}

bool WriteScreenshotService(const char* folder, const std::uint8_t* png, std::size_t size, char* said, int said_size) {
  std::string error;
  const std::optional<std::string> path = WriteScreenshotFile(folder, std::span(png, size), &error);
  if (said_size > 0)
    std::snprintf(said, static_cast<std::size_t>(said_size), "%s", path ? path->c_str() : error.c_str());
  return path.has_value();
}

}  // namespace vlm::platform
