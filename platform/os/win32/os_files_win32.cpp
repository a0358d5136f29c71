// The file calls on Windows: wide-character calls on UTF-8 paths, binary
// handles (no text-mode translation of CR LF or Ctrl-Z), flushes down to the
// disk, and a rename that replaces the old file in one step.
#include <algorithm>

#include "platform/os/os_files.h"
#include "platform/os/win32/wide.h"

namespace vlm::platform::os {

const char PathSeparators[] = "\\/";

namespace {

HANDLE HandleOf(FileHandle handle) { return reinterpret_cast<HANDLE>(handle); }
FileHandle FileOf(HANDLE handle) { return reinterpret_cast<FileHandle>(handle); }

int ErrorOf(BOOL done) { return done ? 0 : LastErrno(); }

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

}  // namespace

int Status(const std::string& path, FileStatus* status) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(Widen(path).c_str(), GetFileExInfoStandard, &data)) return LastErrno();
  status->is_directory = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  status->is_regular = !status->is_directory && (data.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) == 0;
  status->is_link = false;
  status->permissions = (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0 ? 0444 : 0666;
  status->size = static_cast<std::int64_t>((static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow);
  return 0;
}

// Links on Windows (reparse points) are left to the system: a replacement
// goes where the name is, as every Windows program does it.
int EntryStatus(const std::string& path, FileStatus* status) { return Status(path, status); }

int LinkTarget(const std::string& /*path*/, std::string* /*target*/) { return EINVAL; }

int OpenReadWrite(const std::string& path, FileHandle* handle) {
  const HANDLE file = CreateFileW(Widen(path).c_str(), GENERIC_READ | GENERIC_WRITE, ShareAll, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return LastErrno();
  *handle = FileOf(file);
  return 0;
}

int OpenForReading(const std::string& path, FileHandle* handle) {
  const HANDLE file =
      CreateFileW(Widen(path).c_str(), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return LastErrno();
  *handle = FileOf(file);
  return 0;
}

int OpenForWriting(const std::string& path, Existing existing, FileHandle* handle) {
  const DWORD disposition = existing == Existing::Refused ? CREATE_NEW : CREATE_ALWAYS;
  const HANDLE file =
      CreateFileW(Widen(path).c_str(), GENERIC_WRITE, ShareAll, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return LastErrno();
  *handle = FileOf(file);
  return 0;
}

FileHandle StandardInput() { return FileOf(GetStdHandle(STD_INPUT_HANDLE)); }

int SizeOfOpen(FileHandle handle, std::int64_t* size) {
  LARGE_INTEGER value{};
  if (!GetFileSizeEx(HandleOf(handle), &value)) return LastErrno();
  *size = value.QuadPart;
  return 0;
}

int ReadAt(FileHandle handle, void* into, std::size_t count, std::int64_t offset, std::size_t* got) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(static_cast<std::uint64_t>(offset) & 0xFFFFFFFFu);
  at.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(offset) >> 32);
  DWORD read = 0;
  const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(count, 1u << 30));
  if (!ReadFile(HandleOf(handle), into, wanted, &read, &at)) {
    if (GetLastError() != ERROR_HANDLE_EOF) return LastErrno();
    read = 0;
  }
  *got = read;
  return 0;
}

int ReadNext(FileHandle handle, void* into, std::size_t count, std::size_t* got) {
  DWORD read = 0;
  const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(count, 1u << 30));
  if (!ReadFile(HandleOf(handle), into, wanted, &read, nullptr)) {
    // The end of a pipe is an error to Windows.
    if (GetLastError() != ERROR_BROKEN_PIPE && GetLastError() != ERROR_HANDLE_EOF) return LastErrno();
    read = 0;
  }
  *got = read;
  return 0;
}

int WriteAll(FileHandle handle, const void* bytes, std::size_t count) {
  const auto* next = static_cast<const unsigned char*>(bytes);
  while (count > 0) {
    DWORD put = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count, 1u << 30));
    if (!WriteFile(HandleOf(handle), next, chunk, &put, nullptr)) return LastErrno();
    if (put == 0) return EIO;
    next += put;
    count -= put;
  }
  return 0;
}

// Windows has no copy of part of one open file onto another: the file
// services copy through their buffer.
int CopyRange(FileHandle /*from*/, std::int64_t /*offset*/, FileHandle /*to*/, std::size_t /*count*/,
              std::size_t* copied) {
  *copied = 0;
  return ENOSYS;
}

int Flush(FileHandle handle) { return ErrorOf(FlushFileBuffers(HandleOf(handle))); }

int Close(FileHandle handle) { return ErrorOf(CloseHandle(HandleOf(handle))); }

// Windows keeps only the read-only attribute; a file being written is never
// made read-only here, so that it can still be moved into place.
int SetPermissions(FileHandle /*handle*/, std::uint32_t /*permissions*/) { return 0; }

// Windows files here keep the owner Windows gives them.
void SetOwnerLike(FileHandle /*handle*/, const FileStatus& /*like*/) {}

std::uint32_t NewFilePermissions() { return 0666; }

int Rename(const std::string& from, const std::string& to) {
  return ErrorOf(
      MoveFileExW(Widen(from).c_str(), Widen(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
}

// MOVEFILE_WRITE_THROUGH has already put the rename on the disk.
int FlushFolder(const std::string& /*folder*/) { return 0; }

int Remove(const std::string& path) { return ErrorOf(DeleteFileW(Widen(path).c_str())); }

int Link(const std::string& existing, const std::string& link) {
  return ErrorOf(CreateHardLinkW(Widen(link).c_str(), Widen(existing).c_str(), nullptr));
}

int TryLockExclusive(FileHandle handle) {
  OVERLAPPED at{};
  if (LockFileEx(HandleOf(handle), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) return 0;
  return GetLastError() == ERROR_LOCK_VIOLATION ? EWOULDBLOCK : LastErrno();
}

void EndAtOnce() {
  TerminateProcess(GetCurrentProcess(), 137);
  ExitProcess(137);
}

int ListDirectory(const std::string& directory, std::vector<std::string>* names, std::vector<EntryKind>* kinds) {
  std::string pattern = directory.empty() ? std::string(".") : directory;
  if (pattern.back() != '/' && pattern.back() != '\\') pattern += '\\';
  pattern += '*';
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW(Widen(pattern).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    // A drive's empty root has no entries, not even an error.
    return GetLastError() == ERROR_FILE_NOT_FOUND ? 0 : LastErrno();
  }
  do {
    std::string name = Narrow(found.cFileName);
    if (name == "." || name == "..") continue;
    names->push_back(std::move(name));
    if (kinds == nullptr) continue;
    // A reparse point (a link, a junction) is told by following it.
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
      kinds->push_back(EntryKind::Unknown);
    } else if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      kinds->push_back(EntryKind::Directory);
    } else {
      kinds->push_back(EntryKind::Regular);
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return 0;
}

}  // namespace vlm::platform::os
