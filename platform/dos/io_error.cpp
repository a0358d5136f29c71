/*
 * Turns errno values into DOS error numbers and short texts, and builds the exception that carries
 * a failure to whoever reports it. The base message is fixed at construction, while the reason and
 * the note are joined on request, so a note added later still shows in the report.
 */
#include "platform/dos/io_error.h"

#include <cerrno>
#include <cstring>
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
      // ENOSPC and EIO, for example, end here: 101 when writing, 100 when reading.
      return writing ? DosError::DiskWrite : DosError::DiskRead;
  }
}

const char* DosErrorText(DosError code) {
  switch (code) {
    case DosError::FileNotFound:
      return "file not found";
    case DosError::PathNotFound:
      return "path not found";
    case DosError::TooManyOpenFiles:
      return "too many open files";
    case DosError::AccessDenied:
      return "access denied";
    case DosError::DiskRead:
      return "disk read error";
    case DosError::DiskWrite:
      break;
  }
  return "disk write error";
}

// The base class is initialised first, so the message is built from both strings before the
// members move them away.
IoFailure::IoFailure(DosError code, std::string what_failed, std::string path, int error_number)
    : std::runtime_error("Runtime error " + std::to_string(static_cast<int>(code)) + ": " + what_failed + " " + path),
      code_(code),
      what_failed_(std::move(what_failed)),
      path_(std::move(path)),
      error_number_(error_number) {}

std::string IoFailure::Reason() const { return error_number_ == 0 ? std::string() : std::strerror(error_number_); }

std::string IoFailure::Report() const { return note_.empty() ? std::string(what()) : what() + ("\n" + note_); }

}  // namespace vlm::platform
