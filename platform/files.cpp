/*
 * Provides file reading, whole-file replacement and folder listing on POSIX calls. The cause of a
 * failure travels in errno: a system call or an armed fault sets it, and Fail or Create turns it
 * into a DOS error, so nothing may overwrite it in between. New content passes through Create,
 * Write and Commit in that order; the object owns the descriptor and the temporary file until
 * Commit finishes, and its destructor drops whatever is left. The fault table is shared by the
 * whole process and has no lock.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <utility>

namespace vlm::platform {

namespace {

// Armed faults: the operation fails when its countdown reaches zero.
struct Fault {
  int countdown = 0;
  int error_number = 0;
};
std::array<Fault, 4> faults{};

// True (with errno set) when an injected fault hits this operation.
bool FaultHits(FileOp op) {
  Fault& fault = faults[static_cast<std::size_t>(op)];
  // Armed with 2, the first call counts down to 1 and passes, the second reaches 0 and fails;
  // after that the fault stays spent.
  if (fault.countdown <= 0 || --fault.countdown > 0) return false;
  errno = fault.error_number;
  return true;
}

// "a.txt" gives ".", "/a.txt" gives "/", and "/x/a.txt" gives "/x".
std::string ParentOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool IsDirectory(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// DOS tells a missing file (2) from a missing directory on the way to it (3).
DosError ErrorFor(int error_number, const std::string& path, bool writing) {
  // ENOENT alone cannot tell the two cases apart, so the parent folder is looked up as well.
  if (error_number == ENOENT && !IsDirectory(ParentOf(path))) return DosError::PathNotFound;
  return DosErrorFromErrno(error_number, writing);
}

// Reads errno at the moment of the call, so a caller that cleans up first must save and restore
// it.
[[noreturn]] void Fail(const char* what, const std::string& path, bool writing) {
  throw IoFailure(ErrorFor(errno, path, writing), what, path);
}

// A file without any write permission bit stands for the DOS read-only
// attribute; root could still open it for writing, so it is refused here.
bool IsMarkedReadOnly(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// Opens an existing file for reading and writing; -1 with errno set otherwise.
int OpenReadWrite(const std::string& path) {
  if (FaultHits(FileOp::Open)) return -1;
  if (IsMarkedReadOnly(path)) {
    errno = EACCES;
    return -1;
  }
  return ::open(path.c_str(), O_RDWR | O_CLOEXEC);
}

int OpenOrFail(const std::string& path) {
  const int fd = OpenReadWrite(path);
  if (fd < 0) Fail("opening", path, false);
  return fd;
}

void CloseOrFail(int fd, const std::string& path) {
  if (::close(fd) != 0) Fail("closing", path, false);
}

// Reads up to count bytes at offset; fewer only at the end of the file.
std::vector<std::uint8_t> ReadAt(int fd, const std::string& path, std::int64_t offset, std::size_t count) {
  std::vector<std::uint8_t> bytes(count);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = ::pread(fd, bytes.data() + done, count - done, static_cast<off_t>(offset) + done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      // close may change errno, which Fail still needs.
      const int saved = errno;
      ::close(fd);
      errno = saved;
      Fail("reading", path, false);
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  // Cuts the buffer to what was read; an offset at or past the end gives an empty result.
  bytes.resize(done);
  return bytes;
}

std::int64_t SizeOfOpen(int fd, const std::string& path) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int saved = errno;
    ::close(fd);
    errno = saved;
    Fail("reading", path, false);
  }
  return static_cast<std::int64_t>(info.st_size);
}

}  // namespace

bool CanOpenReadWrite(const std::string& path) {
  const int fd = OpenReadWrite(path);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

std::int64_t FileSizeOf(const std::string& path) {
  const int fd = OpenOrFail(path);
  const std::int64_t size = SizeOfOpen(fd, path);
  CloseOrFail(fd, path);
  return size;
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
  const int fd = OpenOrFail(path);
  // The size is taken once: bytes appended after this are not read, and a file that shrinks gives
  // a shorter result.
  const std::int64_t size = SizeOfOpen(fd, path);
  auto bytes = ReadAt(fd, path, 0, static_cast<std::size_t>(size));
  CloseOrFail(fd, path);
  return bytes;
}

std::vector<std::uint8_t> ReadFileRange(const std::string& path, std::int64_t offset, std::size_t count) {
  const int fd = OpenOrFail(path);
  auto bytes = ReadAt(fd, path, offset, count);
  CloseOrFail(fd, path);
  return bytes;
}

// Refusals come back as an empty optional, with the DOS error stored when the caller asked for it.
std::optional<ReplacementFile> ReplacementFile::Create(const std::string& path, DosError* error) {
  auto refuse = [&](int error_number) -> std::optional<ReplacementFile> {
    if (error) *error = ErrorFor(error_number, path, true);
    return std::nullopt;
  };
  if (FaultHits(FileOp::Open)) return refuse(errno);
  // Creating over a read-only file or a directory is refused, as DOS does.
  struct stat info {};
  mode_t mode = 0;
  if (::stat(path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode) || (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return refuse(EACCES);
    // Keeps the set-id and sticky bits along with the nine permission bits.
    mode = info.st_mode & 07777;
  } else {
    // The mask can only be read by setting it, so it is put back at once; for that moment the
    // whole process runs with mask 0. A mask of 022 gives mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  const auto slash = path.rfind('/');
  // Keeps the trailing slash, so "/x/a.txt" leads to the template "/x/.a.txt.XXXXXX". The same
  // folder means the same file system, which rename needs.
  const std::string directory = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string temp = directory + "." + base + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return refuse(errno);
  ::fchmod(fd, mode);
  return ReplacementFile(path, temp, fd);
}

ReplacementFile::ReplacementFile(std::string path, std::string temp_path, int fd)
    : path_(std::move(path)), temp_path_(std::move(temp_path)), fd_(fd) {}

// Leaves the source with no descriptor and no temporary name, so its destructor neither closes nor
// deletes what now belongs here.
ReplacementFile::ReplacementFile(ReplacementFile&& other) noexcept
    : path_(std::move(other.path_)), temp_path_(std::move(other.temp_path_)), fd_(std::exchange(other.fd_, -1)) {
  other.temp_path_.clear();
}

ReplacementFile::~ReplacementFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!temp_path_.empty()) ::unlink(temp_path_.c_str());
}

void ReplacementFile::Write(std::span<const std::uint8_t> bytes) {
  if (FaultHits(FileOp::Write)) Fail("writing", path_, true);
  std::size_t done = 0;
  while (done < bytes.size()) {
    // write may take only part of the bytes; the loop goes on from the first one not yet written.
    const ssize_t put = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) Fail("writing", path_, true);
    done += static_cast<std::size_t>(put);
  }
}

// The flush comes before the rename, so the target name never points at content that has not been
// flushed. Until the rename succeeds the old file is untouched, and a failure leaves the temporary
// file to the destructor.
void ReplacementFile::Commit() {
  if (FaultHits(FileOp::Flush) || ::fsync(fd_) != 0) Fail("writing", path_, true);
  // Given up before closing, so that the destructor does not close the same number again if this
  // close fails.
  const int fd = std::exchange(fd_, -1);
  if (::close(fd) != 0) Fail("closing", path_, true);
  // A fault that hits skips the real rename and leaves its own errno for Fail.
  if (FaultHits(FileOp::Rename) || ::rename(temp_path_.c_str(), path_.c_str()) != 0) Fail("renaming", path_, true);
  // The temporary name no longer exists; an empty one tells the destructor there is nothing to
  // delete.
  temp_path_.clear();
}

// If Write or Commit throws, unwinding destroys the object and with it the temporary file.
void ReplaceWholeFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  DosError error = DosError::DiskWrite;
  auto file = ReplacementFile::Create(path, &error);
  if (!file) throw IoFailure(error, "creating", path);
  file->Write(bytes);
  file->Commit();
}

// Returns bare names in the order readdir gives them, unsorted; a folder that cannot be opened
// gives an empty list. An empty extension matches every name.
std::vector<std::string> ListFiles(const std::string& directory, const std::string& extension) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
  if (!dir) return names;
  // Folds ASCII letters only, independent of the locale, so ".TXT" matches ".txt".
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  auto ends_with = [&](const std::string& name) {
    if (name.size() < extension.size()) return false;
    const std::size_t start = name.size() - extension.size();
    for (std::size_t i = 0; i < extension.size(); ++i) {
      if (lower(name[start + i]) != lower(extension[i])) return false;
    }
    return true;
  };
  std::string prefix = directory;
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.empty() || name[0] == '.' || !ends_with(name)) continue;
    struct stat info {};
    // stat follows links, so a link to a regular file is listed, while folders and dangling links
    // are left out.
    if (::stat((prefix + name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    names.push_back(name);
  }
  ::closedir(dir);
  return names;
}

// An nth of 1 fails the very next such operation; 0 or less disarms it. Arming again replaces the
// earlier fault for that operation.
void InjectFault(FileOp op, int nth, int error_number) {
  faults[static_cast<std::size_t>(op)] = Fault{nth, error_number};
}

void ClearFaults() { faults.fill(Fault{}); }

}  // namespace vlm::platform
