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

  const bench::Started started = bench::StartUntilShown(
      argv + 3, [&] { return std::memcmp(before.data(), screen, size) != 0; }, "no frame reached the screen");
  if (!started.shown) return 1;
  const bench::Idle idle = bench::MeasureIdle(started.pid, idle_seconds);
  const long long peak_kb = bench::PeakKilobytes(started.pid);
  bench::Stop(started.pid);

  std::printf("first frame:      %8.1f ms   (target under 60 ms)\n", started.shown_ms);
  std::printf("idle CPU time:    %8.1f ms in %d s   (target under 50 ms)\n", idle.cpu_ms, idle_seconds);
  std::printf("idle wake-ups:    %8.1f a second   (target at most 2)\n", idle.wakeups_per_second);
  std::printf("peak memory:      %8.1f MB   (target under 25 MB)\n", peak_kb / 1024.0);
  return 0;
}
