// Files are never rewritten in place: a whole new content goes to a
// temporary file in the same directory, is flushed and renamed over the old
// one, keeping its permission bits, so a failure never leaves a half-written
// file behind.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/dos/io_error.h"

namespace vlm::platform {

// A new content for `path`, written to a temporary file beside it and put in
// place by Commit. The destructor removes the temporary file if Commit did not run.
class ReplacementFile {
 public:
  // Creates the temporary file. Returns nothing (and sets *error) when the
  // file cannot be created there, for example in a missing directory; when
  // the folder itself refused it, *unwritable_folder names that folder;
  // *error_number, where given, gets the system's <cerrno> number of it.
  static std::optional<ReplacementFile> Create(const std::string& path, DosError* error = nullptr,
                                               std::string* unwritable_folder = nullptr, int* error_number = nullptr);
  // The same, fatal when the file cannot be created ("creating PATH"), with
  // a note naming the folder that must be writable when that was the cause.
  static ReplacementFile CreateOrFail(const std::string& path);
  // The line that says why a folder that refused the new file must take it.
  static std::string UnwritableFolderNote(const std::string& folder);

  ReplacementFile(ReplacementFile&& other) noexcept;
  ReplacementFile& operator=(ReplacementFile&&) = delete;
  ~ReplacementFile();

  void Write(std::span<const std::uint8_t> bytes);  // fatal on failure
  // Appends the bytes of the existing file `source` from `offset` to its end
  // (nothing when it is shorter): copied by the system where it can
  // (os::CopyRange), else through a buffer of fixed size; fatal on failure.
  void CopyFrom(const std::string& source, std::int64_t offset);
  // Gives the file the old one's owner (where allowed) and permission bits,
  // flushes it, renames it over the old one and flushes the folder; fatal on failure.
  void Commit();
  // Commit in two halves: Prepare does all but the rename (the file is whole
  // and on the disk), PutInPlace renames it and flushes the folder.
  void Prepare();
  void PutInPlace();

  // The file the replacement writes (found ignoring case, links followed).
  const std::string& TargetPath() const { return target_path_; }
  // The new content's file until it is put in place.
  const std::string& TemporaryPath() const { return temp_path_; }

  // Both files put in place, or neither: both are prepared first, and should
  // the second rename fail, the first file's old content is put back (kept
  // meanwhile under a second name where the file system allows). Fatal on
  // failure. `before_renames`, where given, runs once both are prepared, with
  // that second name (empty where the file system gave none): should it
  // throw, nothing is put in place. With `kept_old` the second name outlives
  // the renames, for the caller to remove (*kept_old, empty when none).
  using BeforeRenames = std::function<void(const std::string& first_old)>;
  friend void CommitBoth(ReplacementFile& first, ReplacementFile& second, const BeforeRenames& before_renames,
                         std::string* kept_old);

 private:
  struct Keep {  // what the new file takes over from the old one
    std::uint32_t permissions = 0;
    bool owner_known = false;
    std::uint32_t owner = 0, group = 0;
  };
  ReplacementFile(std::string path, std::string target_path, std::string temp_path, std::intptr_t handle, Keep keep);
  std::string path_;         // as the caller named it, for messages
  std::string target_path_;  // the file replaced: found ignoring case, links followed
  std::string temp_path_;
  std::intptr_t handle_ = -1;  // an os::FileHandle
  Keep keep_;
  bool target_existed_ = false;
};

// A second name (a hard link) beside the existing file `path`, which keeps
// its present content when `path` is replaced; empty where the file system
// gives none (FAT). The caller removes it; a Ctrl-C does not.
std::string KeepUnderSecondName(const std::string& path);

void CommitBoth(ReplacementFile& first, ReplacementFile& second,
                const ReplacementFile::BeforeRenames& before_renames = {}, std::string* kept_old = nullptr);

// Replaces `path` with `bytes` through a ReplacementFile; fatal on any failure,
// including failure to create it.
void ReplaceWholeFile(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace vlm::platform
