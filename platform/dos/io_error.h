// The fatal I/O failure: one exception type, thrown by the file services and
// caught in main, which prints "Runtime error N: <what> <path>" and exits with N.
#pragma once

#include <stdexcept>
#include <string>

namespace vlm::platform {

// DOS error numbers, which are also the program's exit codes after a fatal
// I/O failure.
enum class DosError : int {
  FileNotFound = 2,
  PathNotFound = 3,
  TooManyOpenFiles = 4,
  AccessDenied = 5,
  DiskRead = 100,
  DiskWrite = 101,
};

// Maps an errno value onto the DOS error number that stands for it. `writing`
// picks the fallback for errors without a closer match (101, else 100).
DosError DosErrorFromErrno(int error_number, bool writing);

// What the number means, in a few words: "path not found", "access denied".
const char* DosErrorText(DosError code);

// What an IoFailure says failed when the file was put in place but the flush
// of its folder afterwards failed: the new content is there.
inline constexpr const char* FolderFlushFailure = "flushing the folder of";

class IoFailure : public std::runtime_error {
 public:
  // what_failed: a short phrase such as "reading" or "writing"; path: the file;
  // error_number: the system's <cerrno> number where one is known (else 0).
  IoFailure(DosError code, std::string what_failed, std::string path, int error_number = 0);
  DosError code() const { return code_; }
  const std::string& what_failed() const { return what_failed_; }
  const std::string& path() const { return path_; }
  // Why, in the system's words ("No space left on device"); empty when unknown.
  std::string Reason() const;
  // "Runtime error N: <what_failed> <path>", and the note on a line of its own
  // when there is one.
  std::string Report() const;
  // A line that says what to do about it ("The folder ... must be writable ...").
  IoFailure& WithNote(std::string note) {
    note_ = std::move(note);
    return *this;
  }

 private:
  DosError code_;
  std::string note_;
  std::string what_failed_;
  std::string path_;
  int error_number_;
};

}  // namespace vlm::platform
