// Path rules and the program's arguments on Windows.
#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "platform/os/os_paths.h"
#include "platform/os/win32/wide.h"

namespace vlm::platform::os {

const char PathSeparator = '\\';

// Counts the final separator in: "C:\a\b.txt" gives 5, "b.txt" gives 0.
std::size_t FolderPartLength(const std::string& path) {
  const std::size_t separator = path.find_last_of("\\/");
  if (separator != std::string::npos) return separator + 1;
  // "C:name" is name in the current folder of drive C.
  const bool drive = path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
  return drive ? 2 : 0;
}

namespace {

bool IsDeviceName(const std::string& base) {
  static constexpr std::array<std::string_view, 4> Plain = {"CON", "PRN", "AUX", "NUL"};
  // Without a dot, find gives npos and substr takes the whole name.
  std::string stem = base.substr(0, base.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  // Device names hold in either case, so "nul.txt" has to match as well.
  std::transform(stem.begin(), stem.end(), stem.begin(),
                 [](char c) { return std::toupper(static_cast<unsigned char>(c)); });
  if (std::find(Plain.begin(), Plain.end(), stem) != Plain.end()) return true;
  return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) && stem[3] >= '1' && stem[3] <= '9';
}

}  // namespace

// Slashes and colons are not replaced. A device name gets its underscore before the first dot, so
// "LPT1.x" becomes "LPT1_.x"; without a dot, min turns npos into the end of the name and "CON"
// becomes "CON_".
std::string UsableFileBase(std::string base) {
  for (char& c : base) {
    // As a signed char, the bytes of a UTF-8 letter would be negative and pass for control
    // characters.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || std::string_view("<>\"|?*").find(c) != std::string_view::npos) c = '_';
  }
  // The device is the name before any extension: "LPT1.x" is LPT1 too.
  if (IsDeviceName(base)) base.insert(std::min(base.find('.'), base.size()), "_");
  return base;
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  std::vector<std::string> args;
  int count = 0;
  // The wide command line keeps characters that argv, in the process's code page, may have lost;
  // argv serves only when the split fails.
  if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
    for (int k = 0; k < count; ++k) args.push_back(Narrow(wide[k]));
    // The array and its strings are one block, freed by a single call once all are copied.
    LocalFree(wide);
  } else {
    args.assign(argv, argv + argc);
  }
  // Argument 0 becomes the full path, whatever was typed; a place is made for it if the list is
  // empty.
  if (std::string program = ModuleFileName(); !program.empty()) {
    if (args.empty()) args.emplace_back();
    args[0] = std::move(program);
  }
  return args;
}

}  // namespace vlm::platform::os
