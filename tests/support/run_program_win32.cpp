// RunProgram on Windows: CreateProcessW with the arguments quoted as the C
// run-time splits them again, standard output and error into files.
#include <windows.h>

#include <stdexcept>

#include "support/test_support.h"

namespace vlm::test {

namespace {

// One argument as CommandLineToArgvW reads it back: quoted when it has blanks
// or quotes, backslashes doubled only before a quote.
std::wstring Quoted(const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, L'\\');
  return quoted + L"\"";
}

HANDLE Inheritable(const std::filesystem::path& path, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  const HANDLE handle = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, disposition,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open " + path.string());
  return handle;
}

}  // namespace

RunResult RunProgram(const std::string& program, const std::vector<std::string>& args, const std::filesystem::path& cwd,
                     const std::string& argv0) {
  TempDir scratch;
  // A Windows program knows its own folder whatever argument 0 says: to run
  // it as if it lay where argument 0 says, a copy lies there.
  std::filesystem::path program_path = std::filesystem::u8path(program);
  if (std::filesystem::path as = std::filesystem::u8path(argv0); as.has_parent_path()) {
    if (as.extension() != ".exe") as += ".exe";
    if (as != program_path && !std::filesystem::exists(as)) std::filesystem::copy_file(program_path, as);
    program_path = as;
  }
  const HANDLE in = Inheritable(L"NUL", GENERIC_READ, OPEN_EXISTING);
  const HANDLE out = Inheritable(scratch / "out", GENERIC_WRITE, CREATE_ALWAYS);
  const HANDLE err = Inheritable(scratch / "err", GENERIC_WRITE, CREATE_ALWAYS);
  std::wstring command = Quoted(argv0.empty() ? program_path.wstring() : std::filesystem::u8path(argv0).wstring());
  for (const auto& arg : args) command += L" " + Quoted(std::filesystem::u8path(arg).wstring());
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in;
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  const BOOL started = CreateProcessW(program_path.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                      cwd.c_str(), &startup, &process);
  CloseHandle(in);
  CloseHandle(out);
  CloseHandle(err);
  if (!started) throw std::runtime_error("cannot start " + program);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  RunResult result;
  // A crash ends a Windows program with an exception code, not a signal.
  result.exit_code = code >= 0xC0000000u ? -1 : static_cast<int>(code);
  result.out = ReadText(scratch / "out");
  result.err = ReadText(scratch / "err");
  return result;
}

}  // namespace vlm::test
