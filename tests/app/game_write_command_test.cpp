// velmarin --write SEASON GAME NAMES and --restore GAME NAMES: the bytes of
// /m, originals kept with their size and SHA-256 and checked before they are
// put back, kept per real path of each names file, adopted when kept by an
// older version, and one writer at a time.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/dos/file_lock.h"
#include "season/originals.h"
#include "season/sha256.h"
#include "support/game_fixture.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A work folder with the per-user data folder inside it.
struct WriteWorkplace {
  GameWorkplace w;
  ScopedVariable xdg{UserDataVariable, (w / "xdg").string()};
  std::string State() const { return OriginalsFolderOf((w / "game.exe").string()); }
  std::vector<std::uint8_t> Game() const { return ReadBytes(w / "game.exe"); }
  std::vector<std::uint8_t> Names() const { return ReadBytes(w / "names.dat"); }
};

// What /m writes for data/s.vlm, in a work folder of its own.
std::pair<std::vector<std::uint8_t>, std::vector<std::uint8_t>> WrittenBySlashM() {
  GameWorkplace m;
  const ScopedVariable own(UserDataVariable, (m / "xdg").string());
  EXPECT_EQ(m.Run({"/m", "s", "game", "names.dat"}).exit_code, 0);
  return {ReadBytes(m / "game.exe"), ReadBytes(m / "names.dat")};
}

TEST(WriteCommand, WritesTheBytesOfSlashMAndKeepsTheOriginalsWithTheirDigests) {
  WriteWorkplace p;
  const auto game = p.Game(), names = p.Names();
  const auto expected = WrittenBySlashM();
  const RunResult first = p.w.Run({"--write", "s", "game", "names.dat"});
  EXPECT_EQ(first.exit_code, 0) << first.err;
  EXPECT_EQ(first.err, "game.exe updated.\nnames.dat created.\nIts original is kept: --restore puts it back.\n");
  EXPECT_EQ(p.Game(), expected.first);
  EXPECT_EQ(p.Names(), expected.second);
  const std::string source = ReadText(p.State() + "source.txt");
  EXPECT_TRUE(Has(source, "game.exe from " + fs::canonical(p.w / "game.exe").string() + ", kept ")) << source;
  EXPECT_TRUE(Has(source, ", 211100 bytes, sha256 " + Sha256Hex(game) + "\n")) << source;
  EXPECT_TRUE(Has(source, ", 1484 bytes, sha256 " + Sha256Hex(names) + "\n")) << source;
  EXPECT_EQ(ReadBytes(KeptNamesPath(p.State(), fs::canonical(p.w / "names.dat").string())), names);

  // A second write keeps nothing more, and nothing is left of the journal.
  const RunResult second = p.w.Run({"--write", "s", "game", "names.dat"});
  EXPECT_EQ(second.err, "game.exe updated.\nnames.dat created.\n");
  EXPECT_EQ(ReadText(p.State() + "source.txt"), source);
  EXPECT_FALSE(fs::exists(p.State() + "journal.txt"));
  EXPECT_EQ(p.w.Entries(), (std::vector<std::string>{"data", "game.exe", "names.dat", "xdg"}));

  const RunResult restore = p.w.Run({"--restore", "game", "names.dat"});
  EXPECT_EQ(restore.exit_code, 0) << restore.err;
  EXPECT_EQ(p.Game(), game);
  EXPECT_EQ(p.Names(), names);
}

TEST(WriteCommand, RefusesWhatCannotBeWritten) {
  WriteWorkplace p;
  const auto game = p.Game();
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--write", "s", "game"}, "Error: --write takes a season, the game and its names file"},
      {{"--write", "nothing", "game", "names.dat"}, "nothing.vlm not found."},
      {{"--write", "s", "nothing", "names.dat"}, "Error: nothing not found."},
      {{"--write", "s", "game", "missing.dat"}, "missing.dat not found. Nothing was written."},
      {{"--write", "s", "game", "data/s.vlm"}, "is no valid names file. Nothing was written."},
      {{"--restore", "game", "names.dat", "--keep-damaged-originals"}, "--keep-damaged-originals goes with --write"},
  };
  for (const Case& c : cases) {
    const RunResult r = p.w.Run(c.args);
    EXPECT_EQ(r.exit_code, 1) << c.args[1];
    EXPECT_TRUE(Has(r.err, c.message)) << r.err;
  }
  EXPECT_EQ(p.Game(), game);
  EXPECT_FALSE(fs::exists(p.State() + "game.exe"));
}

// Each kind of damage to a kept file: Restore refuses, naming it, and leaves
// both game files; a write refuses unless told to go on.
TEST(WriteCommand, DamagedOriginalsAreRefused) {
  struct Damage {
    const char* name;
    bool names_file;
    std::function<std::vector<std::uint8_t>(const std::vector<std::uint8_t>&)> make;  // empty: the file removed
    const char* said;
  };
  const Damage damages[] = {
      {"game truncated", false, [](const auto& b) { return std::vector<std::uint8_t>(b.begin(), b.begin() + 1000); },
       "is damaged: it is 1000 bytes, 211100 were kept."},
      {"game emptied", false, [](const auto&) { return std::vector<std::uint8_t>{}; },
       "is damaged: it is 0 bytes, 211100 were kept."},
      {"game random of its size", false, [](const auto& b) { return PatternBytes(b.size(), 77); },
       "is damaged: its content changed since it was kept."},
      {"game one byte changed", false,
       [](const auto& b) {
         auto c = b;
         c[123456] ^= 1;
         return c;
       },
       "is damaged: its content changed since it was kept."},
      {"game removed", false, nullptr, "is gone."},
      {"names of 100 bytes", true, [](const auto& b) { return std::vector<std::uint8_t>(b.begin(), b.begin() + 100); },
       "is damaged: it is 100 bytes, 1484 were kept."},
      {"names random of its size", true, [](const auto& b) { return PatternBytes(b.size(), 78); },
       "is damaged: its content changed since it was kept."},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.name);
    WriteWorkplace p;
    ASSERT_EQ(p.w.Run({"--write", "s", "game", "names.dat"}).exit_code, 0);
    const auto written_game = p.Game(), written_names = p.Names();
    const std::string kept =
        d.names_file ? KeptNamesPath(p.State(), fs::canonical(p.w / "names.dat").string()) : p.State() + "game.exe";
    if (d.make) {
      WriteBytes(kept, d.make(ReadBytes(kept)));
    } else {
      fs::remove(kept);
    }
    const RunResult restore = p.w.Run({"--restore", "game", "names.dat"});
    EXPECT_EQ(restore.exit_code, 1);
    EXPECT_EQ(restore.err, "Error: The kept original " + kept + " " + d.said + " Nothing was written.\n");
    EXPECT_EQ(p.Game(), written_game);
    EXPECT_EQ(p.Names(), written_names);

    WriteBytes(p.w / "data/t.vlm", SeasonFileBytes(MakeDistinctSeason(9)));
    const RunResult write = p.w.Run({"--write", "t", "game", "names.dat"});
    EXPECT_EQ(write.exit_code, 1);
    EXPECT_TRUE(Has(write.err, d.said)) << write.err;
    EXPECT_TRUE(Has(write.err, "(--keep-damaged-originals writes all the same)")) << write.err;
    EXPECT_EQ(p.Game(), written_game);
    const RunResult anyway = p.w.Run({"--write", "t", "game", "names.dat", "--keep-damaged-originals"});
    EXPECT_EQ(anyway.exit_code, 0) << anyway.err;
    EXPECT_NE(p.Game(), written_game);
    EXPECT_EQ(fs::exists(kept), d.make != nullptr) << "a damaged original is never replaced by the game as it is now";
  }
}

// Two names files of one name in two folders, written into one game: each
// keeps its own original, and Restore puts back the one it is given.
TEST(WriteCommand, EachNamesFileKeepsItsOwnOriginal) {
  WriteWorkplace p;
  fs::create_directory(p.w / "other");
  WriteBytes(p.w / "other/names.dat", PatternBytes(1484, 31));
  const auto first = p.Names(), second = ReadBytes(p.w / "other/names.dat");
  ASSERT_EQ(p.w.Run({"--write", "s", "game", "names.dat"}).exit_code, 0);
  ASSERT_EQ(p.w.Run({"--write", "s", "game", "other/names.dat"}).exit_code, 0);
  ASSERT_NE(ReadBytes(p.w / "other/names.dat"), second);
  const RunResult r = p.w.Run({"--restore", "game", "other/names.dat"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(ReadBytes(p.w / "other/names.dat"), second);
  ASSERT_EQ(p.w.Run({"--restore", "game", "names.dat"}).exit_code, 0);
  EXPECT_EQ(p.Names(), first);
}

// Originals kept by the version before digests were recorded: their folder
// as it left it (names kept by base name, no sizes); the first Restore
// records them as they are and says so once.
TEST(WriteCommand, OriginalsKeptBeforeAreRecordedOnce) {
  WriteWorkplace p;
  const auto game = p.Game(), names = p.Names();
  const std::string state = p.State();
  fs::create_directories(state + "names");
  WriteBytes(state + "game.exe", game);
  WriteBytes(state + "names/names.dat", names);
  const std::string real_game = fs::canonical(p.w / "game.exe").string();
  const std::string real_names = fs::canonical(p.w / "names.dat").string();
  WriteBytes(state + "source.txt", {});
  {
    const std::string old = "game.exe from " + real_game + ", kept 2026-12-01 10:00:00 UTC\nnames/names.dat from " +
                            real_names + ", kept 2026-12-01 10:00:00 UTC\n";
    WriteBytes(state + "source.txt", std::vector<std::uint8_t>(old.begin(), old.end()));
  }
  ASSERT_EQ(p.w.Run({"/m", "s", "game", "names.dat"}).exit_code, 0);
  const RunResult first = p.w.Run({"--restore", "game", "names.dat"});
  EXPECT_EQ(first.exit_code, 0) << first.err;
  EXPECT_EQ(first.err, "The originals kept before in " + state +
                           " were recorded as they are now.\ngame.exe restored.\nnames.dat restored.\n");
  EXPECT_EQ(p.Game(), game);
  EXPECT_EQ(p.Names(), names);
  EXPECT_FALSE(fs::exists(state + "names/names.dat"));
  EXPECT_EQ(ReadBytes(KeptNamesPath(state, real_names)), names);
  const std::string source = ReadText(state + "source.txt");
  EXPECT_TRUE(Has(source, "game.exe from " + real_game + ", kept 2026-12-01 10:00:00 UTC, 211100 bytes, sha256 " +
                              Sha256Hex(game) + "\n"))
      << source;
  const RunResult second = p.w.Run({"--restore", "game", "names.dat"});
  EXPECT_EQ(second.err, "game.exe restored.\nnames.dat restored.\n");

  // A kept game.exe that is no game any more is not taken for an original.
  WriteBytes(state + "game.exe", PatternBytes(game.size(), 5));
  const std::string old = "game.exe from " + real_game + ", kept 2026-12-01 10:00:00 UTC\n";
  WriteBytes(state + "source.txt", std::vector<std::uint8_t>(old.begin(), old.end()));
  const RunResult refused = p.w.Run({"--restore", "game", "names.dat"});
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_TRUE(Has(refused.err, "is no game of a known variant.")) << refused.err;
  EXPECT_EQ(p.Game(), game);
}

// A second writer waits while the game is held, and is refused after 5 s.
TEST(WriteCommand, OneWriterAtATime) {
  WriteWorkplace p;
  ASSERT_EQ(p.w.Run({"--write", "s", "game", "names.dat"}).exit_code, 0);
  const auto game = p.Game(), names = p.Names();
  WriteBytes(p.w / "data/t.vlm", SeasonFileBytes(MakeDistinctSeason(9)));
  {
    auto held = platform::FileLock::Take(p.State() + "lock", 0);
    ASSERT_TRUE(held.has_value());
    for (const auto& args : {std::vector<std::string>{"--write", "t", "game", "names.dat"},
                             std::vector<std::string>{"/m", "t", "game", "names.dat"}}) {
      const RunResult r = p.w.Run(args);
      EXPECT_EQ(r.exit_code, 1) << args[0];
      EXPECT_TRUE(Has(r.err, "Another program is writing into game.exe; nothing was written.\n")) << r.err;
      EXPECT_EQ(p.Game(), game);
      EXPECT_EQ(p.Names(), names);
    }
  }
  // A writer that lets go within the 5 s: the second one goes on.
  {
    auto held = platform::FileLock::Take(p.State() + "lock", 0);
    ASSERT_TRUE(held.has_value());
    auto restore = std::async(std::launch::async, [&] { return p.w.Run({"--restore", "game", "names.dat"}); });
    EXPECT_EQ(restore.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout) << "it waits";
    held.reset();
    const RunResult r = restore.get();
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(p.Game(), game);
  }
  // Two writers at once: one waits for the other, and the pair is one season's.
  auto a = std::async(std::launch::async, [&] { return p.w.Run({"--write", "s", "game", "names.dat"}); });
  auto b = std::async(std::launch::async, [&] { return p.w.Run({"/m", "t", "game", "names.dat"}); });
  EXPECT_EQ(a.get().exit_code, 0);
  EXPECT_EQ(b.get().exit_code, 0);
  GameWorkplace t(MakeDistinctSeason(9));
  const ScopedVariable own(UserDataVariable, (t / "xdg").string());
  ASSERT_EQ(t.Run({"/m", "s", "game", "names.dat"}).exit_code, 0);
  const bool s_last = p.Game() == game;
  EXPECT_EQ(p.Names(), s_last ? names : ReadBytes(t / "names.dat"));
  EXPECT_EQ(p.Game(), s_last ? game : ReadBytes(t / "game.exe"));
}

}  // namespace
}  // namespace vlm::test
