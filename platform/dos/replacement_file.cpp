#include "platform/dos/replacement_file.h"

#include <cerrno>
#include <utility>
#include <vector>

#include "platform/dos/file_names.h"
#include "platform/dos/file_support.h"
#include "platform/dos/files.h"
#include "platform/os/os_files.h"

namespace vlm::platform {

std::optional<ReplacementFile> ReplacementFile::Create(const std::string& path, DosError* error) {
  auto refuse = [&](int error_number, const std::string& on) -> std::optional<ReplacementFile> {
    if (error) *error = ErrorFor(error_number, on, true);
    return std::nullopt;
  };
  if (const int injected = FaultHits(FileOp::Open)) return refuse(injected, path);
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
  if (const int failed = os::CreateUniqueFile(folder + "." + base + ".", &handle, &temp)) return refuse(failed, target);
  return ReplacementFile(path, target, temp, handle, keep);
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
      keep_(other.keep_) {
  other.temp_path_.clear();
}

ReplacementFile::~ReplacementFile() {
  if (handle_ != os::NoFile) os::Close(handle_);
  if (!temp_path_.empty()) {
    os::Remove(temp_path_);
    os::ReleaseUniqueFile(temp_path_);
  }
}

void ReplacementFile::Write(std::span<const std::uint8_t> bytes) {
  int error = FaultHits(FileOp::Write);
  if (!error) error = os::WriteAll(handle_, bytes.data(), bytes.size());
  if (error) Fail(error, "writing", path_, true);
}

void ReplacementFile::CopyFrom(const std::string& source, std::int64_t offset) {
  constexpr std::size_t BufferBytes = 1 << 16;
  std::vector<std::uint8_t> buffer(BufferBytes);
  const os::FileHandle from = OpenOrFail(source);
  for (;;) {
    std::size_t got = 0;
    if (const int error = os::ReadAt(from, buffer.data(), buffer.size(), offset, &got)) {
      CloseAndFail(from, error, source);
    }
    if (got == 0) break;
    int error = FaultHits(FileOp::Write);
    if (!error) error = os::WriteAll(handle_, buffer.data(), got);
    if (error) {
      os::Close(from);
      Fail(error, "writing", path_, true);
    }
    offset += static_cast<std::int64_t>(got);
  }
  CloseOrFail(from, source);
}

void ReplacementFile::Commit() {
  // The owner first: a change of owner may clear the set-id bits.
  if (keep_.owner_known) {
    os::FileStatus owner;
    owner.owner = keep_.owner;
    owner.group = keep_.group;
    os::SetOwnerLike(handle_, owner);
  }
  // A file that would lose its permission bits is not put in place. Where the
  // system refuses to set them but the file has them anyway (some file systems
  // hold one mode for all files), nothing is lost.
  const int injected = FaultHits(FileOp::SetPermissions);
  int error = injected ? injected : os::SetPermissions(handle_, keep_.permissions);
  if (error && !injected) {
    os::FileStatus now;
    if (os::Status(temp_path_, &now) == 0 && now.permissions == keep_.permissions) error = 0;
  }
  if (error) Fail(error, "writing", path_, true);
  error = FaultHits(FileOp::Flush);
  if (!error) error = os::Flush(handle_);
  if (error) Fail(error, "writing", path_, true);
  if (const int closing = os::Close(std::exchange(handle_, os::NoFile))) Fail(closing, "closing", path_, true);
  error = FaultHits(FileOp::Rename);
  if (!error) error = os::Rename(temp_path_, target_path_);
  if (error) Fail(error, "renaming", path_, true);
  os::ReleaseUniqueFile(temp_path_);
  temp_path_.clear();
  // The rename lives in the folder's entries: flushed too, so that a power
  // loss cannot bring the old file back.
  error = FaultHits(FileOp::FlushFolder);
  if (!error) error = os::FlushFolder(FolderPrefixOf(target_path_));
  if (error) Fail(error, "writing", path_, true);
}

void ReplaceWholeFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  DosError error = DosError::DiskWrite;
  auto file = ReplacementFile::Create(path, &error);
  if (!file) throw IoFailure(error, "creating", path);
  file->Write(bytes);
  file->Commit();
}

}  // namespace vlm::platform
