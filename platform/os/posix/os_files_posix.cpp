/*
 * Does file work through POSIX calls, with a FileHandle carrying the plain descriptor that the
 * open functions hand out and Close gives back. Calls that report failure return 0 or an errno
 * value, and other results come back through pointer arguments. No state is kept here between
 * calls, so handles and their file positions are the caller's to manage. To replace a file
 * durably, the new content goes through WriteAll and Flush under another name, then Rename puts it
 * in place and FlushFolder makes the new name itself last.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/os/os_files.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// Emscripten's own mask starts at 0777, which would leave a new file without
// any permission bits; node's is the process's real one, a page's the usual.
// clang-format off
EM_JS(int, velmarin_file_mode_mask, (), {
  if (typeof process != 'undefined' && process.umask) return process.umask();
  return 0x12;
});
// clang-format on
// The page keeps its files in the browser's storage, which must hear of each
// file put in place.
// clang-format off
EM_JS(void, velmarin_file_written, (const char* path), {
  if (typeof Module != 'undefined' && Module.onFileWritten) Module.onFileWritten(UTF8ToString(path));
});
// clang-format on
#endif

namespace vlm::platform::os {

const char PathSeparators[] = "/";

namespace {

int Fd(FileHandle handle) { return static_cast<int>(handle); }

// The system call runs as the argument, so errno is read directly after it, before anything else
// can change it.
int ErrorOf(int result) { return result == 0 ? 0 : errno; }

}  // namespace

namespace {

void Describe(const struct stat& info, FileStatus* status) {
  status->is_directory = S_ISDIR(info.st_mode);
  status->is_regular = S_ISREG(info.st_mode);
  status->is_link = S_ISLNK(info.st_mode);
  // Drops the file type bits and keeps the permissions with set-user-ID, set-group-ID and sticky:
  // 0100644 becomes 0644.
  status->permissions = info.st_mode & 07777;
  status->size = static_cast<std::int64_t>(info.st_size);
  status->owner = info.st_uid;
  status->group = info.st_gid;
}

}  // namespace

// Follows symbolic links, so is_link stays false here and a dangling link gives ENOENT.
int Status(const std::string& path, FileStatus* status) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return errno;
  Describe(info, status);
  return 0;
}

// Looks at the name itself: a link is described as a link, whatever it points to.
int EntryStatus(const std::string& path, FileStatus* status) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return errno;
  Describe(info, status);
  return 0;
}

int LinkTarget(const std::string& path, std::string* target) {
  std::string buffer(256, '\0');
  for (;;) {
    const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
    if (n < 0) return errno;
    // readlink cuts a long target short without an error and adds no terminator. Only a result
    // shorter than the buffer is surely whole: a target of 256 bytes fills the first buffer and is
    // read again with 512.
    if (static_cast<std::size_t>(n) < buffer.size()) {
      buffer.resize(static_cast<std::size_t>(n));
      *target = std::move(buffer);
      return 0;
    }
    buffer.resize(buffer.size() * 2);
  }
}

int OpenReadWrite(const std::string& path, FileHandle* handle) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return errno;
  *handle = fd;
  return 0;
}

int OpenForReading(const std::string& path, FileHandle* handle) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  *handle = fd;
  return 0;
}

int OpenForWriting(const std::string& path, Existing existing, FileHandle* handle) {
  // With Refused, an existing name fails with EEXIST, checked and created in one step; otherwise
  // the old content is gone as soon as the file opens.
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (existing == Existing::Refused ? O_EXCL : O_TRUNC);
  const int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0) return errno;
  *handle = fd;
  return 0;
}

FileHandle StandardInput() { return STDIN_FILENO; }

int SizeOfOpen(FileHandle handle, std::int64_t* size) {
  struct stat info {};
  if (::fstat(Fd(handle), &info) != 0) return errno;
  *size = static_cast<std::int64_t>(info.st_size);
  return 0;
}

// Leaves the handle's file position alone, so it can be mixed with ReadNext. It may deliver fewer
// bytes than asked; 0 for a nonzero count means the end of the file.
int ReadAt(FileHandle handle, void* into, std::size_t count, std::int64_t offset, std::size_t* got) {
  for (;;) {
    const ssize_t n = ::pread(Fd(handle), into, count, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    *got = static_cast<std::size_t>(n);
    return 0;
  }
}

int ReadNext(FileHandle handle, void* into, std::size_t count, std::size_t* got) {
  for (;;) {
    const ssize_t n = ::read(Fd(handle), into, count);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    *got = static_cast<std::size_t>(n);
    return 0;
  }
}

int WriteAll(FileHandle handle, const void* bytes, std::size_t count) {
  const auto* next = static_cast<const unsigned char*>(bytes);
  // A write may take only part of the bytes, so the loop goes on from where it stopped. After an
  // error, the earlier parts stay written.
  while (count > 0) {
    const ssize_t put = ::write(Fd(handle), next, count);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return errno;
    // Without this, a write that takes nothing and reports no error would loop forever.
    if (put == 0) return EIO;
    next += put;
    count -= static_cast<std::size_t>(put);
  }
  return 0;
}

int CopyRange(FileHandle from, std::int64_t offset, FileHandle to, std::size_t count, std::size_t* copied) {
#ifdef __linux__
  // copy_file_range shares the blocks where the file system has reflinks
  // (Btrfs, XFS) and ranges allow, and copies inside the kernel elsewhere.
  auto in = static_cast<off_t>(offset);
  for (;;) {
    // The source is read at the local offset, so its own position stays put; the null offset makes
    // the destination write at its position and advance it. Fewer than count bytes may be copied,
    // and the caller has to continue from there.
    const ssize_t n = ::copy_file_range(Fd(from), &in, Fd(to), nullptr, count, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    *copied = static_cast<std::size_t>(n);
    return 0;
  }
#else
  static_cast<void>(from), static_cast<void>(offset), static_cast<void>(to), static_cast<void>(count);
  *copied = 0;
  return ENOSYS;
#endif
}

int Flush(FileHandle handle) { return ErrorOf(::fsync(Fd(handle))); }

int Close(FileHandle handle) { return ErrorOf(::close(Fd(handle))); }

int SetPermissions(FileHandle handle, std::uint32_t permissions) {
  return ErrorOf(::fchmod(Fd(handle), static_cast<mode_t>(permissions)));
}

void SetOwnerLike(FileHandle handle, const FileStatus& like) {
  // Only root may give a file away; anyone may pass it to one of their own
  // groups. A new file already belongs to the process, so failures are left.
  if (::fchown(Fd(handle), like.owner, like.group) == 0) return;
  if (::fchown(Fd(handle), static_cast<uid_t>(-1), like.group) == 0) return;
}

std::uint32_t NewFilePermissions() {
#ifdef __EMSCRIPTEN__
  return 0666 & ~static_cast<std::uint32_t>(velmarin_file_mode_mask());
#endif
  // The mask can only be read by setting another, so the old one is put back at once. A mask of
  // 022 gives 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

int Rename(const std::string& from, const std::string& to) {
  const int error = ErrorOf(::rename(from.c_str(), to.c_str()));
#ifdef __EMSCRIPTEN__
  // Told only after a successful rename, under the final name.
  if (error == 0) velmarin_file_written(to.c_str());
#endif
  return error;
}

int Remove(const std::string& path) { return ErrorOf(::unlink(path.c_str())); }

int Link(const std::string& existing, const std::string& link) {
  return ErrorOf(::link(existing.c_str(), link.c_str()));
}

int FlushFolder(const std::string& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  // The error is saved before close, which may overwrite errno.
  int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  // Some file systems keep no folder data to flush and say so.
  if (error == EINVAL || error == ENOTSUP) error = 0;
  return error;
}

// Never waits: a lock held elsewhere is reported as EWOULDBLOCK, whichever of the two codes the
// system uses. The lock belongs to the open file, so opening the same file again in this process
// conflicts with it too.
int TryLockExclusive(FileHandle handle) {
  if (::flock(Fd(handle), LOCK_EX | LOCK_NB) == 0) return 0;
  return errno == EWOULDBLOCK || errno == EAGAIN ? EWOULDBLOCK : errno;
}

void EndAtOnce() {
  ::raise(SIGKILL);
  ::_exit(137);
}

// Appends to both lists without clearing them, in the order the system gives. When kinds is
// wanted, each name gets exactly one kind, so lists that start empty match index by index.
int ListDirectory(const std::string& directory, std::vector<std::string>* names, std::vector<EntryKind>* kinds) {
  DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
  if (!dir) return errno;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    names->emplace_back(name);
    if (kinds == nullptr) continue;
    switch (entry->d_type) {
      case DT_REG:
        kinds->push_back(EntryKind::Regular);
        break;
      case DT_DIR:
        kinds->push_back(EntryKind::Directory);
        break;
      case DT_UNKNOWN:
      // A link's own entry doesn't tell what it leads to, and some file systems give no type at
      // all; both need a Status call to find out.
      case DT_LNK:
        kinds->push_back(EntryKind::Unknown);
        break;
      default:
        kinds->push_back(EntryKind::Other);
        break;
    }
  }
  ::closedir(dir);
  return 0;
}

}  // namespace vlm::platform::os
