/*
 * Cuts paths at the last slash and passes file names and program arguments through unchanged, as
 * POSIX needs no rewriting of either.
 */
#include "platform/os/os_paths.h"

namespace vlm::platform::os {

const char PathSeparator = '/';

std::size_t FolderPartLength(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? 0 : slash + 1;
}

std::string UsableFileBase(std::string base) { return base; }

std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv, argv + argc}; }

}  // namespace vlm::platform::os
