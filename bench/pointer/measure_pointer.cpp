// Starts a program with a 960 x 720 window on the X display of DISPLAY and
// measures it from outside: the processor time it takes while the pointer
// moves over its window 100 times a second for SECONDS (XWarpPointer, real
// motion events), as a share of one core. With --undo N, the program is
// velmarin: N changes are made with clicks, then undone with N Ctrl+Z, and
// the processor time of one undo is given (less what the same time idle takes).
//
//   measure_pointer NAME SECONDS [--undo N] PROGRAM [ARG ...]
//
// NAME is the end of the window's title, as `xdotool search --name` takes it.
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "../process_stats.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string Output(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    pclose(pipe);
  }
  return out;
}

bool Run(const std::string& command) { return std::system(command.c_str()) == 0; }

// Window pixel of picture pixel (x, y) in the 960 x 720 window.
int WindowX(int x) { return 3 * x + 1; }
int WindowY(int y) { return (36 * y + 18) / 10; }

bool ClickPicture(const std::string& window, int x, int y) {
  return Run("xdotool mousemove --window " + window + " " + std::to_string(WindowX(x)) + " " +
             std::to_string(WindowY(y)) + " click 1");
}

// Milliseconds of processor time the process takes over `action`.
template <typename Action>
double CpuMsOver(pid_t pid, Action action) {
  const long long before = bench::CpuNanoseconds(pid);
  action();
  return (bench::CpuNanoseconds(pid) - before) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: measure_pointer NAME SECONDS [--undo N] PROGRAM [ARG ...]\n");
    return 2;
  }
  const std::string name = argv[1];
  const double seconds = std::atof(argv[2]);
  int first = 3, undos = 0;
  if (std::string(argv[3]) == "--undo" && argc >= 6) {
    undos = std::atoi(argv[4]);
    first = 5;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    execv(argv[first], argv + first);
    _exit(127);
  }
  auto stop = [&](int code) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return code;
  };
  std::string window = Output("xdotool search --sync --onlyvisible --name '" + name + "$' | head -n1");
  while (!window.empty() && (window.back() == '\n')) window.pop_back();
  if (window.empty()) {
    std::fprintf(stderr, "no window named %s\n", name.c_str());
    return stop(1);
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return stop(1);
  const Window target = std::stoul(window);
  // Settled: the title box's second over, the first frames shown.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  XWarpPointer(display, None, target, 0, 0, 0, 0, 480, 360);
  XSync(display, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  // 100 moves a second round a circle over the middle of the picture, each
  // a few picture pixels from the one before.
  const int moves = static_cast<int>(seconds * 100);
  const double motion_ms = CpuMsOver(pid, [&] {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < moves; ++i) {
      const double angle = i * 0.05;
      XWarpPointer(display, None, target, 0, 0, 0, 0, 480 + static_cast<int>(200 * std::cos(angle)),
                   360 + static_cast<int>(150 * std::sin(angle)));
      XFlush(display);
      std::this_thread::sleep_until(start + std::chrono::milliseconds(10 * (i + 1)));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the last moves taken in
  });
  const double period_ms = moves * 10.0 + 50.0;
  std::printf("%-24s %6.1f %% of a core while the pointer moves (%.0f ms CPU in %.1f s, 100 moves a second)\n",
              name.c_str(), 100.0 * motion_ms / period_ms, motion_ms, period_ms / 1000.0);

  if (undos > 0) {
    // Changes as bench/undo makes them: a swatch, then a part of the car.
    for (int i = 0; i < undos; ++i) {
      if (!ClickPicture(window, i % 2 != 0 ? 155 : 95, i % 2 != 0 ? 25 : 4) || !ClickPicture(window, 120, 95)) {
        std::fprintf(stderr, "xdotool failed\n");
        return stop(1);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // The pointer left where it is; each Ctrl+Z 150 ms after the one before.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const Clock::time_point start = Clock::now();
    const double undo_ms = CpuMsOver(pid, [&] {
      std::string keys = "xdotool key --delay 150";
      for (int i = 0; i < undos; ++i) keys += " ctrl+z";
      Run(keys);
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
    });
    const double took_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const double idle_ms =
        CpuMsOver(pid, [&] { std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(took_ms))); });
    std::printf("%-24s %6.2f ms of processor time an undo (%d undos: %.1f ms CPU, %.1f ms of it idle)\n", name.c_str(),
                (undo_ms - idle_ms) / undos, undos, undo_ms, idle_ms);
  }
  XCloseDisplay(display);
  return stop(0);
}
