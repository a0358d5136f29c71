// The operating system's file calls, as narrow as the file services need them.
// Implemented once per system (platform/os/posix/, platform/os/win32/); nothing here
// names a type of either. Paths are byte strings in UTF-8. Every call that can
// fail returns 0 or the <cerrno> number that says why (ENOENT, EACCES, ENOSPC
// ...): the file services turn those into the DOS error numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vlm::platform::os {

// The characters that separate the parts of a path: '/' on POSIX, where '\\'
// is an ordinary character of a name; '/' and '\\' on Windows.
extern const char PathSeparators[];

// An open file: a descriptor on POSIX, a handle's value on Windows.
using FileHandle = std::intptr_t;
inline constexpr FileHandle NoFile = -1;

// What the system says of a path: of what it leads to (Status), or of the
// entry itself, a symbolic link not followed (EntryStatus).
struct FileStatus {
  bool is_directory = false;
  bool is_regular = false;
  bool is_link = false;
  std::uint32_t permissions = 0;  // the POSIX bits 07777 (Windows: 0444, or 0666 when writable)
  std::int64_t size = 0;
  std::uint32_t owner = 0, group = 0;  // POSIX user and group ids (Windows: 0)
};
inline constexpr std::uint32_t AnyWriteBit = 0222;

int Status(const std::string& path, FileStatus* status);
int EntryStatus(const std::string& path, FileStatus* status);
// What a symbolic link holds, as written in it; EINVAL when `path` is no link.
int LinkTarget(const std::string& path, std::string* target);

// Opens an existing file for reading and writing.
int OpenReadWrite(const std::string& path, FileHandle* handle);
// Opens an existing file for reading only (a read-only file too).
int OpenForReading(const std::string& path, FileHandle* handle);
// Opens `path` for writing, made with NewFilePermissions when missing. An
// existing file is emptied (Existing::Emptied) or left alone with EEXIST
// (Existing::Refused, which claims a free name even against another program).
enum class Existing { Emptied, Refused };
int OpenForWriting(const std::string& path, Existing existing, FileHandle* handle);
// Standard input, to be read in order with ReadNext (it may be a pipe).
FileHandle StandardInput();
int SizeOfOpen(FileHandle handle, std::int64_t* size);
// One read of up to `count` bytes at `offset`; *got 0 at the end of the file.
// An interrupted read is retried here.
int ReadAt(FileHandle handle, void* into, std::size_t count, std::int64_t offset, std::size_t* got);
// One read of up to `count` bytes where the last one ended; *got 0 at the end
// (of a file, or of a pipe whose writer is gone).
int ReadNext(FileHandle handle, void* into, std::size_t count, std::size_t* got);
// Writes all of `count` bytes at the file's position.
int WriteAll(FileHandle handle, const void* bytes, std::size_t count);
// One copy by the system of up to `count` bytes of `from` at `offset` onto
// `to` at its position (which moves on past them), the bytes never passing
// through the program; where the file system can, the two files share the
// disk blocks instead. *copied 0 at the end of `from`. EXDEV, ENOSYS, EINVAL,
// EOPNOTSUPP or ENOTSUP: the system cannot copy between these two files (the
// caller copies through a buffer instead).
int CopyRange(FileHandle from, std::int64_t offset, FileHandle to, std::size_t count, std::size_t* copied);
int Flush(FileHandle handle);  // down to the disk
int Close(FileHandle handle);

// A new, empty, private file whose name is `prefix` followed by a few
// characters that make it unique; *path gets the whole name. Should a signal
// that ends the program (Ctrl-C, SIGTERM, SIGHUP) come before
// ReleaseUniqueFile(path), the file is removed first. From the first such file
// on, a write past the process's file-size limit fails (EFBIG) instead of
// ending the program.
int CreateUniqueFile(const std::string& prefix, FileHandle* handle, std::string* path);
// After the file was renamed or removed.
void ReleaseUniqueFile(const std::string& path);
int SetPermissions(FileHandle handle, std::uint32_t permissions);
// Gives the file the owner and group of `like`, or as much of that as the
// process may set (the group alone, or nothing).
void SetOwnerLike(FileHandle handle, const FileStatus& like);
// The permission bits a new file gets (the POSIX umask applied to 0666).
std::uint32_t NewFilePermissions();
// Puts `from` in place of `to`, replacing it in one step.
int Rename(const std::string& from, const std::string& to);
// Flushes a folder's entries (a rename in it) down to the disk; 0 where the
// system keeps no such thing to flush.
int FlushFolder(const std::string& folder);
int Remove(const std::string& path);
// A second name `link` for the existing file `existing` (a hard link), in
// the same folder; fails where the file system has no such links.
int Link(const std::string& existing, const std::string& link);

// An exclusive lock on an open file, held until the file is closed (or the
// program ends, however it ends): EWOULDBLOCK at once when another open file
// holds it, of this program or another.
int TryLockExclusive(FileHandle handle);

// Ends the program at once, as a kill does: nothing is cleaned up (the tests'
// stand-in for a crash or a power cut between two calls).
[[noreturn]] void EndAtOnce();

// The names in a directory ("" is the current one) in the order it gives
// them, without "." and "..". With `kinds`, each name's kind as the listing
// itself tells it, one for each name: Unknown where it does not say (a
// symbolic link, a file system that keeps no kinds), which Status answers.
enum class EntryKind : std::uint8_t { Unknown, Regular, Directory, Other };
int ListDirectory(const std::string& directory, std::vector<std::string>* names,
                  std::vector<EntryKind>* kinds = nullptr);

}  // namespace vlm::platform::os
