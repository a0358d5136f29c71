/*
 * Takes an exclusive lock by opening the file once and then trying the lock about every 20 ms
 * until it succeeds or the time is up. The open handle stands for the lock: it passes into the
 * returned FileLock, moves along with it and is closed by the last owner.
 */
#include "platform/dos/file_lock.h"

#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/dos/file_support.h"
#include "platform/os/os_files.h"

namespace vlm::platform {

std::optional<FileLock> FileLock::Take(const std::string& path, int wait_milliseconds) {
  os::FileHandle handle = os::NoFile;
  int error = FaultHits(FileOp::Open);
  if (!error) error = os::OpenForWriting(path, os::Existing::Emptied, &handle);
  if (error) Fail(error, "creating", path, true);
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_milliseconds);
  for (;;) {
    error = FaultHits(FileOp::Lock);
    if (!error) error = os::TryLockExclusive(handle);
    if (!error) return FileLock(handle);
    // EWOULDBLOCK means another holder and is worth waiting for; other errors end the wait, with
    // the handle closed first because Fail does not return.
    if (error != EWOULDBLOCK) {
      os::Close(handle);
      Fail(error, "locking", path, true);
    }
    // Checked after a try, so a wait of 0 still tries once.
    if (std::chrono::steady_clock::now() >= until) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  os::Close(handle);
  return std::nullopt;
}

// The source is left with NoFile, so its destructor does not close the handle a second time.
FileLock::FileLock(FileLock&& other) noexcept : handle_(std::exchange(other.handle_, os::NoFile)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    if (handle_ != os::NoFile) os::Close(handle_);
    handle_ = std::exchange(other.handle_, os::NoFile);
  }
  return *this;
}

FileLock::~FileLock() {
  if (handle_ != os::NoFile) os::Close(handle_);
}

}  // namespace vlm::platform
