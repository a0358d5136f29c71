// The DOS error number and report an action fails with, for tests of the
// fatal I/O path.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/dos/io_error.h"

namespace vlm::test {

// The IoFailure the action throws; a test failure when it throws none.
inline std::optional<platform::IoFailure> FailureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const platform::IoFailure& e) {
    return e;
  }
  ADD_FAILURE() << "no IoFailure was thrown";
  return std::nullopt;
}

// Its error number (DiskRead when there was none).
inline platform::DosError CodeOf(const std::function<void()>& action) {
  const auto failure = FailureOf(action);
  return failure ? failure->code() : platform::DosError::DiskRead;
}

// Its report, "Runtime error N: ..." (empty when there was none).
inline std::string ReportOf(const std::function<void()>& action) {
  const auto failure = FailureOf(action);
  return failure ? failure->Report() : std::string();
}

}  // namespace vlm::test
