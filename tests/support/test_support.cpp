#include "support/test_support.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#ifdef _WIN32
#include "platform/os/win32/wide.h"
#endif

namespace vlm::test {

TempDir::TempDir() {
  // Seeded once per process and shared by all TempDir objects, so each draw continues the
  // sequence. A name already taken costs one of the 100 attempts; other errors throw at once.
  static std::mt19937_64 random{std::random_device{}()};
  const auto base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto candidate = base / ("velmarind-test-" + std::to_string(random()));
    // Made here and nowhere else: create_directory is false for one that was there.
    if (std::filesystem::create_directory(candidate)) {
      std::filesystem::permissions(candidate, std::filesystem::perms::owner_all);
      path_ = std::move(candidate);
      return;
    }
  }
  throw std::runtime_error("no new temporary directory");
}

TempDir::~TempDir() {
  // A destructor must not throw, so each file system call here gets an error code, and what cannot
  // be removed stays behind silently.
  std::error_code ignored;
  // Restore write bits first so that read-only fixtures can be removed.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    // A folder is visited before its contents, so it becomes readable before the iterator steps
    // into it.
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
  }
  std::filesystem::remove_all(path_, ignored);
}

std::string NativePath(std::string path) {
  if (OnWindows) std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

std::filesystem::path FsPath(const std::string& bytes) {
#ifdef _WIN32
  return platform::os::Widen(bytes);
#else
  // POSIX names are plain bytes, so text that is not valid UTF-8 still names its file.
  return bytes;
#endif
}

void SetEnvironment(const char* name, const char* value) {
#ifdef _WIN32
  // On Windows an empty value removes the variable, so null and "" act alike; on POSIX "" leaves
  // it set but empty.
  _putenv_s(name, value != nullptr ? value : "");
#else
  if (value != nullptr) {
    setenv(name, value, 1);
  } else {
    unsetenv(name);
  }
#endif
}

namespace {

// Every writer into a game takes the lock of the game's state folder in the
// per-user data folder: for the test programs (and the programs they start)
// that folder lies in a scratch folder of their own, never in the user's
// (on Windows, where tests run in wine's own profile, it stays as it is).
struct ScratchUserData {
  ScratchUserData() {
    if (!OnWindows) SetEnvironment("XDG_DATA_HOME", folder.path().string().c_str());
  }
  TempDir folder;
};
const ScratchUserData scratch_user_data;

}  // namespace

std::string ExecutableName(const std::string& name) { return OnWindows ? name + ".exe" : name; }

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  // Stream buffer iterators take the bytes raw; formatted reading would skip white space.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string ReadText(const std::filesystem::path& path) {
  auto bytes = ReadBytes(path);
  return {bytes.begin(), bytes.end()};
}

std::vector<std::string> SortedEntries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // Directory iteration has no defined order, so only sorting makes the result comparable.
  std::sort(names.begin(), names.end());
  return names;
}

std::uint32_t PermissionBits(const std::filesystem::path& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error || !std::filesystem::exists(status)) return 0;
  // Keeps the set-id and sticky bits beside the nine access bits: a plain 0644 file gives octal
  // 0644, decimal 420.
  return static_cast<std::uint32_t>(status.permissions()) & 07777;
}

}  // namespace vlm::test
