// Unsaved changes survive a crash: velmarin-replay killed in the middle of an
// edit (held there by a screenshot into a named pipe that nobody reads, so
// that the kill comes at a known step), then started again on the same
// per-user data home, where the next editor offers the season back.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "season/season.h"
#include "support/test_support.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

#ifndef _WIN32

constexpr const char* kStart = "wait 200\n";
// Team 1 renamed.
std::string Rename(const std::string& team) { return "click 50 68\nkey Esc\ntype " + team + "\nkey Enter\nwait 50\n"; }
// Saved as `name` in the data folder.
std::string SaveAs(const std::string& name) {
  return "click 262 70\nclick 282 22\ntype " + name + "\nkey Enter\nclick 282 37\nwait 100\n";
}

class Recovery : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir / "data");
    fs::create_directories(dir / "home");
    ASSERT_EQ(::mkfifo((dir / "held.png").c_str(), 0600), 0);
  }
  void TearDown() override {
    for (const pid_t pid : std::vector<pid_t>(editors_)) Kill(pid);
  }

  fs::path Folder() const { return dir / "home/velmarind/recovery"; }
  // The recovery files there (not the temporary file of a replacement).
  std::vector<std::string> Kept() const {
    std::vector<std::string> kept;
    if (!fs::exists(Folder())) return kept;
    for (const std::string& name : test::SortedEntries(Folder())) {
      if (name.size() > 9 && name.compare(name.size() - 9, 9, ".recovery") == 0) kept.push_back(name);
    }
    return kept;
  }

  // An editor that runs `script`, takes the screenshot NAME.png, then hangs
  // in a screenshot into the pipe.
  pid_t StartHeld(const std::string& script, const std::string& name) {
    test::WriteBytes(dir / (name + ".txt"),
                     Bytes(script + "shot " + name + ".png\nshot " + (dir / "held.png").string() + "\n"));
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::chdir(dir.path().c_str());
      const std::string replay = VELMARIN_REPLAY_BINARY, argv0 = (dir / "velmarin").string(),
                        path = (dir / (name + ".txt")).string();
      ::execl(replay.c_str(), replay.c_str(), "--argv0", argv0.c_str(), path.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    editors_.push_back(pid);
    return pid;
  }
  // Until the editor started as `name` has written its screenshot whole: all
  // its script but the held screenshot has run.
  bool WaitHeld(const std::string& name) const {
    const fs::path shot = dir / (name + ".png");
    return WaitFor([&] {
      if (!fs::exists(shot)) return false;
      const std::vector<std::uint8_t> bytes = test::ReadBytes(shot);
      const std::uint8_t end[] = {'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
      return bytes.size() > 8 && std::equal(std::begin(end), std::end(end), bytes.end() - 8);
    });
  }
  void Kill(pid_t pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    std::erase(editors_, pid);
  }
  // The next editor's whole run of `script`, to its end.
  test::RunResult Run(const std::string& script) {
    test::WriteBytes(dir / "next.txt", Bytes(script));
    return test::RunProgram(VELMARIN_REPLAY_BINARY, {"next.txt"}, dir.path(), (dir / "velmarin").string());
  }
  // Team 1 of the season saved as `name`; empty when there is no such file.
  std::string SavedTeam(const std::string& name) const {
    if (!fs::exists(dir / "data" / (name + ".vlm"))) return {};
    const std::vector<std::uint8_t> bytes = test::ReadBytes(dir / "data" / (name + ".vlm"));
    if (bytes.size() != SeasonImageBytes) return "(not a season file)";
    SeasonImage image{};
    std::copy(bytes.begin(), bytes.end(), image.begin());
    Season season;
    LoadSeasonImage(season, image);
    return FieldToText(season.Teams[1].TeamName);
  }
  std::string BuiltInTeam() const {
    Season season;
    LoadBuiltInSeason(season);
    return FieldToText(season.Teams[1].TeamName);
  }

  static bool WaitFor(const std::function<bool()>& holds) {
    for (auto end = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < end;) {
      if (holds()) return true;
      std::this_thread::sleep_for(10ms);
    }
    return holds();
  }
  static std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

  test::TempDir dir;
  // The editors find their folder in this data home, with recovery on.
  test::ScopedVariable home_{"XDG_DATA_HOME", (dir / "home").string()};
  test::ScopedVariable on_{"VELMARIND_RECOVERY", std::nullopt};
  std::vector<pid_t> editors_;
};

// What an editor killed after `script` left, as the next one brings it back:
// the team name that a save after OK holds (empty: nothing was offered).
struct KillCase {
  const char* what;
  std::string script;
  const char* offered_team;
};

TEST_F(Recovery, AnEditorKilledMidEditLeavesItsLastChangeOfferedAtTheNextStart) {
  const KillCase cases[] = {
      {"one change", kStart + Rename("Lotus"), "Lotus"},
      // Replaced at most once a second: a change 100 ms after the first waits
      // for the next pass after that second, which the kill came before.
      {"two changes in a second", kStart + Rename("Lotus") + "wait 100\n" + Rename("Tyrrell"), "Lotus"},
      {"two changes a second apart", kStart + Rename("Lotus") + Rename("Tyrrell") + "wait 1200\nmove 10 10\n",
       "Tyrrell"},
      {"a change saved", kStart + Rename("Lotus") + SaveAs("saved"), ""},
      {"a change undone", kStart + Rename("Lotus") + "wait 1200\nkey Ctrl+Z\nwait 100\n", ""},
  };
  for (const KillCase& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Folder());
    fs::remove_all(dir / "data");
    fs::create_directories(dir / "data");
    fs::remove(dir / "one.png");
    const pid_t editor = StartHeld(c.script, "one");
    ASSERT_TRUE(WaitHeld("one"));
    Kill(editor);
    const bool offered = *c.offered_team != '\0';
    EXPECT_EQ(Kept().size(), offered ? 1u : 0u);
    // OK to the question (Enter), then a save; with nothing offered, the
    // save holds the built-in season.
    const test::RunResult next = Run(kStart + std::string(offered ? "key Enter\nwait 100\n" : "") + SaveAs("next"));
    EXPECT_EQ(next.exit_code, 0) << next.err;
    EXPECT_EQ(SavedTeam("next"), offered ? c.offered_team : BuiltInTeam());
    EXPECT_TRUE(Kept().empty()) << "the next editor ended with nothing unsaved";
  }
}

TEST_F(Recovery, CancelRemovesTheFileAndTheEditorStartsOnItsOwnSeason) {
  const pid_t editor = StartHeld(kStart + Rename("Lotus"), "one");
  ASSERT_TRUE(WaitHeld("one"));
  EXPECT_EQ(Kept().size(), 1u);
  Kill(editor);
  const test::RunResult next = Run(kStart + std::string("key Esc\nwait 100\n") + SaveAs("next"));
  EXPECT_EQ(next.exit_code, 0) << next.err;
  EXPECT_EQ(SavedTeam("next"), BuiltInTeam());
  EXPECT_TRUE(Kept().empty());
}

// Each editor keeps its own file; one that still runs is not offered, and
// two that ended are offered in turn.
TEST_F(Recovery, SeveralEditorsEachKeepTheirOwnAndOnlyEndedOnesAreOffered) {
  const pid_t first = StartHeld(kStart + Rename("Lotus"), "first");
  const pid_t second = StartHeld(kStart + Rename("Tyrrell"), "second");
  ASSERT_TRUE(WaitHeld("first"));
  ASSERT_TRUE(WaitHeld("second"));
  EXPECT_EQ(Kept().size(), 2u);
  // Both still run: a third editor asks nothing.
  test::RunResult next = Run(kStart + SaveAs("third"));
  EXPECT_EQ(SavedTeam("third"), BuiltInTeam());
  EXPECT_EQ(Kept().size(), 2u);
  Kill(first);
  Kill(second);
  // Cancel to the first question, OK to the second.
  next = Run(kStart + std::string("key Esc\nwait 100\nkey Enter\nwait 100\n") + SaveAs("fourth"));
  EXPECT_EQ(next.exit_code, 0) << next.err;
  const std::string team = SavedTeam("fourth");
  EXPECT_TRUE(team == "Lotus" || team == "Tyrrell") << team;
  EXPECT_TRUE(Kept().empty());
}

#endif

}  // namespace
}  // namespace vlm
