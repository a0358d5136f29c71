#include "app/command_errors.h"

#include "platform/dos/console.h"

namespace vlm {

std::string Argument(const std::vector<std::string>& args, std::size_t index) {
  return index < args.size() ? args[index] : std::string();
}

int ReportError(const std::string& text) {
  platform::ConsoleWriteLine("Error: " + text);
  platform::WaitForAnyKey();
  return 1;
}

}  // namespace vlm
