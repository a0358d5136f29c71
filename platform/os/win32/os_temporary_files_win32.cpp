// Temporary files that must not outlive the program: Ctrl-C, Ctrl-Break or
// closing the console while one is open removes it first. A killed process
// (and a power loss) may leave a hidden ".NAME.XXXXXX" file beside the file it
// was to replace; the old file is still whole.
#include <atomic>
#include <mutex>
#include <vector>

#include "platform/os/os_files.h"
#include "platform/os/win32/wide.h"

namespace vlm::platform::os {

namespace {

std::mutex open_files_mutex;
std::vector<std::wstring> open_files;

// Runs on a thread of its own; the program ends when it returns FALSE.
BOOL WINAPI RemoveTemporaryFiles(DWORD /*event*/) {
  const std::lock_guard lock(open_files_mutex);
  for (const std::wstring& path : open_files) DeleteFileW(path.c_str());
  open_files.clear();
  return FALSE;
}

}  // namespace

int CreateUniqueFile(const std::string& prefix, FileHandle* handle, std::string* path) {
  static const bool handler_set = SetConsoleCtrlHandler(RemoveTemporaryFiles, TRUE) != 0;
  (void)handler_set;
  static std::atomic<unsigned> counter{0};
  static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  std::uint64_t seed = static_cast<std::uint64_t>(now.QuadPart) ^ (std::uint64_t{GetCurrentProcessId()} << 32);
  for (int attempt = 0; attempt < 100; ++attempt) {
    seed = seed * 6364136223846793005u + 1442695040888963407u + counter++;
    std::string name = prefix;
    for (int k = 0; k < 6; ++k) name += Letters[(seed >> (10 + 5 * k)) % 36];
    const std::wstring wide = Widen(name);
    const std::lock_guard lock(open_files_mutex);
    const HANDLE file =
        CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      open_files.push_back(wide);
      *handle = reinterpret_cast<FileHandle>(file);
      *path = std::move(name);
      return 0;
    }
    if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) return LastErrno();
  }
  return EEXIST;
}

void ReleaseUniqueFile(const std::string& path) {
  const std::wstring wide = Widen(path);
  const std::lock_guard lock(open_files_mutex);
  std::erase(open_files, wide);
}

}  // namespace vlm::platform::os
