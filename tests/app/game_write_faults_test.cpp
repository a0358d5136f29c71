// --write and --restore with every call of the file layer made to fail in
// turn (a full disk, a disk error, a refusal, an interrupted call, a short
// write, hard links refused as on FAT), and ended by a kill before every
// call, each followed by the next command: the game and the names file are
// afterwards both old or both new, the kept originals whole, and what the
// commands say of each file is what it is.
#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <stdexcept>

#include "app/program.h"
#include "platform/dos/files.h"
#include "season/originals.h"
#include "support/game_fixture.h"

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace vlm {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

platform::Host* NoWindow(const std::string&) { throw std::runtime_error("the text-mode commands open no window"); }

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct Outcome {
  int exit_code;
  std::string err;
};

// A game that was written once by --write, its originals kept, in a work
// folder with its own per-user data folder.
struct Scene {
  test::GameWorkplace w;
  test::ScopedVariable xdg{test::UserDataVariable, (w / "xdg").string()};
  Bytes original_game, original_names;

  Scene() {
    original_game = test::ReadBytes(w / "game.exe");
    original_names = test::ReadBytes(w / "names.dat");
    test::WriteBytes(w / "data/t.vlm", test::SeasonFileBytes(test::MakeDistinctSeason(9)));
  }
  std::string Path(const std::string& name) const { return (w / name).string(); }
  Outcome Run(std::vector<std::string> args) const {
    for (std::string& arg : args)
      if (arg == "game" || arg == "names.dat") arg = Path(arg);
    args.insert(args.begin(), w.Argv0());
    testing::internal::CaptureStderr();
    const int code = RunVelmarin(args, NoWindow);
    return {code, testing::internal::GetCapturedStderr()};
  }
  std::pair<Bytes, Bytes> Pair() const { return {test::ReadBytes(w / "game.exe"), test::ReadBytes(w / "names.dat")}; }
  std::string State() const { return OriginalsFolderOf(Path("game.exe")); }
  bool JournalThere() const { return fs::exists(State() + "journal.txt"); }
  // Temporary files beside the game.
  std::vector<std::string> Leftovers() const {
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(w.dir.path()))
      if (e.path().filename().string()[0] == '.') left.push_back(e.path().filename().string());
    return left;
  }
  // The kept originals that are there are whole.
  void ExpectKeptWhole() const {
    if (fs::exists(State() + "game.exe")) {
      EXPECT_EQ(test::ReadBytes(State() + "game.exe"), original_game);
    }
    const std::string names = KeptNamesPath(State(), fs::canonical(w / "names.dat").string());
    if (fs::exists(names)) {
      EXPECT_EQ(test::ReadBytes(names), original_names);
    }
  }
};

struct Command {
  const char* name;
  std::vector<std::string> args;
  bool after_a_write;  // run on a game that --write wrote (a restore), else on the fresh game
};

const Command kCommands[] = {
    {"--write", {"--write", "t", "game", "names.dat"}, false},
    {"--write over a write", {"--write", "t", "game", "names.dat"}, true},
    {"--restore", {"--restore", "game", "names.dat"}, true},
};

// The files before and after an undisturbed run of the command.
struct Ends {
  std::pair<Bytes, Bytes> before, after;
};

void Prepare(Scene& scene, const Command& command) {
  if (command.after_a_write) {
    ASSERT_EQ(scene.Run({"--write", "s", "game", "names.dat"}).exit_code, 0);
  }
}

Ends EndsOf(const Command& command) {
  Scene scene;
  Prepare(scene, command);
  Ends ends;
  ends.before = scene.Pair();
  EXPECT_EQ(scene.Run(command.args).exit_code, 0);
  ends.after = scene.Pair();
  EXPECT_NE(ends.before, ends.after);
  return ends;
}

struct FaultKind {
  platform::FileOp op;
  const char* name;
  int error_number;
};

const FaultKind kFaults[] = {
    {platform::FileOp::Open, "open", EIO},
    {platform::FileOp::Write, "write (a full disk)", ENOSPC},
    {platform::FileOp::Write, "write (interrupted)", EINTR},
    {platform::FileOp::Write, "short write", platform::ShortWrite},
    {platform::FileOp::Flush, "flush", EIO},
    {platform::FileOp::Rename, "rename", EACCES},
    {platform::FileOp::SetPermissions, "change of permission bits", EPERM},
    {platform::FileOp::FlushFolder, "flush of a folder", EIO},
    {platform::FileOp::Link, "second name (as on FAT)", EPERM},
    {platform::FileOp::Lock, "lock", EIO},
    {platform::FileOp::Remove, "removal", EIO},
};

TEST(GameWriteFaults, EveryFailedCallLeavesBothOldOrBothNewAndSaysWhich) {
  const test::StdinFromNull no_keys;
  for (const Command& command : kCommands) {
    const Ends ends = EndsOf(command);
    for (const FaultKind& fault : kFaults) {
      int failed = 0;
      for (int nth = 1; nth < 80; ++nth) {
        SCOPED_TRACE(std::string(command.name) + ", " + fault.name + " #" + std::to_string(nth));
        Scene scene;
        Prepare(scene, command);
        platform::ClearFaults();
        platform::InjectFault(fault.op, nth, fault.error_number);
        const Outcome run = scene.Run(command.args);
        const bool made = !platform::FaultStillArmed(fault.op);
        platform::ClearFaults();
        const auto now = scene.Pair();
        EXPECT_TRUE(now == ends.before || now == ends.after) << "half-written: " << run.err;
        scene.ExpectKeptWhole();
        EXPECT_FALSE(scene.JournalThere());
        EXPECT_EQ(scene.Leftovers(), std::vector<std::string>{});
        if (run.exit_code == 0) {
          // A call the command did not make that often, or a failure it goes
          // on after (a second name refused: the old game is copied instead;
          // no permission bits on a new file).
          EXPECT_EQ(now, ends.after);
          if (!made) break;
          continue;
        }
        ++failed;
        if (now == ends.before) {
          // Before the first rename a failure says nothing of the files, or that they are as they were.
          for (const char* untrue : {"updated.", "restored.", " is written", "both written"}) {
            EXPECT_FALSE(Has(run.err, untrue)) << run.err;
          }
        } else {
          EXPECT_TRUE(Has(run.err, "are both written.")) << run.err;
        }
        // The next command goes through.
        const Outcome next = scene.Run(command.args);
        EXPECT_EQ(next.exit_code, 0) << next.err;
        EXPECT_EQ(scene.Pair(), ends.after);
        scene.ExpectKeptWhole();
      }
      if (fault.op != platform::FileOp::Link) {
        EXPECT_GT(failed, 0) << command.name << " makes no " << fault.name;
      }
    }
  }
}

#ifndef _WIN32
// The command in a child process, ended as by a kill before its n-th call of
// the file layer; true when it was (false: it ran to its end).
bool KilledBefore(const Scene& scene, const Command& command, int nth) {
  const pid_t child = fork();
  if (child == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDERR_FILENO);
    platform::ClearFaults();
    platform::InjectEnd(nth);
    std::vector<std::string> args = command.args;
    for (std::string& arg : args)
      if (arg == "game" || arg == "names.dat") arg = scene.Path(arg);
    args.insert(args.begin(), scene.w.Argv0());
    ::_exit(RunVelmarin(args, NoWindow) == 0 ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status);
}

TEST(GameWriteKills, AKillBeforeAnyCallIsUndoneByTheNextCommand) {
  const test::StdinFromNull no_keys;
  for (const Command& command : kCommands) {
    const Ends ends = EndsOf(command);
    int kills = 0, undone = 0;
    for (int nth = 1; nth < 200; ++nth) {
      SCOPED_TRACE(std::string(command.name) + ", killed before call " + std::to_string(nth));
      Scene scene;
      Prepare(scene, command);
      if (!KilledBefore(scene, command, nth)) break;
      ++kills;
      scene.ExpectKeptWhole();
      const bool interrupted = scene.JournalThere();
      // The next command into the game: here the same one again.
      const Outcome next = scene.Run(command.args);
      EXPECT_EQ(next.exit_code, 0) << next.err;
      EXPECT_EQ(Has(next.err, "The last write into " + scene.Path("game.exe") +
                                  " was interrupted; both files are as they were before it.\n"),
                interrupted)
          << next.err;
      if (interrupted) {
        ++undone;
        // The journal names every file the write had made beside the game.
        EXPECT_EQ(scene.Leftovers(), std::vector<std::string>{});
      }
      EXPECT_EQ(scene.Pair(), ends.after);
      EXPECT_FALSE(scene.JournalThere());
      scene.ExpectKeptWhole();
    }
    EXPECT_GT(kills, 10) << command.name;
    EXPECT_GT(undone, 0) << command.name << ": no kill fell inside its journal";
  }
}

// A kill, then a read of the game by --restore's check, /m or the panel: the
// pair is put back before anything else, also by /m, which says so in one line.
TEST(GameWriteKills, SlashMUndoesAnInterruptedWriteFirst) {
  const test::StdinFromNull no_keys;
  const Command write = kCommands[0];
  const Ends ends = EndsOf(write);
  bool seen = false;
  for (int nth = 1; nth < 200 && !seen; ++nth) {
    Scene scene;
    if (!KilledBefore(scene, write, nth)) break;
    if (!scene.JournalThere()) continue;
    seen = true;
    const Outcome m = scene.Run({"/m", "s", "game", "names.dat"});
    EXPECT_EQ(m.exit_code, 0) << m.err;
    EXPECT_TRUE(Has(m.err, "The last write into " + scene.Path("game.exe") + " was interrupted;")) << m.err;
    EXPECT_FALSE(scene.JournalThere());
    EXPECT_NE(scene.Pair(), ends.after);
  }
  EXPECT_TRUE(seen);
}
#endif

}  // namespace
}  // namespace vlm
