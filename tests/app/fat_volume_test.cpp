// Every writer on a FAT file system (mounted in user space by the test's own
// fixture), for a new file and for one that is there: FAT keeps no permission
// bits and refuses every change of mode, which must not stop a new file from
// being made nor an old one from being replaced. Each run must leave exactly
// the files the same run leaves on an ordinary disk.
#include "support/fat_volume.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "support/game_fixture.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::vector<std::uint8_t>>;

Files Snapshot(const fs::path& folder) {
  Files files;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) files[fs::relative(e.path(), folder).generic_string()] = test::ReadBytes(e.path());
  return files;
}

// The names of the files that are on one side only or differ, one a line.
std::string Differences(const Files& a, const Files& b) {
  std::string names;
  for (const auto& [name, bytes] : a)
    if (!b.contains(name) || b.at(name) != bytes) names += name + "\n";
  for (const auto& [name, bytes] : b)
    if (!a.contains(name)) names += name + " (missing)\n";
  return names;
}

std::string WithoutFolder(std::string text, const fs::path& folder) {
  const std::string prefix = folder.string() + "/";
  for (std::size_t at; (at = text.find(prefix)) != std::string::npos;) text.erase(at, prefix.size());
  return text;
}

// Byte for byte: FAT takes no permission bits, which a copy of the library's would set.
void CopyFiles(const fs::path& from, const fs::path& to) {
  for (const auto& [name, bytes] : Snapshot(from)) {
    fs::create_directories((to / name).parent_path());
    test::WriteBytes(to / name, bytes);
  }
}

// A writer, run once to make its file and once more to replace it.
struct Writer {
  const char* what;
  std::vector<std::string> args;  // for velmarin; for velmarin-replay when `script` is set
  const char* script = nullptr;   // first run (a new file)
  const char* again = nullptr;    // second run (the file exists)
};

// The editor: Save, the name field, a name, Enter, OK (and OK to the question
// whether to overwrite it the second time).
const Writer kWriters[] = {
    {"/c to a new season", {"/c", "fresh", "game", "names.dat"}},
    {"/e", {"/e", "s", "1"}},
    {"--export", {"--export", "s", "out.toml"}},
    {"--import", {"--import", "in.toml", "fresh"}},
    {"--sheet", {"--sheet", "s", "sheet.png"}},
    {"/m", {"/m", "s", "game", "names.dat"}},
    {"/n to a new names file", {"/n", "s", "new-names.dat"}},
    {"the editor's Save",
     {},
     "wait 100\nclick 262 70\nclick 282 22\ntype mine\nkey Enter\nwait 100\nclick 282 37\n",
     "wait 100\nclick 262 70\nclick 282 22\ntype mine\nkey Enter\nwait 100\nclick 282 37\nwait 100\nclick 282 37\n"},
};

test::RunResult RunWriter(const Writer& w, const fs::path& folder, const fs::path& scripts, bool second) {
  const std::string argv0 = (folder / "velmarin").string();
  if (!w.script) return test::RunProgram(VELMARIN_BINARY, w.args, folder, argv0);
  const fs::path script = scripts / (second ? "again.txt" : "first.txt");
  std::ofstream(script) << (second ? w.again : w.script);
  return test::RunProgram(VELMARIN_REPLAY_BINARY, {"--argv0", argv0, script.string()}, folder);
}

TEST(FatVolume, EveryWriterMakesAndReplacesFilesAsOnAnOrdinaryDisk) {
  const test::FatVolume fat;
  if (!fat.why_not().empty()) GTEST_SKIP() << fat.why_not();
  const test::StdinFromNull no_keys;
  int n = 0;
  for (const Writer& w : kWriters) {
    SCOPED_TRACE(w.what);
    // The same files on both disks, with a text season to import.
    test::GameWorkplace ordinary;
    ASSERT_EQ(ordinary.Run({"--export", "s", "in.toml"}).exit_code, 0);
    const fs::path on_fat = fat.mount_point() / ("w" + std::to_string(++n));
    CopyFiles(ordinary.dir.path(), on_fat);
    const test::TempDir scripts;
    for (const bool second : {false, true}) {
      SCOPED_TRACE(second ? "replacing the file" : "a new file");
      const Files before = Snapshot(ordinary.dir.path());
      const test::RunResult expected = RunWriter(w, ordinary.dir.path(), scripts.path(), second);
      ASSERT_EQ(expected.exit_code, 0) << expected.err;
      if (!second) {
        ASSERT_NE(Differences(before, Snapshot(ordinary.dir.path())), "")
            << "the writer wrote nothing: " << expected.err;
      }
      const test::RunResult got = RunWriter(w, on_fat, scripts.path(), second);
      EXPECT_EQ(got.exit_code, 0) << got.err;
      EXPECT_EQ(WithoutFolder(got.err, on_fat), WithoutFolder(expected.err, ordinary.dir.path()));
      EXPECT_EQ(Differences(Snapshot(on_fat), Snapshot(ordinary.dir.path())), "");
    }
  }
}

}  // namespace
}  // namespace vlm
