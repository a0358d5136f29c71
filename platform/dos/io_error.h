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

class IoFailure : public std::runtime_error {
 public:
  // what_failed: a short phrase such as "reading" or "writing"; path: the file.
  IoFailure(DosError code, std::string what_failed, std::string path);
  DosError code() const { return code_; }
  const std::string& what_failed() const { return what_failed_; }
  const std::string& path() const { return path_; }
  // "Runtime error N: <what_failed> <path>"
  std::string Report() const;

 private:
  DosError code_;
  std::string what_failed_;
  std::string path_;
};

}  // namespace vlm::platform
