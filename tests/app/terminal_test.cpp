// The program on a terminal: colours and clearing as ANSI sequences, and the
// key wait that a key ends. Pseudo-terminals are POSIX's: on Windows the
// file holds one test that says so.
#include <gtest/gtest.h>

#ifdef _WIN32
#include "support/test_support.h"

TEST(Terminal, IsUnixOnly) { VELMARIN_UNIX_ONLY("the program is driven through a pseudo-terminal"); }
#else
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "support/game_fixture.h"
#include "support/test_support.h"

namespace vlm {
namespace {

// Reads from the terminal until `wanted` has appeared (or nothing comes for 10 s).
bool ReadUntil(int master, std::string& seen, const std::string& wanted) {
  while (seen.find(wanted) == std::string::npos) {
    pollfd ready{master, POLLIN, 0};
    if (::poll(&ready, 1, 10000) <= 0) return false;
    char buffer[512];
    const ssize_t got = ::read(master, buffer, sizeof buffer);
    if (got <= 0) return false;
    seen.append(buffer, static_cast<std::size_t>(got));
  }
  return true;
}

// Starts `argv` in `dir` on a fresh terminal; *master gets the terminal's other side.
pid_t StartOnTerminal(const std::filesystem::path& dir, std::vector<std::string> argv_storage, int* master) {
  const pid_t pid = ::forkpty(master, nullptr, nullptr, nullptr);
  if (pid == 0) {
    if (::chdir(dir.c_str()) != 0) _exit(127);
    std::vector<char*> argv;
    for (auto& s : argv_storage) argv.push_back(s.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

struct TerminalRun {
  std::string seen;
  int exit_code = -1;
  int signal = 0;         // the signal that ended the program, if one did
  termios modes_after{};  // the terminal's modes once the program had ended
};

// Runs `argv` on a fresh terminal, sends `key` once `prompt` is shown, and
// reads on until `last` (by default the colours given back at the end).
TerminalRun RunArgvOnTerminal(const std::filesystem::path& dir, std::vector<std::string> argv_storage,
                              const std::string& prompt, const std::string& key, const std::string& last = "\x1b[0m") {
  TerminalRun run;
  int master = -1;
  const pid_t pid = StartOnTerminal(dir, argv_storage, &master);
  if (pid < 0) return run;
  if (ReadUntil(master, run.seen, prompt)) {
    ::usleep(100000);  // let the program reach its key wait
    int early = 0;
    EXPECT_EQ(::waitpid(pid, &early, WNOHANG), 0) << "ended without waiting for a key";
    EXPECT_EQ(::write(master, key.data(), key.size()), static_cast<ssize_t>(key.size()));
  } else {
    ADD_FAILURE() << "prompt never shown; seen: " << run.seen;
    ::kill(pid, SIGKILL);
  }
  ReadUntil(master, run.seen, last);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // The master shares the terminal's modes with the program's side.
  ::tcgetattr(master, &run.modes_after);
  ::close(master);
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return run;
}

// The program itself, started as ./velmarin ARGS.
TerminalRun RunOnTerminal(const std::filesystem::path& dir, const std::vector<std::string>& args,
                          const std::string& prompt, const std::string& key) {
  std::vector<std::string> argv = {"./velmarin"};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunArgvOnTerminal(dir, argv, prompt, key);
}

// Runs ./velmarin ARGS on a fresh terminal that gets no key, and reads all it shows.
TerminalRun RunToTheEndOnTerminal(const std::filesystem::path& dir, std::vector<std::string> args) {
  args.insert(args.begin(), "./velmarin");
  TerminalRun run;
  int master = -1;
  const pid_t pid = StartOnTerminal(dir, args, &master);
  if (pid < 0) return run;
  ReadUntil(master, run.seen, "\x01never shown\x01");  // to the end: the terminal closes
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(master);
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class Terminal : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(VELMARIN_BINARY, dir / "velmarin");
    std::filesystem::create_directory(dir / "data");
  }
  test::TempDir dir;
};

TEST_F(Terminal, UsagePageIsColouredAndWaitsForAKey) {
  // An extended key (an escape sequence) counts as one key.
  const TerminalRun run = RunOnTerminal(dir.path(), {"/?"}, "hit any key to continue", "\x1b[D");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.seen.rfind("\x1b[2J\x1b[H", 0), 0u) << "the screen is cleared first";
  EXPECT_NE(run.seen.find("\x1b[97mVelmarind 1.60"), std::string::npos);
  EXPECT_NE(run.seen.find("\x1b[97mvelmarin /?\x1b[37m              - this page."), std::string::npos);
  EXPECT_NE(run.seen.find("have \x1b[97mno\x1b[37m extension,"), std::string::npos);
  EXPECT_NE(run.seen.find("\x1b[25;1Hhit any key to continue"), std::string::npos);
}

TEST_F(Terminal, ErrorMessageWaitsForAKey) {
  const TerminalRun run = RunOnTerminal(dir.path(), {"/s", "missing"}, "not found.", "x");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.seen.find("Error: ./data/missing.vlm not found."), std::string::npos);
}

TEST_F(Terminal, KeyWaitTakesTheWholeKeyAndLeavesNothingForTheNextReader) {
  // After the program, the shell's next reader shows in hex whatever of the
  // key was left on the terminal.
  const std::string script = "./velmarin /s missing; stty -icanon min 0 time 2; echo LEFT; od -An -tx1; echo END";
  struct Case {
    const char* what;
    std::string key;
  } cases[] = {
      {"a letter", "x"},
      {"a letter of two UTF-8 bytes", "\xc3\xb6"},
      {"a sign of three UTF-8 bytes", "\xe2\x82\xac"},
      {"a character of four UTF-8 bytes", "\xf0\x9f\x8f\x81"},
      {"an extended key", "\x1b[D"},
  };
  for (const Case& c : cases) {
    const TerminalRun run = RunArgvOnTerminal(dir.path(), {"/bin/sh", "-c", script}, "not found.", c.key, "END");
    const auto left = run.seen.find("LEFT");
    const auto end = run.seen.rfind("END");
    ASSERT_NE(left, std::string::npos) << c.what << "; seen: " << run.seen;
    ASSERT_NE(end, std::string::npos) << c.what << "; seen: " << run.seen;
    std::string rest = run.seen.substr(left + 4, end - left - 4);
    std::erase_if(rest, [](char ch) { return ch == '\r' || ch == '\n'; });
    EXPECT_EQ(rest, "") << c.what;
  }
}

TEST_F(Terminal, InterruptAtTheKeyWaitGivesTheTerminalBack) {
  const TerminalRun run = RunOnTerminal(dir.path(), {"/s", "missing"}, "not found.", "\x03");
  EXPECT_EQ(run.signal, SIGINT);
  EXPECT_NE(run.modes_after.c_lflag & ECHO, 0u) << "echo left off";
  EXPECT_NE(run.modes_after.c_lflag & ICANON, 0u) << "line editing left off";
  EXPECT_NE(run.seen.find("\x1b[0m"), std::string::npos) << "colours not given back";
}

// Names from a season file (one from a forum, say) that hold control bytes:
// escape sequences, a bell, a tab, DEL. On a terminal each shows as '?'; into
// a pipe the bytes stay exact.
TEST_F(Terminal, ControlBytesOfNamesShowAsQuestionMarksOnATerminalOnly) {
  Season season = test::MakeDistinctSeason(4);
  test::PutName(season.Teams[1].TeamName, "X Evil\x1b[2J", 0);
  test::PutName(season.Teams[1].EngineName, "E\tng\x7f", 0);
  test::PutName(season.Drivers[1].DriverName,
                "\x1b]0;owned\x07"
                "Bob",
                0);
  test::WriteBytes(dir / "data/ctl.vlm", test::SeasonFileBytes(season));
  struct Case {
    std::vector<std::string> args;
    std::string exact, shown;  // as they are, and as a terminal shows them
  } cases[] = {
      {{"/s", "ctl"}, "X Evil\x1b[2J E\tng\x7f", "X Evil?[2J E?ng?"},
      {{"/s", "ctl"},
       "\x1b]0;owned\x07"
       "Bob",
       "?]0;owned?Bob"},
      {{"/e", "ctl", "1"}, "data/Evil\x1b[2J.car created.", "data/Evil?[2J.car created."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.shown);
    const TerminalRun on_terminal = RunToTheEndOnTerminal(dir.path(), c.args);
    EXPECT_EQ(on_terminal.exit_code, 0);
    EXPECT_NE(on_terminal.seen.find(c.shown), std::string::npos) << on_terminal.seen;
    EXPECT_EQ(on_terminal.seen.find(c.exact), std::string::npos) << "control bytes reached the terminal";
    const test::RunResult piped = test::RunProgram((dir / "velmarin").string(), c.args, dir.path());
    EXPECT_EQ(piped.exit_code, 0);
    EXPECT_NE((piped.out + piped.err).find(c.exact), std::string::npos) << piped.out << piped.err;
  }
}

}  // namespace
}  // namespace vlm
#endif
