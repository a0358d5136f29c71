// Temporary files that must not outlive the program: a signal that ends it
// while one is open removes it first. SIGKILL (and a power loss) cannot be
// caught; after one of those a hidden ".NAME.XXXXXX" file may stay beside the
// file it was to replace, and the old file is still whole.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iterator>

#include "platform/os/os_files.h"

namespace vlm::platform::os {

namespace {

constexpr int EndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The names are kept where the signal handler can read them without
// allocating: a few slots, as only one or two files are open at a time.
struct Slot {
  volatile std::sig_atomic_t used = 0;
  char path[4096] = {};
};
std::array<Slot, 8> slots;

extern "C" void RemoveTemporaryFilesAndEnd(int signal_number) {
  for (Slot& slot : slots) {
    if (slot.used) ::unlink(slot.path);
  }
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

// Takes the ending signals where they would end the program at once; a
// signal that is ignored, or that someone else handles (the window's library
// turns Ctrl-C into a request to close), is left to them.
void TakeEndingSignals() {
  struct sigaction action {};
  action.sa_handler = RemoveTemporaryFilesAndEnd;
  sigemptyset(&action.sa_mask);
  for (const int signal_number : EndingSignals) {
    struct sigaction current {};
    if (::sigaction(signal_number, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
      ::sigaction(signal_number, &action, nullptr);
    }
  }
  // Past the file-size limit (ulimit -f), a write is to fail like any other
  // instead of ending the program half-way with SIGXFSZ.
  ::signal(SIGXFSZ, SIG_IGN);
}

// Blocks the ending signals while it lives, so that a file is never created
// without being noted for removal.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal_number : EndingSignals) sigaddset(&held, signal_number);
    ::sigprocmask(SIG_BLOCK, &held, &previous_);
  }
  ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_{};
};

}  // namespace

int CreateUniqueFile(const std::string& prefix, FileHandle* handle, std::string* path) {
  std::string name = prefix + "XXXXXX";
  const SignalsHeld held;
  TakeEndingSignals();
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  for (Slot& slot : slots) {
    if (slot.used || name.size() >= sizeof slot.path) continue;
    std::memcpy(slot.path, name.c_str(), name.size() + 1);
    slot.used = 1;
    break;
  }
  *handle = fd;
  *path = std::move(name);
  return 0;
}

void ReleaseUniqueFile(const std::string& path) {
  for (Slot& slot : slots) {
    if (slot.used && path == slot.path) {
      slot.used = 0;
      return;
    }
  }
}

}  // namespace vlm::platform::os
