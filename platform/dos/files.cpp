#include "platform/dos/files.h"

#include <array>
#include <cerrno>

#include "platform/dos/file_names.h"
#include "platform/dos/file_support.h"
#include "platform/os/os_files.h"
#include "platform/os/os_paths.h"

namespace vlm::platform {

namespace {

// Armed faults: the operation fails when its countdown reaches zero.
struct Fault {
  int countdown = 0;
  int error_number = 0;
};
std::array<Fault, FileOpCount> faults{};
int end_countdown = 0;
int operations = 0;

std::string ParentOf(const std::string& path) {
  const std::size_t folder = os::FolderPartLength(path);
  if (folder == 0) return ".";
  // A root ("/", "C:\") or a bare drive ("C:") keeps its last character.
  const char last = path[folder - 1];
  const bool root = folder == 1 || (folder >= 2 && path[folder - 2] == ':') || last == ':';
  return path.substr(0, root ? folder : folder - 1);
}

bool IsDirectory(const std::string& path) {
  os::FileStatus status;
  return os::Status(path, &status) == 0 && status.is_directory;
}

}  // namespace

int FaultHits(FileOp op) {
  ++operations;
  if (end_countdown > 0 && --end_countdown == 0) os::EndAtOnce();
  Fault& fault = faults[static_cast<std::size_t>(op)];
  if (fault.countdown <= 0 || --fault.countdown > 0) return 0;
  return fault.error_number;
}

DosError ErrorFor(int error_number, const std::string& path, bool writing) {
  if (error_number == ENOENT && !IsDirectory(FindExisting(ParentOf(path)))) return DosError::PathNotFound;
  return DosErrorFromErrno(error_number, writing);
}

void Fail(int error_number, const char* what, const std::string& path, bool writing) {
  throw IoFailure(ErrorFor(error_number, path, writing), what, path, error_number);
}

namespace {

// A file without any write permission bit stands for the DOS read-only
// attribute; root could still open it for writing, so it is refused here.
bool IsMarkedReadOnly(const std::string& path) {
  os::FileStatus status;
  return os::Status(path, &status) == 0 && (status.permissions & os::AnyWriteBit) == 0;
}

// Something there that is no regular file (a pipe, a device, a socket) counts
// as missing: it is never opened, since opening or reading a pipe would wait
// for a writer that may never come.
bool IsThereButNoFile(const std::string& found) {
  os::FileStatus status;
  return os::Status(found, &status) == 0 && !status.is_regular && !status.is_directory;
}

// Opens an existing file for reading and writing; 0 or the error number.
int OpenReadWrite(const std::string& path, os::FileHandle* handle) {
  if (const int injected = FaultHits(FileOp::Open)) return injected;
  const std::string found = FindExisting(path);
  if (IsMarkedReadOnly(found)) return EACCES;
  if (IsThereButNoFile(found)) return ENOENT;
  return os::OpenReadWrite(found, handle);
}

// Opens an existing file for reading only: a file that is only read may be
// read-only (a mend: DOS opened every file for writing too, and so called a
// read-only game missing).
int OpenForReading(const std::string& path, os::FileHandle* handle) {
  if (const int injected = FaultHits(FileOp::Open)) return injected;
  const std::string found = FindExisting(path);
  if (IsThereButNoFile(found)) return ENOENT;
  return os::OpenForReading(found, handle);
}

// Reads up to count bytes at offset; fewer only at the end of the file.
std::vector<std::uint8_t> ReadAt(os::FileHandle handle, const std::string& path, std::int64_t offset,
                                 std::size_t count) {
  std::vector<std::uint8_t> bytes(count);
  std::size_t done = 0;
  while (done < count) {
    std::size_t got = 0;
    const int error =
        os::ReadAt(handle, bytes.data() + done, count - done, offset + static_cast<std::int64_t>(done), &got);
    if (error) CloseAndFail(handle, error, path);
    if (got == 0) break;
    done += got;
  }
  bytes.resize(done);
  return bytes;
}

std::int64_t SizeOfOpen(os::FileHandle handle, const std::string& path) {
  std::int64_t size = 0;
  if (const int error = os::SizeOfOpen(handle, &size)) CloseAndFail(handle, error, path);
  return size;
}

}  // namespace

os::FileHandle OpenOrFail(const std::string& path) {
  os::FileHandle handle = os::NoFile;
  if (const int error = OpenForReading(path, &handle)) Fail(error, "opening", path, false);
  return handle;
}

void CloseOrFail(os::FileHandle handle, const std::string& path) {
  if (const int error = os::Close(handle)) Fail(error, "closing", path, false);
}

void CloseAndFail(os::FileHandle handle, int error_number, const std::string& path) {
  os::Close(handle);
  Fail(error_number, "reading", path, false);
}

namespace {

// 0 when the file opens for reading and writing (and is closed again), else
// the error number.
int ReadWriteOpenError(const std::string& path) {
  os::FileHandle handle = os::NoFile;
  if (const int error = OpenReadWrite(path, &handle)) return error;
  os::Close(handle);
  return 0;
}

// 0 when the file is a regular file that opens for reading (and is closed
// again), else the error number (ENOENT for anything but a regular file).
int ReadOpenError(const std::string& path) {
  os::FileStatus status;
  if (const int error = os::Status(FindExisting(path), &status)) return error;
  if (!status.is_regular) return ENOENT;
  os::FileHandle handle = os::NoFile;
  if (const int error = OpenForReading(path, &handle)) return error;
  os::Close(handle);
  return 0;
}

// After a failed open: false where the failure says the file is missing or
// not to be opened (as DOS counts a read-only file missing); fatal where it
// says nothing of that (a disk error, too many open files).
bool MissingOrFail(int error_number, const std::string& path) {
  const DosError code = ErrorFor(error_number, path, false);
  if (code == DosError::DiskRead || code == DosError::TooManyOpenFiles)
    throw IoFailure(code, "opening", path, error_number);
  return false;
}

}  // namespace

bool CanOpenReadWrite(const std::string& path) { return ReadWriteOpenError(path) == 0; }

bool OpensForReadWrite(const std::string& path) {
  const int error = ReadWriteOpenError(path);
  return error == 0 || MissingOrFail(error, path);
}

bool CanOpenForReading(const std::string& path) { return ReadOpenError(path) == 0; }

bool OpensForReading(const std::string& path) {
  const int error = ReadOpenError(path);
  return error == 0 || MissingOrFail(error, path);
}

bool IsReadOnlyFile(const std::string& path) {
  os::FileStatus status;
  return os::Status(FindExisting(path), &status) == 0 && status.is_regular &&
         (status.permissions & os::AnyWriteBit) == 0;
}

std::int64_t FileSizeOf(const std::string& path) {
  const os::FileHandle handle = OpenOrFail(path);
  const std::int64_t size = SizeOfOpen(handle, path);
  CloseOrFail(handle, path);
  return size;
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
  const os::FileHandle handle = OpenOrFail(path);
  const std::int64_t size = SizeOfOpen(handle, path);
  auto bytes = ReadAt(handle, path, 0, static_cast<std::size_t>(size));
  CloseOrFail(handle, path);
  return bytes;
}

std::optional<FileStart> ReadFileStart(const std::string& path, std::size_t count) {
  os::FileHandle handle = os::NoFile;
  os::FileStatus status;
  if (os::Status(FindExisting(path), &status) != 0 || !status.is_regular) return std::nullopt;
  if (OpenForReading(path, &handle) != 0) return std::nullopt;
  FileStart start;
  start.size = SizeOfOpen(handle, path);
  start.bytes = ReadAt(handle, path, 0, count);
  CloseOrFail(handle, path);
  return start;
}

std::vector<std::uint8_t> ReadFileRange(const std::string& path, std::int64_t offset, std::size_t count) {
  const os::FileHandle handle = OpenOrFail(path);
  auto bytes = ReadAt(handle, path, offset, count);
  CloseOrFail(handle, path);
  return bytes;
}

void RemoveFile(const std::string& path) {
  int error = FaultHits(FileOp::Remove);
  if (!error) error = os::Remove(path);
  if (error && error != ENOENT) Fail(error, "removing", path, true);
}

void MoveFile(const std::string& from, const std::string& to) {
  int error = FaultHits(FileOp::Rename);
  if (!error) error = os::Rename(from, to);
  if (error) Fail(error, "renaming", to, true);
}

std::vector<std::string> ListFolders(const std::string& directory) {
  std::vector<std::string> names, folders;
  std::vector<os::EntryKind> kinds;
  const std::string folder = FindExisting(directory);
  if (os::ListDirectory(folder, &names, &kinds) != 0) return folders;
  std::string prefix = folder;
  if (!prefix.empty() && !IsPathSeparator(prefix.back())) prefix += '/';
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty() || names[i][0] == '.' || kinds[i] == os::EntryKind::Regular ||
        kinds[i] == os::EntryKind::Other) {
      continue;
    }
    os::FileStatus status;
    if (kinds[i] == os::EntryKind::Unknown && (os::Status(prefix + names[i], &status) != 0 || !status.is_directory)) {
      continue;
    }
    folders.push_back(std::move(names[i]));
  }
  return folders;
}

std::vector<std::string> ListFiles(const std::string& directory, const std::string& extension) {
  std::vector<std::string> names;
  std::vector<std::string> entries;
  std::vector<os::EntryKind> kinds;
  const std::string folder = FindExisting(directory);
  if (os::ListDirectory(folder, &entries, &kinds) != 0) return names;
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  auto ends_with = [&](const std::string& name) {
    if (name.size() < extension.size()) return false;
    const std::size_t start = name.size() - extension.size();
    for (std::size_t i = 0; i < extension.size(); ++i) {
      if (lower(name[start + i]) != lower(extension[i])) return false;
    }
    return true;
  };
  std::string prefix = folder;
  if (!prefix.empty() && !IsPathSeparator(prefix.back())) prefix += '/';
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::string& name = entries[i];
    if (name.empty() || name[0] == '.' || !ends_with(name)) continue;
    // The listing tells most kinds; only a link (or a file system that keeps
    // no kinds) costs a look at the file itself.
    if (kinds[i] == os::EntryKind::Unknown) {
      os::FileStatus status;
      if (os::Status(prefix + name, &status) != 0 || !status.is_regular) continue;
    } else if (kinds[i] != os::EntryKind::Regular) {
      continue;
    }
    names.push_back(std::move(name));
  }
  return names;
}

void InjectFault(FileOp op, int nth, int error_number) {
  faults[static_cast<std::size_t>(op)] = Fault{nth, error_number};
}

bool FaultStillArmed(FileOp op) { return faults[static_cast<std::size_t>(op)].countdown > 0; }

void InjectEnd(int nth) { end_countdown = nth; }

int OperationsSoFar() { return operations; }

void ClearFaults() {
  faults.fill(Fault{});
  end_countdown = 0;
  operations = 0;
}

void ReadInPieces(const std::string& path, const std::function<void(std::span<const std::uint8_t>)>& piece) {
  const os::FileHandle handle = OpenOrFail(path);
  constexpr std::size_t PieceBytes = 1 << 16;
  std::vector<std::uint8_t> buffer(PieceBytes);
  for (std::int64_t offset = 0;;) {
    std::size_t got = 0;
    if (const int error = os::ReadAt(handle, buffer.data(), buffer.size(), offset, &got))
      CloseAndFail(handle, error, path);
    if (got == 0) break;
    piece(std::span<const std::uint8_t>(buffer.data(), got));
    offset += static_cast<std::int64_t>(got);
  }
  CloseOrFail(handle, path);
}

}  // namespace vlm::platform
