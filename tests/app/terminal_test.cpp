// The program on a terminal: colours and clearing as ANSI sequences, and the
// key wait that a key ends. Pseudo-terminals are POSIX's: on Windows the
// file holds one test that says so.
#include <gtest/gtest.h>

#ifdef _WIN32
TEST(Terminal, IsUnixOnly) { GTEST_SKIP() << "Unix only: the program is driven through a pseudo-terminal"; }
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

using Environment = std::vector<std::pair<std::string, std::string> >;

// Starts `argv` in `dir` on a fresh terminal of a colour terminal's kind,
// with `environment` set on top; *master gets the terminal's other side.
pid_t StartOnTerminal(const std::filesystem::path& dir, std::vector<std::string> argv_storage, int* master,
                      const Environment& environment = {}) {
  const pid_t pid = ::forkpty(master, nullptr, nullptr, nullptr);
  if (pid == 0) {
    if (::chdir(dir.c_str()) != 0) _exit(127);
    ::setenv("TERM", "xterm", 1);
    ::unsetenv("NO_COLOR");
    for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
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
                              const std::string& prompt, const std::string& key, const std::string& last = "\x1b[0m",
                              const Environment& environment = {}) {
  TerminalRun run;
  int master = -1;
  const pid_t pid = StartOnTerminal(dir, argv_storage, &master, environment);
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

// Runs ./velmarin ARGS on a fresh terminal that gets no key, and reads all it
// shows. A program that still runs once it has shown nothing for 10 s waits
// for a key: it is ended, with exit code -1.
TerminalRun RunToTheEndOnTerminal(const std::filesystem::path& dir, std::vector<std::string> args,
                                  const Environment& environment = {}) {
  args.insert(args.begin(), "./velmarin");
  TerminalRun run;
  int master = -1;
  const pid_t pid = StartOnTerminal(dir, args, &master, environment);
  if (pid < 0) return run;
  ReadUntil(master, run.seen, "\x01never shown\x01");  // to the end: the terminal closes
  int status = 0;
  if (::waitpid(pid, &status, WNOHANG) == 0) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
  }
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
  // White is the terminal's own colour in bold, light grey its own colour:
  // readable on a light terminal as on a dark one.
  EXPECT_NE(run.seen.find("\x1b[1;39mVelmarind 1.60"), std::string::npos);
  EXPECT_NE(run.seen.find("\x1b[1;39mvelmarin /?\x1b[22;39m              - this page."), std::string::npos);
  EXPECT_NE(run.seen.find("have \x1b[1;39mno\x1b[22;39m extension,"), std::string::npos);
  EXPECT_EQ(run.seen.find("\x1b[97m"), std::string::npos) << "bright white";
  EXPECT_EQ(run.seen.find("\x1b[37m"), std::string::npos) << "light grey";
  EXPECT_NE(run.seen.find("\x1b[25;1Hhit any key to continue"), std::string::npos);
}

// NO_COLOR and a terminal without colours (TERM=dumb): plain text, no
// clearing, no cursor moves, and the key wait as ever. Long options never
// clear the screen nor wait for a key.
TEST_F(Terminal, PlainTerminalsAndLongOptionsGetNoEscapesOrKeyWaits) {
  test::WriteBytes(dir / "data/fix.vlm", test::SeasonFileBytes(test::MakeDistinctSeason(4)));
  struct Case {
    std::vector<std::string> args;
    Environment environment;
    bool styled;  // cleared and coloured
    bool waits;   // for a key
  } cases[] = {
      {{"/s", "missing"}, {{"NO_COLOR", "1"}}, false, true},
      {{"/s", "missing"}, {{"TERM", "dumb"}}, false, true},
      {{"/s", "missing"}, {{"NO_COLOR", ""}}, true, true},  // set but empty: as if unset
      {{"/?"}, {{"TERM", "dumb"}}, false, true},
      {{"--help"}, {}, false, false},
      {{"--version"}, {}, false, false},
      {{"--bogus"}, {}, false, false},
      {{"fix", "--bogus"}, {}, false, false},
      {{"--fullscreen", "missing"}, {}, false, false},
      {{"--export", "fix"}, {}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + (c.environment.empty() ? "" : " " + c.environment[0].first));
    std::vector<std::string> argv = {"./velmarin"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const TerminalRun run = c.waits ? RunArgvOnTerminal(dir.path(), argv, c.args[0] == "/?" ? "continue" : "not found.",
                                                        "x", "\x01to the end\x01", c.environment)
                                    : RunToTheEndOnTerminal(dir.path(), c.args, c.environment);
    EXPECT_NE(run.exit_code, -1) << "waited for a key; seen: " << run.seen;
    EXPECT_EQ(run.seen.find("\x1b[2J\x1b[H") == 0, c.styled) << "cleared; seen: " << run.seen;
    EXPECT_EQ(run.seen.find('\x1b') != std::string::npos, c.styled) << run.seen;
  }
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
