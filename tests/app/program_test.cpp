// The whole program in-process: the editor's start-up checks, fatal I/O
// failures caught in one place, failures injected into the /e writes, and
// season files of random bytes through /s and /e.
#include "app/program.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <random>

#include "app/capture.h"
#include "app/colour_export.h"
#include "app/season_fixture.h"
#include "app/settings_report.h"
#include "platform/dos/files.h"
#include "platform/dos/memory.h"
#include "season/paths.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

int opener_calls = 0;
platform::Host* RefusingOpener(const std::string&) {
  ++opener_calls;
  throw std::runtime_error("Cannot open the window: no display");
}

class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(dir / "data");
    test::WriteSeason(dir / "data/fix.vlm", test::FixtureSeason());
    opener_calls = 0;
  }
  void TearDown() override {
    platform::ClearFaults();
    platform::OverrideLargestFreeBlock(std::nullopt);
  }
  std::string Argv0() const { return (dir / "velmarin").string(); }
  std::string Data(const std::string& name) const { return test::NativePath(dir.path().string() + "/data/") + name; }
  test::TempDir dir;
};

TEST_F(Program, ShortMemoryStopsBeforeTheWindowOpens) {
  platform::OverrideLargestFreeBlock(191999);
  test::OutputCapture err;
  EXPECT_EQ(RunVelmarin({Argv0(), "fix"}, RefusingOpener), 1);
  EXPECT_EQ(err.Text(), "You need 1 bytes more free memory\n");
  EXPECT_EQ(opener_calls, 0);
}

TEST_F(Program, WindowThatCannotOpenIsReportedWithExitCodeOne) {
  platform::OverrideLargestFreeBlock(192000);
  test::OutputCapture err;
  EXPECT_EQ(RunVelmarin({Argv0()}, RefusingOpener), 1);
  EXPECT_EQ(err.Text(), "Cannot open the window: no display\n");
  EXPECT_EQ(opener_calls, 1);
  EXPECT_EQ(TheSeason.PlayerTeam, 4);  // the built-in season was loaded
}

TEST_F(Program, FatalIoFailureEndsWithItsDosNumber) {
  struct Case {
    int nth_open;  // 1 and 2 are the existence and size tests, 3 the read
    int error_number;
    int exit_code;
    const char* what;
  } cases[] = {
      {1, EIO, 100, "opening"},  // not "not found": the file may well be there
      {1, EMFILE, 4, "opening"}, {3, EIO, 100, "opening"}, {3, EMFILE, 4, "opening"}, {2, EACCES, 5, "opening"},
  };
  for (const Case& c : cases) {
    platform::InjectFault(platform::FileOp::Open, c.nth_open, c.error_number);
    test::OutputCapture out(1);
    test::OutputCapture err;
    EXPECT_EQ(RunVelmarin({Argv0(), "/e", "fix", "1"}, RefusingOpener), c.exit_code);
    const std::string report = "Runtime error " + std::to_string(c.exit_code) + ": " + c.what + " " + Data("fix.vlm");
    const std::string text = err.Text();
    EXPECT_EQ(text.substr(text.size() - report.size() - 1), report + "\n");
    EXPECT_EQ(out.Text(), "");
    platform::ClearFaults();
  }
  // The long options only read a season: a disk error there is no missing file either.
  for (const char* command : {"--export", "--sheet"}) {
    SCOPED_TRACE(command);
    platform::InjectFault(platform::FileOp::Open, 1, EIO);
    test::OutputCapture out(1);
    test::OutputCapture err;
    EXPECT_EQ(RunVelmarin({Argv0(), command, "fix", "out.png"}, RefusingOpener), 100);
    EXPECT_NE(err.Text().find("Runtime error 100: opening " + Data("fix.vlm")), std::string::npos);
    platform::ClearFaults();
  }
}

// The report opens its season file once: the one opening is the test of
// existence, and a failure of any later opening cannot reach it.
TEST_F(Program, SettingsReportOpensTheSeasonFileOnce) {
  struct Case {
    int nth_open;
    int exit_code;
    std::string err;
  } cases[] = {
      {1, 1, "Error: " + Data("fix.vlm") + " not found.\n"},
      {2, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nth_open);
    platform::InjectFault(platform::FileOp::Open, c.nth_open, EIO);
    test::OutputCapture out(1);
    test::OutputCapture err;
    EXPECT_EQ(RunVelmarin({Argv0(), "/s", "fix"}, RefusingOpener), c.exit_code);
    EXPECT_NE(err.Text().find(c.err), std::string::npos) << err.Text();
    EXPECT_EQ(out.Text().empty(), c.exit_code != 0);
    platform::ClearFaults();
  }
}

// Whatever step of writing the .car file fails, the old file stays whole and
// the helmets are still exported.
TEST_F(Program, FailedExportWriteLeavesThePreviousFile) {
  struct Case {
    platform::FileOp op;
    int nth;
  } cases[] = {
      {platform::FileOp::Open, 4},  // after the season's three opens
      {platform::FileOp::Write, 1},
      {platform::FileOp::Flush, 1},
      {platform::FileOp::Rename, 1},
  };
  const std::vector<std::uint8_t> old = {9, 9, 9};
  ProgramDirectory = test::NativePath(dir.path().string() + "/");
  for (const Case& c : cases) {
    WriteBytes(dir / "data/Alpha.car", old);
    fs::remove(dir / "data/Hill.hel");
    platform::InjectFault(c.op, c.nth, ENOSPC);
    test::OutputCapture err;
    EXPECT_EQ(ExportColours({"velmarin", "/e", "fix", "1"}), 1);
    EXPECT_EQ(err.Text(), "Error: Can't write " + Data("Alpha.car") + "\n" + Data("Hill.hel") + " created.\n" +
                              Data("Bloggs.hel") + " created.\n");
    EXPECT_EQ(ReadBytes(dir / "data/Alpha.car"), old);
    EXPECT_TRUE(fs::exists(dir / "data/Hill.hel"));
    platform::ClearFaults();
  }
  for (const auto& entry : fs::directory_iterator(dir / "data")) {
    EXPECT_NE(entry.path().filename().string()[0], '.') << "temporary file left: " << entry.path();
  }
}

// Any 2,920 bytes are a season: the report and the export must cope with
// every name, number and car byte a file can hold.
TEST_F(Program, RandomSeasonFilesAreReportedAndExported) {
  std::mt19937 random(20260);
  ProgramDirectory = test::NativePath(dir.path().string() + "/");
  for (int round = 0; round < 150; ++round) {
    std::vector<std::uint8_t> bytes(SeasonImageBytes);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random() % 4 == 0 ? 0 : random());
    WriteBytes(dir / "data/r.vlm", bytes);
    const int team = static_cast<int>(random() % 18) + 1;
    fs::remove_all(dir / "out");

    test::OutputCapture out(1);
    test::OutputCapture err;
    EXPECT_EQ(ShowSettings({"velmarin", "/s", "r"}), 0);
    const int exported = ExportColours({"velmarin", "/e", "r", std::to_string(team)});
    const std::string messages = err.Text();
    const std::string report = out.Text();

    EXPECT_EQ(report.rfind("  File   : ", 0), 0u);
    EXPECT_EQ(report.substr(report.size() - 2), "\r\n");
    // Every base name can be created in the data directory (separators become
    // '_'), so every file is written and the export succeeds.
    EXPECT_EQ(exported, 0) << messages;
    EXPECT_EQ(messages.find("Error"), std::string::npos) << messages;
    // The .car file holds the team's bytes in the export's slot order, read
    // straight from the file's offsets.
    const std::size_t team_at = SeasonRecordBytes * static_cast<std::size_t>(team - 1);
    std::string name;
    for (std::size_t k = 0; k < 13 && bytes[team_at + k] != 0; ++k) name += static_cast<char>(bytes[team_at + k]);
    // Every base name can be created in the data directory, so the file is there.
    const fs::path car = test::FsPath(Data(ExportBaseName(name) + ".car"));
    ASSERT_TRUE(fs::is_regular_file(car)) << car;
    const auto written = ReadBytes(car);
    ASSERT_EQ(written.size(), 20u);
    EXPECT_EQ(written[4], bytes[team_at + 26 + 7]);
    EXPECT_EQ(written[19], bytes[team_at + 26 + 11]);
    fs::remove(car);
  }
}

}  // namespace
}  // namespace vlm
