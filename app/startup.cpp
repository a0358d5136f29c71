/*
 * Finds the program's folder from its path, prints the banner, checks the memory before editing
 * and frees the pictures at the end.
 */
#include "app/startup.h"

#include <algorithm>

#include "platform/dos/console.h"
#include "platform/dos/memory.h"
#include "platform/os/os_paths.h"
#include "season/season.h"
#include "video/screen.h"

namespace vlm {

namespace {

constexpr std::string_view kBanner = "Velmarind 1.60 -- team, driver and colour editor for the Formula-One game (1994)";
// A new banner text must keep this length, or the build stops.
static_assert(kBanner.size() == 80);

}  // namespace

std::string ProgramDirectoryOf(const std::string& path) { return path.substr(0, platform::os::FolderPartLength(path)); }

std::string_view BannerLine() { return kBanner; }

void ShowBanner() {
  platform::ConsoleSetColour(platform::White);
  platform::ConsoleWriteLine(kBanner);
  platform::ConsoleWriteLine();
  platform::ConsoleSetColour(platform::LightGrey);
}

bool CheckFreeMemory() {
  // A negative answer counts as 0, which keeps the shortfall within 192000 and the 32-bit cast
  // exact. With 150000 bytes free the message says 42000.
  const std::int64_t largest = std::max<std::int64_t>(platform::LargestFreeBlock(), 0);
  if (largest >= RequiredMemory) return true;
  platform::ConsoleWriteLine("You need " + NumberToText(static_cast<std::int32_t>(RequiredMemory - largest)) +
                             " bytes more free memory");
  platform::WaitForAnyKey();
  return false;
}

int Shutdown() {
  ReleasePictures();
  return 0;
}

}  // namespace vlm
