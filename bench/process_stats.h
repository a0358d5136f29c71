// What the window benchmarks read: a running process's figures from /proc,
// and the screen of an Xvfb that keeps it in a file.
#pragma once

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace bench {

// Nanoseconds the process has run on a processor (first field of schedstat).
inline long long CpuNanoseconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
  long long ns = -1;
  in >> ns;
  return ns;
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

}  // namespace bench
