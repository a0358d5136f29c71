/*
 * Puts POSIX calls behind the program's file interface. Calls that can fail return 0 or the errno
 * value, and fill their output arguments only on success. Interrupted reads and writes are retried
 * here, so callers don't see EINTR from them.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/os_files.h"

namespace vlm::platform::os {

namespace {

int Fd(FileHandle handle) { return static_cast<int>(handle); }

// Takes the result of a call just made, so errno is read before another call can change it.
int ErrorOf(int result) { return result == 0 ? 0 : errno; }

}  // namespace

int Status(const std::string& path, FileStatus* status) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return errno;
  status->is_directory = S_ISDIR(info.st_mode);
  status->is_regular = S_ISREG(info.st_mode);
  // Drops the file type and keeps the permission, set-id and sticky bits: 0100644 becomes 0644.
  status->permissions = info.st_mode & 07777;
  status->size = static_cast<std::int64_t>(info.st_size);
  return 0;
}

int OpenReadWrite(const std::string& path, FileHandle* handle) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return errno;
  *handle = fd;
  return 0;
}

int SizeOfOpen(FileHandle handle, std::int64_t* size) {
  struct stat info {};
  if (::fstat(Fd(handle), &info) != 0) return errno;
  *size = static_cast<std::int64_t>(info.st_size);
  return 0;
}

// Reads at `offset` without moving the file position. Success may bring fewer than `count` bytes,
// and 0 at the end of the file.
int ReadAt(FileHandle handle, void* into, std::size_t count, std::int64_t offset, std::size_t* got) {
  for (;;) {
    const ssize_t n = ::pread(Fd(handle), into, count, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    *got = static_cast<std::size_t>(n);
    return 0;
  }
}

int WriteAll(FileHandle handle, const void* bytes, std::size_t count) {
  const auto* next = static_cast<const unsigned char*>(bytes);
  // A write may take only part: if 4 of 10 bytes go out, the next round starts 4 further on with 6
  // left.
  while (count > 0) {
    const ssize_t put = ::write(Fd(handle), next, count);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return errno;
    // Without this a write that takes nothing would loop forever.
    if (put == 0) return EIO;
    next += put;
    count -= static_cast<std::size_t>(put);
  }
  return 0;
}

int Flush(FileHandle handle) { return ErrorOf(::fsync(Fd(handle))); }

int Close(FileHandle handle) { return ErrorOf(::close(Fd(handle))); }

int CreateUniqueFile(const std::string& prefix, FileHandle* handle, std::string* path) {
  std::string name = prefix + "XXXXXX";
  // Replaces the six X's in `name` itself and creates the file in the same step, open to its owner
  // only.
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  *handle = fd;
  *path = std::move(name);
  return 0;
}

int SetPermissions(FileHandle handle, std::uint32_t permissions) {
  return ErrorOf(::fchmod(Fd(handle), static_cast<mode_t>(permissions)));
}

std::uint32_t NewFilePermissions() {
  // The mask can only be read by setting it, so the next call puts it straight back.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // A mask of 022 gives 0644.
  return 0666 & ~mask;
}

int Rename(const std::string& from, const std::string& to) { return ErrorOf(::rename(from.c_str(), to.c_str())); }

int Remove(const std::string& path) { return ErrorOf(::unlink(path.c_str())); }

// Appends to `entries` without clearing it, in whatever order the system lists the names.
int ListDirectory(const std::string& directory, std::vector<DirectoryEntry>* entries) {
  DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
  if (!dir) return errno;
  std::string prefix = directory;
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  while (const dirent* entry = ::readdir(dir)) {
    DirectoryEntry found{entry->d_name, false};
    if (found.name == "." || found.name == "..") continue;
    struct stat info {};
    // Follows symbolic links: a link to a regular file counts as one, and a dangling link is still
    // listed, as not regular.
    found.is_regular = ::stat((prefix + found.name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
    entries->push_back(std::move(found));
  }
  ::closedir(dir);
  return 0;
}

}  // namespace vlm::platform::os
