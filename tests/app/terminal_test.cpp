// The program on a terminal: colours and clearing as ANSI sequences, and the
// key wait that a key ends.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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

struct TerminalRun {
  std::string seen;
  int exit_code = -1;
};

// Runs the program on a fresh terminal, sends `key` once `prompt` is shown.
TerminalRun RunOnTerminal(const std::filesystem::path& dir, const std::vector<std::string>& args,
                          const std::string& prompt, const std::string& key) {
  TerminalRun run;
  int master = -1;
  const pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
  if (pid == 0) {
    if (::chdir(dir.c_str()) != 0) _exit(127);
    std::vector<std::string> storage = {"./velmarin"};
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& s : storage) argv.push_back(s.data());
    argv.push_back(nullptr);
    ::execv("./velmarin", argv.data());
    _exit(127);
  }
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
  ReadUntil(master, run.seen, "\x1b[0m");  // the colours given back at the end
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

}  // namespace
}  // namespace vlm
