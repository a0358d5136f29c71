#include "platform/dos/replacement_file.h"

#include <cerrno>
#include <utility>
#include <vector>

#include "platform/dos/file_names.h"
#include "platform/dos/file_support.h"
#include "platform/dos/files.h"
#include "platform/os/os_files.h"
#include "platform/os/os_places.h"

namespace vlm::platform {

namespace {

// The answers of a file system that holds no permission bits of its own (or
// lets nobody change them), as against a failure of the disk.
bool RefusesModeChanges(int error_number) {
  // ENOTSUP and EOPNOTSUPP are one number on some systems, two on others.
  for (const int refusal : {ENOSYS, EPERM, ENOTSUP, EOPNOTSUPP})
    if (error_number == refusal) return true;
  return false;
}

// The rename lives in the folder's entries: flushed too, so that a power
// loss cannot bring the old file back. The new content is in place once the
// rename is done; a failed flush of the folder is still a failed write of
// `path`, as it may not have reached the disk.
void FlushFolderOrFail(const std::string& folder, const std::string& path) {
  int error = FaultHits(FileOp::FlushFolder);
  if (!error) error = os::FlushFolder(folder);
  if (!error) return;
  IoFailure failure(ErrorFor(error, path, true), FolderFlushFailure, path, error);
  failure.WithNote("The file was written but may not survive a power cut.");
  throw failure;
}

}  // namespace

std::optional<ReplacementFile> ReplacementFile::Create(const std::string& path, DosError* error,
                                                       std::string* unwritable_folder, int* error_number) {
  auto refuse = [&](int failed, const std::string& on) -> std::optional<ReplacementFile> {
    if (error) *error = ErrorFor(failed, on, true);
    if (error_number) *error_number = failed;
    return std::nullopt;
  };
  std::string target;
  if (const int failed = ReplacementTarget(path, &target)) return refuse(failed, path);
  // Creating over a read-only file or a directory is refused, as DOS does.
  os::FileStatus status;
  Keep keep;
  if (os::Status(target, &status) == 0) {
    if (status.is_directory || (status.permissions & os::AnyWriteBit) == 0) return refuse(EACCES, path);
    keep = Keep{status.permissions, true, status.owner, status.group};
  } else {
    keep.permissions = os::NewFilePermissions();
  }
  // The temporary file lies beside the file it replaces, on the same disk.
  const std::string folder = FolderPrefixOf(target);
  const std::string base = target.substr(folder.size());
  os::FileHandle handle = os::NoFile;
  std::string temp;
  int failed = FaultHits(FileOp::Open);
  if (!failed) failed = os::CreateUniqueFile(folder + "." + base + ".", &handle, &temp);
  if (failed) {
    if (unwritable_folder && (failed == EACCES || failed == EPERM || failed == EROFS))
      *unwritable_folder = folder.empty() ? "." : folder;
    return refuse(failed, target);
  }
  ReplacementFile file(path, target, temp, handle, keep);
  file.target_existed_ = keep.owner_known;
  return file;
}

ReplacementFile ReplacementFile::CreateOrFail(const std::string& path) {
  DosError error = DosError::DiskWrite;
  std::string folder;
  int error_number = 0;
  auto file = Create(path, &error, &folder, &error_number);
  if (file) return std::move(*file);
  IoFailure failure(error, "creating", path, error_number);
  if (!folder.empty()) failure.WithNote(UnwritableFolderNote(folder));
  throw failure;
}

std::string ReplacementFile::UnwritableFolderNote(const std::string& folder) {
  // The new file is written beside the old one, so its folder must take new files.
  const std::string real = os::RealPath(folder);
  return "The folder " + (real.empty() ? folder : real) +
         " must be writable: the new file is written there first, then renamed over the old one.";
}

ReplacementFile::ReplacementFile(std::string path, std::string target_path, std::string temp_path, std::intptr_t handle,
                                 Keep keep)
    : path_(std::move(path)),
      target_path_(std::move(target_path)),
      temp_path_(std::move(temp_path)),
      handle_(handle),
      keep_(keep) {}

ReplacementFile::ReplacementFile(ReplacementFile&& other) noexcept
    : path_(std::move(other.path_)),
      target_path_(std::move(other.target_path_)),
      temp_path_(std::move(other.temp_path_)),
      handle_(std::exchange(other.handle_, os::NoFile)),
      keep_(other.keep_),
      target_existed_(other.target_existed_) {
  other.temp_path_.clear();
}

ReplacementFile::~ReplacementFile() {
  if (handle_ != os::NoFile) os::Close(handle_);
  if (!temp_path_.empty()) {
    os::Remove(temp_path_);
    os::ReleaseUniqueFile(temp_path_);
  }
}

namespace {

// A write of all the bytes, or of half of them where a short write is injected.
int WriteOrFail(os::FileHandle handle, const std::uint8_t* bytes, std::size_t count) {
  const int injected = FaultHits(FileOp::Write);
  if (injected == ShortWrite) {
    os::WriteAll(handle, bytes, count / 2);
    return ENOSPC;
  }
  return injected ? injected : os::WriteAll(handle, bytes, count);
}

}  // namespace

void ReplacementFile::Write(std::span<const std::uint8_t> bytes) {
  if (const int error = WriteOrFail(handle_, bytes.data(), bytes.size())) Fail(error, "writing", path_, true);
}

namespace {

// The system's way of saying it cannot copy between two files (another file
// system, no such call, a file system or kernel that does not offer it).
bool SystemCannotCopy(int error) {
  return error == EXDEV || error == ENOSYS || error == EINVAL || error == EOPNOTSUPP || error == ENOTSUP;
}

}  // namespace

void ReplacementFile::CopyFrom(const std::string& source, std::int64_t offset) {
  const os::FileHandle from = OpenOrFail(source);
  auto fail_writing = [&](int error) {
    os::Close(from);
    Fail(error, "writing", path_, true);
  };
  // The kernel copies the bytes itself (or shares the blocks); where it
  // cannot, from the first byte it did not copy, through the buffer.
  for (;;) {
    constexpr std::size_t PieceBytes = std::size_t{1} << 30;
    std::size_t got = 0;
    int error = FaultHits(FileOp::SystemCopy);
    if (!error) error = FaultHits(FileOp::Write);
    if (error == ShortWrite) error = ENOSPC;
    if (!error) error = os::CopyRange(from, offset, handle_, PieceBytes, &got);
    if (SystemCannotCopy(error)) break;
    if (error) fail_writing(error);
    if (got == 0) return CloseOrFail(from, source);
    offset += static_cast<std::int64_t>(got);
  }
  constexpr std::size_t BufferBytes = 1 << 16;
  std::vector<std::uint8_t> buffer(BufferBytes);
  for (;;) {
    std::size_t got = 0;
    if (const int error = os::ReadAt(from, buffer.data(), buffer.size(), offset, &got)) {
      CloseAndFail(from, error, source);
    }
    if (got == 0) break;
    if (const int error = WriteOrFail(handle_, buffer.data(), got)) fail_writing(error);
    offset += static_cast<std::int64_t>(got);
  }
  CloseOrFail(from, source);
}

void ReplacementFile::Commit() {
  Prepare();
  PutInPlace();
}

void ReplacementFile::Prepare() {
  if (handle_ == os::NoFile) return;  // prepared already
  // The owner first: a change of owner may clear the set-id bits.
  if (keep_.owner_known) {
    os::FileStatus owner;
    owner.owner = keep_.owner;
    owner.group = keep_.group;
    os::SetOwnerLike(handle_, owner);
  }
  // A file that would lose its permission bits is not put in place. Where the
  // system refuses to set them but the file has them anyway (some file systems
  // hold one mode for all files), nothing is lost. A file that did not exist
  // has no bits to lose: where the file system keeps no bits of its own (FAT
  // has no change of mode at all), it takes the mode that file system gives.
  const int injected = FaultHits(FileOp::SetPermissions);
  int error = injected ? injected : os::SetPermissions(handle_, keep_.permissions);
  if (error && !target_existed_ && RefusesModeChanges(error)) error = 0;
  if (error && !injected) {
    os::FileStatus now;
    if (os::Status(temp_path_, &now) == 0 && now.permissions == keep_.permissions) error = 0;
  }
  if (error) Fail(error, "writing", path_, true);
  error = FaultHits(FileOp::Flush);
  if (!error) error = os::Flush(handle_);
  if (error) Fail(error, "writing", path_, true);
  if (const int closing = os::Close(std::exchange(handle_, os::NoFile))) Fail(closing, "closing", path_, true);
}

void ReplacementFile::PutInPlace() {
  int error = FaultHits(FileOp::Rename);
  if (!error) error = os::Rename(temp_path_, target_path_);
  if (error) Fail(error, "renaming", path_, true);
  os::ReleaseUniqueFile(temp_path_);
  temp_path_.clear();
  FlushFolderOrFail(FolderPrefixOf(target_path_), path_);
}

namespace {

// A hard link beside `path` under a unique name, removed by a Ctrl-C until
// released; empty where the file system refuses it.
std::string SecondName(const std::string& path) {
  std::string name;
  os::FileHandle handle = os::NoFile;
  const std::string folder = FolderPrefixOf(path);
  if (os::CreateUniqueFile(folder + "." + path.substr(folder.size()) + ".", &handle, &name) != 0) return {};
  os::Close(handle);
  os::Remove(name);
  int error = FaultHits(FileOp::Link);
  if (!error) error = os::Link(path, name);
  if (error == 0) return name;
  os::ReleaseUniqueFile(name);
  return {};
}

}  // namespace

std::string KeepUnderSecondName(const std::string& path) {
  std::string name = SecondName(path);
  if (!name.empty()) os::ReleaseUniqueFile(name);
  return name;
}

void CommitBoth(ReplacementFile& first, ReplacementFile& second, const ReplacementFile::BeforeRenames& before_renames,
                std::string* kept_old) {
  first.Prepare();
  second.Prepare();
  // The first file's old content under a second name, for as long as the
  // second rename may still fail.
  std::string kept;
  if (first.target_existed_) {
    kept = SecondName(first.target_path_);
    // A second name the caller keeps must outlive a Ctrl-C too: a journal of
    // the caller's may name it.
    if (kept_old && !kept.empty()) os::ReleaseUniqueFile(kept);
  }
  auto drop_kept = [&] {
    if (kept.empty()) return;
    os::Remove(kept);
    os::ReleaseUniqueFile(kept);
  };
  if (before_renames) {
    try {
      before_renames(kept);
    } catch (...) {
      drop_kept();
      throw;
    }
  }
  int error = FaultHits(FileOp::Rename);
  if (!error) error = os::Rename(first.temp_path_, first.target_path_);
  if (error) {
    drop_kept();
    Fail(error, "renaming", first.path_, true);
  }
  os::ReleaseUniqueFile(first.temp_path_);
  first.temp_path_.clear();
  error = FaultHits(FileOp::Rename);
  if (!error) error = os::Rename(second.temp_path_, second.target_path_);
  if (error) {
    // The first file back as it was.
    if (!kept.empty() && os::Rename(kept, first.target_path_) == 0) {
      os::ReleaseUniqueFile(kept);
      kept.clear();
    }
    if (kept_old) {
      *kept_old = kept;  // still the old content where it could not be put back
    } else {
      drop_kept();
    }
    Fail(error, "renaming", second.path_, true);
  }
  os::ReleaseUniqueFile(second.temp_path_);
  second.temp_path_.clear();
  if (kept_old) {
    *kept_old = kept;
  } else {
    drop_kept();
  }
  // One flush of a folder that holds both renames.
  const std::string first_folder = FolderPrefixOf(first.target_path_);
  const std::string second_folder = FolderPrefixOf(second.target_path_);
  FlushFolderOrFail(first_folder, first.path_);
  if (second_folder != first_folder) FlushFolderOrFail(second_folder, second.path_);
}

void ReplaceWholeFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  ReplacementFile file = ReplacementFile::CreateOrFail(path);
  file.Write(bytes);
  file.Commit();
}

}  // namespace vlm::platform
