// One writer at a time: an exclusive lock on a file of its own, held for as
// long as the FileLock lives (flock on POSIX, LockFileEx on Windows). The
// system drops it when the program ends, however it ends, so a crash never
// leaves a lock behind.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vlm::platform {

class FileLock {
 public:
  // The lock on `path` (the file is made when missing), waiting up to
  // `wait_milliseconds` while another holds it: nothing when it is still
  // held then; IoFailure when the file cannot be made or locked.
  static std::optional<FileLock> Take(const std::string& path, int wait_milliseconds);

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  ~FileLock();

 private:
  explicit FileLock(std::intptr_t handle) : handle_(handle) {}
  std::intptr_t handle_;  // an os::FileHandle
};

}  // namespace vlm::platform
