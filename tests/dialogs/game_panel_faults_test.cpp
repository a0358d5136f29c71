// Every open, write, flush, change of permission bits, rename and flush of a
// folder of the Game panel's Write (the copy of the originals included) and
// Restore made to fail in turn: each file is afterwards exactly the old one or
// exactly the new one (after a Write, both old or both new), a kept original
// is whole or not there, no temporary file is left behind, and the editor goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "dialogs/game_panel_fixture.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

struct FaultKind {
  platform::FileOp op;
  const char* name;
  int error_number;
};

const FaultKind kFaults[] = {
    {platform::FileOp::Open, "open", EMFILE},
    {platform::FileOp::Write, "write (a full disk)", ENOSPC},
    {platform::FileOp::Flush, "flush", EIO},
    {platform::FileOp::Rename, "rename", EACCES},
    {platform::FileOp::SetPermissions, "change of permission bits", EPERM},
    {platform::FileOp::FlushFolder, "flush of the folder", EIO},
};

constexpr int kMostCalls = 40;  // more than a Write or a Restore makes of any kind

class GamePanelFaults : public GamePanelTest {
 protected:
  // Files whose names start with '.' below the work folder: temporary files left behind.
  std::vector<std::string> Leftovers() const {
    std::vector<std::string> left;
    for (const auto& e : fs::recursive_directory_iterator(w.dir.path())) {
      if (e.path().filename().string()[0] == '.') left.push_back(e.path().string());
    }
    return left;
  }

  void ExpectOneOf(const fs::path& file, const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    const auto bytes = ReadBytes(file);
    EXPECT_TRUE(bytes == a || bytes == b) << file << " is neither the old nor the new file";
  }

  // The kept files that are there are the originals, whole.
  void ExpectKeptWhole(const std::vector<std::uint8_t>& game, const std::vector<std::uint8_t>& names) {
    for (const auto& [file, bytes] : FilesBelow(Originals())) {
      if (file.ends_with("/game.exe")) {
        EXPECT_EQ(bytes, game) << file;
      }
      if (file.ends_with("-names.dat")) {
        EXPECT_EQ(bytes, names) << file;
      }
    }
  }
};

TEST_F(GamePanelFaults, EveryFailedCallOfAWriteLeavesOldOrNewFiles) {
  FreshFiles();
  const auto old_game = ReadBytes(Game()), old_names = ReadBytes(Names());
  StepsOfWrite();
  ASSERT_TRUE(RunPanel());
  const auto new_game = ReadBytes(Game()), new_names = ReadBytes(Names());
  ASSERT_NE(new_game, old_game);

  for (const FaultKind& fault : kFaults) {
    int failed = 0;
    for (int nth = 1; nth <= kMostCalls; ++nth) {
      SCOPED_TRACE(std::string(fault.name) + " #" + std::to_string(nth));
      SetUp();
      FreshFiles();
      platform::InjectFault(fault.op, nth, fault.error_number);
      StepsOfWrite();
      host.Key(27);
      EXPECT_TRUE(RunPanel()) << "the panel ends by itself, the editor alive";
      platform::ClearFaults();
      ExpectOneOf(Game(), old_game, new_game);
      ExpectOneOf(Names(), old_names, new_names);
      EXPECT_EQ(ReadBytes(Game()) == new_game, ReadBytes(Names()) == new_names) << "both are written, or neither";
      ExpectKeptWhole(old_game, old_names);
      EXPECT_EQ(Leftovers(), std::vector<std::string>{});
      if (ReadBytes(Game()) == old_game) ++failed;
      // A failed copy of the originals stops the write: the next write keeps the real ones.
      SetUp();
      StepsOfWrite();
      ASSERT_TRUE(RunPanel());
      EXPECT_EQ(ReadBytes(Game()), new_game);
      const auto kept = FilesBelow(Originals());
      ASSERT_EQ(kept.size(), 3u);
      const std::string note(kept[2].second.begin(), kept[2].second.end());
      EXPECT_EQ(std::count(note.begin(), note.end(), '\n'), 2) << note;
      EXPECT_NE(note.find("game.exe from "), std::string::npos) << note;
      EXPECT_NE(note.find("-names.dat from "), std::string::npos) << note;
      ExpectKeptWhole(old_game, old_names);
    }
    EXPECT_GT(failed, 0) << fault.name << " never stopped a write";
  }
}

TEST_F(GamePanelFaults, EveryFailedCallOfARestoreLeavesOldOrNewFiles) {
  FreshFiles();
  const auto original_game = ReadBytes(Game()), original_names = ReadBytes(Names());
  StepsOfWrite();
  ASSERT_TRUE(RunPanel());
  const auto written_game = ReadBytes(Game()), written_names = ReadBytes(Names());
  const auto kept = FilesBelow(Originals());

  for (const FaultKind& fault : kFaults) {
    int failed = 0;
    for (int nth = 1; nth <= kMostCalls; ++nth) {
      SCOPED_TRACE(std::string(fault.name) + " #" + std::to_string(nth));
      SetUp();
      WriteBytes(Game(), written_game);
      WriteBytes(Names(), written_names);
      platform::InjectFault(fault.op, nth, fault.error_number);
      StepsOfRestore();
      host.Key(27);
      EXPECT_TRUE(RunPanel());
      platform::ClearFaults();
      ExpectOneOf(Game(), written_game, original_game);
      ExpectOneOf(Names(), written_names, original_names);
      EXPECT_EQ(FilesBelow(Originals()), kept);
      EXPECT_EQ(Leftovers(), std::vector<std::string>{});
      if (ReadBytes(Names()) == written_names) ++failed;
    }
    EXPECT_GT(failed, 0) << fault.name << " never stopped a restore";
  }
}

}  // namespace
}  // namespace vlm::test
