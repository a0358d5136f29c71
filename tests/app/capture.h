// Catches what the code under test writes on standard error (the text screen)
// or standard output into a file, for the lifetime of the object.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "support/test_support.h"

namespace vlm::test {

class OutputCapture {
 public:
  explicit OutputCapture(int target = 2) : fd_(target), path_(dir_ / "captured") {
    std::fflush(nullptr);
    saved_ = ::dup(fd_);
    WriteBytes(path_, {});
    const int fd = ::open(path_.string().c_str(), O_WRONLY | O_TRUNC);
    ::dup2(fd, fd_);
    ::close(fd);
  }
  ~OutputCapture() { Restore(); }
  OutputCapture(const OutputCapture&) = delete;
  OutputCapture& operator=(const OutputCapture&) = delete;

  // Everything written so far; stops the capture.
  std::string Text() {
    Restore();
    return ReadText(path_);
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    ::dup2(saved_, fd_);
    ::close(saved_);
    saved_ = -1;
  }
  int fd_;
  TempDir dir_;
  std::filesystem::path path_;
  int saved_ = -1;
};

}  // namespace vlm::test
