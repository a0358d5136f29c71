#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "platform/os/os_process.h"

namespace vlm::platform::os {

std::uint64_t ThisProcessId() { return static_cast<std::uint64_t>(::getpid()); }

bool ProcessRuns(std::uint64_t id) {
  const auto pid = static_cast<pid_t>(id);
  if (pid <= 0 || static_cast<std::uint64_t>(pid) != id) return false;
  // Signal 0 is sent to nobody: only whether the process is there is checked.
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace vlm::platform::os
