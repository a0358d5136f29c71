// Starts a program under an Xvfb whose screen is a file (-fbdir), and measures
// from outside: the time from start until its first frame reaches the screen
// (the first change to the white screen), the processor time it then uses in
// IDLE_SECONDS of idling, and its peak resident memory.
//
//   measure SCREEN_FILE IDLE_SECONDS PROGRAM [ARG ...]
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "../process_stats.h"

namespace {

using Clock = std::chrono::steady_clock;

using bench::CpuNanoseconds;
using bench::PeakKilobytes;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: measure SCREEN_FILE IDLE_SECONDS PROGRAM [ARG ...]\n");
    return 2;
  }
  bench::ScreenFile mapped;
  if (!bench::MapScreenFile(argv[1], mapped)) return 1;
  const unsigned char* screen = mapped.bytes;
  const std::size_t size = mapped.size;
  const std::vector<unsigned char> before(screen, screen + size);
  const int idle_seconds = std::atoi(argv[2]);

  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[3], argv + 3);
    _exit(127);
  }
  const bool shown = bench::WaitUntilShown(pid, [&] { return std::memcmp(before.data(), screen, size) != 0; });
  const double first_frame_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  if (!shown) {
    std::fprintf(stderr, "no frame reached the screen\n");
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return 1;
  }
  // Half a second for start-up work to finish, then the idle period.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const long long cpu_before = CpuNanoseconds(pid);
  const long long switches_before = bench::VoluntarySwitches(pid);
  std::this_thread::sleep_for(std::chrono::seconds(idle_seconds));
  const long long cpu_after = CpuNanoseconds(pid);
  const long long switches_after = bench::VoluntarySwitches(pid);
  const long long peak_kb = PeakKilobytes(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);

  std::printf("first frame:      %8.1f ms   (target under 60 ms)\n", first_frame_ms);
  std::printf("idle CPU time:    %8.1f ms in %d s   (target under 50 ms)\n", (cpu_after - cpu_before) / 1e6,
              idle_seconds);
  std::printf("idle wake-ups:    %8.1f a second   (target at most 2)\n",
              static_cast<double>(switches_after - switches_before) / idle_seconds);
  std::printf("peak memory:      %8.1f MB   (target under 25 MB)\n", peak_kb / 1024.0);
  return 0;
}
