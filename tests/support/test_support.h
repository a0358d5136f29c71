// Helpers shared by the test programs: scratch directories, running the built
// programs, and whole-file access.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vlm::test {

// A fresh directory below the system's temporary directory, removed with
// everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// The Windows build runs its tests under wine (or on Windows); a few are by
// nature Unix-only (permission bits, pseudo-terminals) and skip there.
#ifdef _WIN32
inline constexpr bool OnWindows = true;
#else
inline constexpr bool OnWindows = false;
#endif
#define VELMARIN_UNIX_ONLY(why) \
  if (::vlm::test::OnWindows) GTEST_SKIP() << "Unix only: " << why

// `path` with its '/' written as the system writes folders ('\' on
// Windows), for messages that show a path the program built.
std::string NativePath(std::string path);
// A path the program was given as bytes (UTF-8, or anything an old season
// file holds), as the program's file layer turns it into a name.
std::filesystem::path FsPath(const std::string& bytes);
// Sets an environment variable of this process, or removes it (null).
void SetEnvironment(const char* name, const char* value);

// Sets an environment variable for the test's programs and puts the old value
// back afterwards.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    SetEnvironment(name, value ? value->c_str() : nullptr);
  }
  ~ScopedVariable() { SetEnvironment(name_, old_ ? old_->c_str() : nullptr); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The file name of a built program ("velmarin.exe" on Windows).
std::string ExecutableName(const std::string& name);

struct RunResult {
  int exit_code = -1;  // -1 when the program died of a signal
  std::string out;     // standard output
  std::string err;     // standard error
};

// Runs program with the arguments (argv[0] is `argv0`, or the program path
// when empty; on Windows a program started from a folder named by `argv0`
// is a copy of it there) in the directory `cwd`, standard input from /dev/null.
RunResult RunProgram(const std::string& program, const std::vector<std::string>& args, const std::filesystem::path& cwd,
                     const std::string& argv0 = "");

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
std::string ReadText(const std::filesystem::path& path);

// The names in a folder, sorted, so that a test sees exactly which files a
// run left there (a temporary file left behind, a second file beside one).
std::vector<std::string> SortedEntries(const std::filesystem::path& folder);
// The permission bits 07777 of what `path` leads to; 0 when it is missing.
std::uint32_t PermissionBits(const std::filesystem::path& path);

}  // namespace vlm::test
