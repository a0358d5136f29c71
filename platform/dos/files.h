// The file services the program stands on, in the DOS manner:
// - the existence test of a file that is to be written opens it for reading
//   and writing, so a file that cannot be written (no write permission bit,
//   even for root) counts as missing there; a file that is only read is
//   opened for reading, and may be read-only;
// - every failure after a file was found is fatal (IoFailure), except where a
//   caller asks for an error status instead;
// - files are never rewritten in place: a whole new content goes to a
//   temporary file in the same directory, is flushed and renamed over the old
//   one, keeping its permission bits, so a failure never leaves a half-written
//   file behind;
// - names are found as file_names.h says: ignoring case where the name as
//   given does not exist, and a replacement is written where links lead;
//   messages keep the name as the caller gave it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/dos/io_error.h"

namespace vlm::platform {

// Whether the file can be opened for reading and writing. Never throws.
bool CanOpenReadWrite(const std::string& path);
// The same, where a failure that does not say the file is missing or
// read-only (a disk error, too many open files) is fatal instead (IoFailure
// "opening"), so that it is never reported as a missing file.
bool OpensForReadWrite(const std::string& path);
// Whether the file is a regular file that can be opened for reading (a
// read-only one too). Never throws.
bool CanOpenForReading(const std::string& path);
// Whether the file is there but marked read-only (no write permission bit).
bool IsReadOnlyFile(const std::string& path);
// The same as CanOpenForReading, where a failure that does not say the file
// is missing (a disk error, too many open files) is fatal (IoFailure "opening").
bool OpensForReading(const std::string& path);

// Size in bytes of an existing file, opened for reading (fatal on failure).
std::int64_t FileSizeOf(const std::string& path);

// The whole content of an existing file, opened for reading (fatal on failure).
std::vector<std::uint8_t> ReadWholeFile(const std::string& path);

// An existing file opened once, for reading (a read-only one too): its size
// and up to `count` bytes from its start. Nothing when it cannot be opened
// (where CanOpenForReading says false); fatal on a failure after that.
struct FileStart {
  std::int64_t size = 0;
  std::vector<std::uint8_t> bytes;
};
std::optional<FileStart> ReadFileStart(const std::string& path, std::size_t count);

// Up to `count` bytes from `offset` of an existing file; fewer at its end (fatal on failure).
std::vector<std::uint8_t> ReadFileRange(const std::string& path, std::int64_t offset, std::size_t count);

// Removes a file (fatal on failure; a file that is not there is no failure).
void RemoveFile(const std::string& path);
// Renames `from` to `to` in one step, replacing `to` (fatal on failure).
void MoveFile(const std::string& from, const std::string& to);

// Directory search: the regular files of `directory` whose names end in
// `extension` (compared without regard to case, as DOS does), in the order the
// directory gives them. Hidden files (names starting with '.') are left out.
// A missing directory gives an empty list.
std::vector<std::string> ListFiles(const std::string& directory, const std::string& extension);

// The folders in `directory` (links to folders too), in the order it gives
// them, hidden ones (names starting with '.') left out; none for a missing
// directory.
std::vector<std::string> ListFolders(const std::string& directory);

// Fault injection for tests: make the n-th (1-based, counted from this call)
// operation of the given kind fail with errno `error_number`.
// SetPermissions and FlushFolder come at the commit, before and after the rename.
// SystemCopy is the system's copy in CopyFrom: its failure is the system
// saying it cannot copy between the two files, after which the copy goes on
// through the buffer (a failed write of that copy is a Write). Link is the
// second name a paired commit gives the old file (refused as on FAT), Lock
// the lock on a game's state, Remove a removal. A Write given ShortWrite as its error number
// writes half of its bytes, then fails as a full disk does.
enum class FileOp { Open, Write, Flush, Rename, SetPermissions, FlushFolder, SystemCopy, Link, Lock, Remove };
inline constexpr std::size_t FileOpCount = 10;
inline constexpr int ShortWrite = -1;
void InjectFault(FileOp op, int nth, int error_number);
// Whether a fault injected for `op` is still to come (its operation was not made that often).
bool FaultStillArmed(FileOp op);
// Ends the program at once (as a kill) before the n-th operation of any kind.
void InjectEnd(int nth);
// How many operations of any kind came since the last ClearFaults.
int OperationsSoFar();
void ClearFaults();

// Every byte of an existing file, handed to `piece` in pieces of a fixed
// size, from one opening (fatal on failure).
void ReadInPieces(const std::string& path, const std::function<void(std::span<const std::uint8_t>)>& piece);

}  // namespace vlm::platform
