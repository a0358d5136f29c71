/*
 * Opens, writes and closes in turn, returning the first error; a failed open returns before the
 * removal, so a refused existing file stays.
 */
#include "platform/dos/output_file.h"

namespace vlm::platform {

int WriteOutputFile(const std::string& path, std::span<const std::uint8_t> bytes, os::Existing existing) {
  os::FileHandle file = os::NoFile;
  if (const int error = os::OpenForWriting(path, existing, &file)) return error;
  int error = os::WriteAll(file, bytes.data(), bytes.size());
  if (const int closed = os::Close(file); error == 0) error = closed;
  if (error != 0) os::Remove(path);
  return error;
}

}  // namespace vlm::platform
