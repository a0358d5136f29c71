#include "platform/dos/io_error.h"

#include <cerrno>
#include <utility>

namespace vlm::platform {

DosError DosErrorFromErrno(int error_number, bool writing) {
  switch (error_number) {
    case ENOENT:
      return DosError::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return DosError::PathNotFound;
    case EMFILE:
    case ENFILE:
      return DosError::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EEXIST:
      return DosError::AccessDenied;
    default:
      return writing ? DosError::DiskWrite : DosError::DiskRead;
  }
}

IoFailure::IoFailure(DosError code, std::string what_failed, std::string path)
    : std::runtime_error("Runtime error " + std::to_string(static_cast<int>(code)) + ": " + what_failed + " " + path),
      code_(code),
      what_failed_(std::move(what_failed)),
      path_(std::move(path)) {}

std::string IoFailure::Report() const { return what(); }

}  // namespace vlm::platform
