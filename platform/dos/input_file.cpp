#include "platform/dos/input_file.h"

#include <cstring>
#include <limits>

#include "platform/os/os_files.h"

namespace vlm::platform {

namespace {

// Reads to the end, or to one byte past `limit` (which tells a file of
// exactly `limit` bytes from a larger one): 0 or the error number.
int ReadAll(os::FileHandle file, std::size_t limit, std::string& content) {
  char buffer[65536];
  while (content.size() <= limit) {
    const std::size_t room = limit - content.size();
    const std::size_t wanted = room < sizeof buffer ? room + 1 : sizeof buffer;
    std::size_t got = 0;
    if (const int error = os::ReadNext(file, buffer, wanted, &got)) return error;
    if (got == 0) return 0;
    content.append(buffer, got);
  }
  return 0;
}

}  // namespace

int ReadFileToEnd(const std::string& path, std::string& content) {
  content.clear();
  os::FileHandle file = os::NoFile;
  if (const int error = os::OpenForReading(path, &file)) return error;
  const int error = ReadAll(file, std::numeric_limits<std::size_t>::max(), content);
  os::Close(file);
  return error;
}

InputRead ReadInputFile(const std::string& path, std::size_t limit, std::string& content, std::string& error,
                        Pipes pipes) {
  content.clear();
  const bool standard_input = path == "-";
  os::FileStatus status;
  // Told before the file is opened: opening a pipe already waits for a writer.
  if (pipes == Pipes::Refused && !standard_input && os::Status(path, &status) == 0 && !status.is_regular &&
      !status.is_directory) {
    error = "not a regular file";
    return InputRead::Failed;
  }
  os::FileHandle file = os::StandardInput();
  int failure = standard_input ? 0 : os::OpenForReading(path, &file);
  if (failure == 0) {
    failure = ReadAll(file, limit, content);
    if (!standard_input) os::Close(file);
  }
  if (failure != 0) {
    error = std::strerror(failure);
    content.clear();
    return InputRead::Failed;
  }
  if (content.size() > limit) {
    content.clear();
    return InputRead::TooLarge;
  }
  return InputRead::Whole;
}

// The shift rounds down: 5.5 MB gives "5 MB", and anything under 1 MB gives "0 MB".
std::string MegabytesText(std::size_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

}  // namespace vlm::platform
