// Starts velmarin under an Xvfb whose screen is a file (-fbdir) and measures
// it from outside on its main screen: the time from start until the main
// screen is shown (the first pixel of the palette grid's pure yellow, colour
// 3, on the screen; the title box before it has none), the processor time of
// IDLE_SECONDS of idling, the processor time of HOLD_SECONDS of holding ">>"
// (a team step every 250 ms), the wake-ups a second (voluntary context
// switches) idle on the main screen and in each dialog, and the peak resident
// memory.
//
//   measure_editor SCREEN_FILE IDLE_SECONDS HOLD_SECONDS PROGRAM
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "../process_stats.h"

namespace {

using bench::CpuNanoseconds;
using bench::PeakKilobytes;

// Xvfb keeps a 24-bit screen as 32-bit pixels, blue first; the header comes
// before them, so any aligned word will do.
bool ShowsYellow(const unsigned char* screen, std::size_t size) {
  for (std::size_t i = 0; i + 4 <= size; i += 4) {
    if (screen[i] == 0x00 && screen[i + 1] == 0xFF && screen[i + 2] == 0xFF) return true;
  }
  return false;
}

bool Run(const std::string& command) { return std::system(command.c_str()) == 0; }

const std::string kWindow = "$(xdotool search --sync --name 'Velmarind$' | head -n1)";

// A click on picture pixel (x, y) of the 960 x 720 window.
bool ClickPicture(int x, int y, int button = 1) {
  return Run("xdotool mousemove --window " + kWindow + " " + std::to_string(3 * x + 1) + " " +
             std::to_string((36 * y + 18) / 10) + " click " + std::to_string(button));
}

double WakeupsPerSecond(pid_t pid, int seconds) {
  const long long before = bench::VoluntarySwitches(pid);
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  return static_cast<double>(bench::VoluntarySwitches(pid) - before) / seconds;
}

// Each dialog: how it is opened and closed, in picture pixels.
struct Dialog {
  const char* name;
  int open_x, open_y, open_button;
  int close_x, close_y, close_button;
};
constexpr Dialog kDialogs[] = {
    {"options", 281, 85, 1, 282, 52, 1},        {"save", 262, 70, 1, 282, 52, 1},
    {"load", 301, 70, 1, 282, 52, 1},           {"colour editor", 44, 47, 3, 162, 135, 1},
    {"team exchange", 120, 95, 3, 226, 160, 1}, {"photo", 130, 193, 1, 160, 100, 3},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: measure_editor SCREEN_FILE IDLE_SECONDS HOLD_SECONDS PROGRAM\n");
    return 2;
  }
  bench::ScreenFile mapped;
  if (!bench::MapScreenFile(argv[1], mapped)) return 1;
  const unsigned char* screen = mapped.bytes;
  const std::size_t size = mapped.size;
  const int idle_seconds = std::atoi(argv[2]);
  const int hold_seconds = std::atoi(argv[3]);

  char* program[] = {argv[4], nullptr};
  const bench::Started started = bench::StartUntilShown(
      program, [&] { return ShowsYellow(screen, size); }, "the main screen was not shown");
  if (!started.shown) return 1;
  const pid_t pid = started.pid;
  const bench::Idle idle = bench::MeasureIdle(pid, idle_seconds);

  // Each dialog opened, left alone for a while (after a second for it to
  // settle), and closed.
  double dialog_wakeups[std::size(kDialogs)] = {};
  for (std::size_t i = 0; i < std::size(kDialogs); ++i) {
    const Dialog& d = kDialogs[i];
    ClickPicture(d.open_x, d.open_y, d.open_button);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    dialog_wakeups[i] = WakeupsPerSecond(pid, 4);
    ClickPicture(d.close_x, d.close_y, d.close_button);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }

  // ">>" is picture pixel (300, 117): window pixel (901, 423) in the 960 x 720 window.
  if (!Run("xdotool mousemove --window " + kWindow + " 901 423 mousedown 1")) {
    std::fprintf(stderr, "xdotool failed\n");
    bench::Stop(pid, SIGKILL);
    return 1;
  }
  const long long hold_before = CpuNanoseconds(pid);
  std::this_thread::sleep_for(std::chrono::seconds(hold_seconds));
  const long long hold_after = CpuNanoseconds(pid);
  Run("xdotool mouseup 1");
  const long long peak_kb = PeakKilobytes(pid);
  bench::Stop(pid);

  std::printf("main screen shown: %8.1f ms after start, %.1f ms less the title box's second   (target under 60 ms)\n",
              started.shown_ms, started.shown_ms - 1000.0);
  std::printf("idle CPU time:     %8.1f ms in %d s   (target under 50 ms)\n", idle.cpu_ms, idle_seconds);
  // A repeat that spun through its waits would use the whole period.
  std::printf("holding \">>\":      %8.1f ms CPU in %d s, %d team steps   (target under %d ms, 5 %% of the period)\n",
              (hold_after - hold_before) / 1e6, hold_seconds, hold_seconds * 4, hold_seconds * 50);
  std::printf("idle wake-ups:     %8.1f a second on the main screen   (target at most 2)\n", idle.wakeups_per_second);
  for (std::size_t i = 0; i < std::size(kDialogs); ++i) {
    std::printf("                   %8.1f a second in the %s dialog\n", dialog_wakeups[i], kDialogs[i].name);
  }
  std::printf("peak memory:       %8.1f MB   (target under 25 MB)\n", peak_kb / 1024.0);
  return 0;
}
