#include <windows.h>

#include "platform/os/os_process.h"

namespace vlm::platform::os {

std::uint64_t ThisProcessId() { return GetCurrentProcessId(); }

bool ProcessRuns(std::uint64_t id) {
  if (id == 0 || id > 0xFFFFFFFFu) return false;
  const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(id));
  // A process of another user that may not be opened is there all the same.
  if (process == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;
  DWORD code = 0;
  const bool runs = GetExitCodeProcess(process, &code) != 0 && code == STILL_ACTIVE;
  CloseHandle(process);
  return runs;
}

}  // namespace vlm::platform::os
