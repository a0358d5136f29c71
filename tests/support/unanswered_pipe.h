// A named pipe that nobody writes to, for the tests that the program never
// waits on one: a watcher tries to open it for writing without waiting, which
// succeeds only while a reader has it open (or waits in its open). It then
// notes that a reader came and closes its end, so that reader sees an empty
// file and goes on instead of hanging the test. Unix only (mkfifo).
#pragma once

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace vlm::test {

class UnansweredPipe {
 public:
  explicit UnansweredPipe(const std::filesystem::path& path) : path_(path.string()) {
    made_ = ::mkfifo(path_.c_str(), 0644) == 0;
    if (made_) watcher_ = std::thread([this] { Watch(); });
  }
  ~UnansweredPipe() {
    stop_ = true;
    if (watcher_.joinable()) watcher_.join();
  }
  UnansweredPipe(const UnansweredPipe&) = delete;
  UnansweredPipe& operator=(const UnansweredPipe&) = delete;

  bool Made() const { return made_; }
  // Whether anything opened the pipe for reading so far.
  bool ReaderCame() const { return reader_came_; }

 private:
  void Watch() {
    while (!stop_) {
      const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) {
        reader_came_ = true;
        ::close(fd);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  std::string path_;
  bool made_ = false;
  std::atomic<bool> stop_{false};
  std::atomic<bool> reader_came_{false};
  std::thread watcher_;
};

}  // namespace vlm::test
#endif
