// Every write, flush, change of permission bits, rename and flush of the
// folder of /m, /c and /n made to fail in turn: each
// file is afterwards exactly the old one or exactly the new one (after /m the
// game and the names file both old or both new), no temporary
// file is left behind, and the program ends with the fatal I/O report and its
// error number as exit code.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <map>
#include <stdexcept>

#include "app/program.h"
#include "platform/dos/files.h"
#include "support/game_fixture.h"

namespace vlm {
namespace {

platform::Host* NoWindow(const std::string&) { throw std::runtime_error("the text-mode commands open no window"); }

const char* const kFiles[] = {"game.exe", "names.dat", "data/s.vlm"};

std::map<std::string, std::vector<std::uint8_t>> Snapshot(const test::GameWorkplace& w) {
  std::map<std::string, std::vector<std::uint8_t>> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(w.dir.path()))
    if (e.is_regular_file())
      files[std::filesystem::relative(e.path(), w.dir.path()).generic_string()] = test::ReadBytes(e.path());
  return files;
}

struct Outcome {
  int exit_code;
  std::string err;
};

Outcome RunInProcess(const test::GameWorkplace& w, std::vector<std::string> args) {
  args.insert(args.begin(), w.Argv0());
  // The game and names arguments are relative to the work folder.
  for (std::size_t i = 3; i < args.size(); ++i) args[i] = (w / args[i]).string();
  testing::internal::CaptureStderr();
  const int code = RunVelmarin(args, NoWindow);
  return {code, testing::internal::GetCapturedStderr()};
}

struct FaultKind {
  platform::FileOp op;
  const char* name;
  int error_number;
  int exit_code;  // the DOS error number it stands for
};

const FaultKind kFaults[] = {
    {platform::FileOp::Write, "write", ENOSPC, 101},
    {platform::FileOp::Flush, "flush", EIO, 101},
    {platform::FileOp::Rename, "rename", EACCES, 5},
    {platform::FileOp::SetPermissions, "change of permission bits", EPERM, 5},
    {platform::FileOp::FlushFolder, "flush of the folder", EIO, 101},
};

const std::vector<std::string> kCommands[] = {
    {"/m", "s", "game", "names.dat"},
    {"/c", "s", "game", "names.dat"},
    {"/n", "s", "names.dat"},
};

TEST(GameCommandFaults, EveryFailedWriteFlushOrRenameLeavesOldOrNewFiles) {
  const test::StdinFromNull no_keys;
  for (const auto& command : kCommands) {
    // The files before and after an undisturbed run.
    test::GameWorkplace clean;
    const auto before = Snapshot(clean);
    platform::ClearFaults();
    ASSERT_EQ(RunInProcess(clean, command).exit_code, 0);
    const auto after = Snapshot(clean);
    ASSERT_NE(before, after);

    for (const FaultKind& fault : kFaults) {
      int failed_runs = 0;
      for (int nth = 1; nth < 50; ++nth) {
        SCOPED_TRACE(command[0] + " " + fault.name + " #" + std::to_string(nth));
        test::GameWorkplace w;
        platform::ClearFaults();
        platform::InjectFault(fault.op, nth, fault.error_number);
        const Outcome run = RunInProcess(w, command);
        platform::ClearFaults();
        const auto now = Snapshot(w);
        if (run.exit_code == 0) {  // no nth operation of this kind: the run went through
          EXPECT_EQ(now, after);
          break;
        }
        ++failed_runs;
        EXPECT_EQ(run.exit_code, fault.exit_code);
        EXPECT_NE(run.err.find("Runtime error " + std::to_string(fault.exit_code) + ": "), std::string::npos)
            << run.err;
        EXPECT_EQ(now.size(), before.size()) << "a temporary file was left behind";
        for (const char* file : kFiles) {
          const auto& content = now.at(file);
          EXPECT_TRUE(content == before.at(file) || content == after.at(file)) << file << " is neither old nor new";
        }
        // /m puts the game and the names file in place together.
        if (command[0] == "/m") {
          EXPECT_EQ(now.at("game.exe") == before.at("game.exe"), now.at("names.dat") == before.at("names.dat"))
              << "the game and the names file no longer match";
        }
      }
      EXPECT_GT(failed_runs, 0) << command[0] << " makes no " << fault.name;
    }
  }
}

// Runs `args` in a fresh work folder with its n-th opening of a file refused
// (EACCES, as a folder or file without permission refuses it), n = 1, 2, ...,
// until standard error holds what `said` gives for that folder; then `check`
// gets that run, where it was said, and whether every file is as it was.
// False when no run said it.
bool RunUntilARefusalSays(const std::vector<std::string>& args,
                          const std::function<std::string(const test::GameWorkplace&)>& said,
                          const std::function<void(const Outcome&, std::size_t, bool)>& check) {
  const test::StdinFromNull no_keys;
  for (int nth = 1; nth < 30; ++nth) {
    test::GameWorkplace w;
    const auto before = Snapshot(w);
    platform::ClearFaults();
    platform::InjectFault(platform::FileOp::Open, nth, EACCES);
    const Outcome run = RunInProcess(w, args);
    platform::ClearFaults();
    const std::string text = said(w);
    const auto at = run.err.find(text);
    if (at == std::string::npos) continue;
    check(run, at + text.size(), Snapshot(w) == before);
    return true;
  }
  return false;
}

const std::string kMustBeWritable =
    " must be writable: the new file is written there first, then renamed over the old one.\n";

// A game folder that takes no new file (the temporary copy refused as by a
// folder without write permission): the report, and a line naming the folder.
TEST(GameCommandFaults, AFolderThatRefusesTheNewGameIsNamed) {
  std::string folder;
  const bool reported = RunUntilARefusalSays(
      {"/m", "s", "game", "names.dat"},
      [&](const test::GameWorkplace& w) {
        folder = std::filesystem::canonical(w.dir.path()).string();
        return "Runtime error 5: creating " + (w / "game.exe").string() + "\n";
      },
      [&](const Outcome& run, std::size_t after, bool unchanged) {
        EXPECT_EQ(run.exit_code, 5);
        if (test::OnWindows) folder = run.err.substr(after + 11, run.err.find(" must") - (after + 11));
        EXPECT_EQ(run.err.substr(after), "The folder " + folder + kMustBeWritable);
        EXPECT_TRUE(unchanged);
      });
  EXPECT_TRUE(reported) << "no run failed at the game's new file";
}

// /n (and /m) in a folder that takes no new names file: "Can't open" as
// specified, then the same line /m gives for the game's folder.
TEST(GameCommandFaults, AFolderThatRefusesTheNewNamesFileIsNamed) {
  const bool reported = RunUntilARefusalSays(
      {"/n", "s", "names.dat"},
      [](const test::GameWorkplace& w) { return "Error: Can't open " + (w / "names.dat").string() + ".\n"; },
      [](const Outcome& run, std::size_t after, bool unchanged) {
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_NE(run.err.find(kMustBeWritable, after), std::string::npos) << run.err;
        EXPECT_TRUE(unchanged);
      });
  EXPECT_TRUE(reported) << "no run failed at the new names file";
}

// A game there that may not be read (mode 000 for anyone but root; here its
// opening for reading is refused): said so, by /m and /c alike, never as
// missing or read-only.
TEST(GameCommandFaults, AGameThatCannotBeReadIsSaidSo) {
  for (const std::vector<std::string>& command : {std::vector<std::string>{"/c", "c", "game", "names.dat"},
                                                  std::vector<std::string>{"/m", "s", "game", "names.dat"}}) {
    SCOPED_TRACE(command[0]);
    const bool reported = RunUntilARefusalSays(
        command,
        [](const test::GameWorkplace& w) { return "Error: " + (w / "game.exe").string() + " cannot be read.\n"; },
        [](const Outcome& run, std::size_t, bool unchanged) {
          EXPECT_EQ(run.exit_code, 1);
          EXPECT_TRUE(unchanged);
        });
    EXPECT_TRUE(reported) << "no run said the game cannot be read";
  }
}

// A shell's file-size limit (ulimit -f, in KiB) below what a command writes:
// the write fails and is reported as such, instead of SIGXFSZ ending the
// program with a hidden half-written copy beside the game.
TEST(GameCommandFaults, AFileSizeLimitIsAFailedWrite) {
  VELMARIN_UNIX_ONLY("a shell's file-size limit (ulimit -f)");
  struct Case {
    const char* command;  // after the program's name, for the shell
    int limit_kib;
    const char* report;
  } cases[] = {
      {"/m s game names.dat", 100, "Runtime error 101: writing game.exe"},
      {"/s s > report.txt", 1, "Runtime error 101: writing standard output"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    test::GameWorkplace w;
    if (std::string(c.command).find("report.txt") != std::string::npos) test::WriteBytes(w / "report.txt", {});
    const auto before = Snapshot(w);
    const std::string script = "ulimit -f " + std::to_string(c.limit_kib) + "; exec -a '" + w.Argv0() + "' '" +
                               VELMARIN_BINARY + "' " + c.command;
    const test::RunResult r = test::RunProgram("/bin/bash", {"-c", script}, w.dir.path());
    EXPECT_EQ(r.exit_code, 101) << r.err;
    EXPECT_NE(r.err.find(c.report), std::string::npos) << r.err;
    auto now = Snapshot(w);
    now.erase("report.txt");  // the shell's redirection: as far as the limit let it grow
    auto expected = before;
    expected.erase("report.txt");
    EXPECT_EQ(now, expected);
  }
}

}  // namespace
}  // namespace vlm
