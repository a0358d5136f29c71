// What the window benchmarks share: a running process's figures from /proc,
// the screen of an Xvfb that keeps it in a file, and the measuring steps
// (start until shown, an idle period, the end).
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace bench {

// Nanoseconds the process has run on a processor, summed over all its threads
// (the first field of each task's schedstat: the process's own schedstat is
// its main thread's alone, which leaves out a renderer's or a driver's
// threads; a thread that ends between two readings takes its time with it);
// -1 when the process is gone.
inline long long CpuNanoseconds(pid_t pid) {
  long long total = 0;
  std::error_code error;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task/";
  std::filesystem::directory_iterator task(tasks, error);
  if (error) return -1;
  for (; task != std::filesystem::directory_iterator(); task.increment(error)) {
    std::ifstream in(task->path() / "schedstat");
    long long ns = 0;
    if (in >> ns) total += ns;
  }
  return total;
}

// Peak resident memory in kilobytes (VmHWM), or -1.
inline long long PeakKilobytes(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atoll(line.c_str() + 6);
  }
  return -1;
}

// Times the process's threads gave up the processor of their own accord
// (voluntary_ctxt_switches, summed over its threads): its wake-ups when idle.
inline long long VoluntarySwitches(pid_t pid) {
  long long total = 0;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task/";
  for (const auto& task : std::filesystem::directory_iterator(tasks)) {
    std::ifstream in(task.path() / "status");
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0) total += std::atoll(line.c_str() + 24);
    }
  }
  return total;
}

// Xvfb's screen file (-fbdir), mapped to follow what it shows.
struct ScreenFile {
  const unsigned char* bytes = nullptr;
  std::size_t size = 0;
};

// The mapped screen file, or none (with the reason on standard error).
inline bool MapScreenFile(const char* path, ScreenFile& screen) {
  const int fd = open(path, O_RDONLY);
  struct stat st {};
  if (fd < 0 || fstat(fd, &st) != 0) {
    std::perror(path);
    return false;
  }
  screen.size = static_cast<std::size_t>(st.st_size);
  void* mapped = mmap(nullptr, screen.size, PROT_READ, MAP_SHARED, fd, 0);
  if (mapped == MAP_FAILED) {
    std::perror("mmap");
    return false;
  }
  screen.bytes = static_cast<const unsigned char*>(mapped);
  return true;
}

// Polls `shown` every 250 microseconds until it holds, the process ends or 20
// seconds pass; whether it held.
template <typename Shown>
bool WaitUntilShown(pid_t pid, Shown shown) {
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
    if (shown()) return true;
    if (waitpid(pid, nullptr, WNOHANG) == pid) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(250));
  }
  return false;
}

// A program started under measurement, and how long it took to show.
struct Started {
  pid_t pid = -1;
  double shown_ms = 0;  // from the start until `shown` held
  bool shown = false;
};

// Starts argv[0] with its arguments and waits until `shown` holds; a program
// that never shows is killed (with `what` on standard error).
template <typename Shown>
Started StartUntilShown(char** argv, Shown shown, const char* what) {
  Started started;
  const auto start = std::chrono::steady_clock::now();
  started.pid = fork();
  if (started.pid == 0) {
    execvp(argv[0], argv);
    _exit(127);
  }
  started.shown = WaitUntilShown(started.pid, shown);
  started.shown_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (!started.shown) {
    std::fprintf(stderr, "%s\n", what);
    kill(started.pid, SIGKILL);
    waitpid(started.pid, nullptr, 0);
  }
  return started;
}

// What an idle program costs over a period.
struct Idle {
  double cpu_ms = 0;
  double wakeups_per_second = 0;
};

// Half a second for start-up work to finish, then `seconds` of idling.
inline Idle MeasureIdle(pid_t pid, int seconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const long long cpu_before = CpuNanoseconds(pid);
  const long long switches_before = VoluntarySwitches(pid);
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  Idle idle;
  idle.cpu_ms = static_cast<double>(CpuNanoseconds(pid) - cpu_before) / 1e6;
  idle.wakeups_per_second = static_cast<double>(VoluntarySwitches(pid) - switches_before) / seconds;
  return idle;
}

// Ends a measured program.
inline void Stop(pid_t pid, int signal_number = SIGTERM) {
  kill(pid, signal_number);
  waitpid(pid, nullptr, 0);
}

}  // namespace bench
