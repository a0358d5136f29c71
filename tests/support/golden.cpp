/*
 * Checks a test's pixels against a stored PNG and reports the outcome as a gtest result.
 * GoldenPath picks the stored file; MatchesGolden reads it and has Difference put the first
 * mismatch into words. Only a difference leads to a write: over the golden when refreshing,
 * otherwise to the path from ActualPathFor.
 */
#include "support/golden.h"

#include <cstdlib>
#include <iostream>
#include <optional>
#include <system_error>

#include "platform/png/png_reader.h"
#include "platform/png/png_writer.h"
#include "support/test_support.h"

namespace vlm::test {

namespace fs = std::filesystem;

namespace {

// Looked up anew at each call. Only the exact value "1" counts, so "0", "true" or an empty value
// leaves the goldens alone.
bool Refreshing() {
  const char* value = std::getenv("VELMARIN_REFRESH_GOLDENS");
  return value != nullptr && std::string(value) == "1";
}

// How the picture differs from the stored one, or nothing when it does not.
std::optional<std::string> Difference(const std::optional<platform::PngPicture>& stored,
                                      const std::vector<std::uint32_t>& argb, int width, int height) {
  if (!stored) return "is missing or unreadable";
  if (stored->width != width || stored->height != height) {
    return "is " + std::to_string(stored->width) + " x " + std::to_string(stored->height) + ", the picture " +
           std::to_string(width) + " x " + std::to_string(height);
  }
  std::size_t differing = 0, first = 0;
  // Runs from the last pixel to the first, so `first` is overwritten until it holds the lowest
  // differing index. Both pictures can share one index because the sizes were compared above.
  for (std::size_t i = argb.size(); i-- > 0;) {
    if (argb[i] != stored->argb[i]) ++differing, first = i;
  }
  if (differing == 0) return std::nullopt;
  const auto w = static_cast<std::size_t>(width);
  // With a width of 320, index 645 is column 645 % 320 = 5 of row 645 / 320 = 2, shown as (5, 2).
  return "differs in " + std::to_string(differing) + " pixels, the first at (" + std::to_string(first % w) + ", " +
         std::to_string(first / w) + ")";
}

}  // namespace

fs::path GoldenPath(const std::string& area, const std::string& name) {
  const fs::path folder = fs::path(VELMARIN_SOURCE_DIR) / "tests" / area / "golden";
  // A picture that shows a path has a Windows look too ('\\' in the path).
  if (const fs::path windows = folder / (name + ".win32.png"); OnWindows && fs::exists(windows)) return windows;
  return folder / (name + ".png");
}

fs::path ActualPathFor(const fs::path& golden) {
  fs::path actual = golden;
  // Replaces the last extension only: "a.png" becomes "a.actual.png" and "a.win32.png" becomes
  // "a.win32.actual.png", so the two looks never share a kept picture.
  actual.replace_extension(".actual.png");
  return actual;
}

::testing::AssertionResult MatchesGolden(const fs::path& golden, const std::vector<std::uint32_t>& argb, int width,
                                         int height) {
  // Has to come first: Difference indexes by this size, and WritePng gets a bare pointer without a
  // length.
  if (argb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return ::testing::AssertionFailure() << "the picture holds " << argb.size() << " pixels, not " << width << " x "
                                         << height;
  }
  const fs::path actual = ActualPathFor(golden);
  const std::optional<std::string> difference = Difference(platform::ReadPng(golden.string()), argb, width, height);
  // Takes the errors of the clean-up and folder steps, which must not change the verdict. A folder
  // that could not be created still shows up when WritePng fails.
  std::error_code ignored;
  if (!difference) {
    fs::remove(actual, ignored);  // left by an earlier failing run
    return ::testing::AssertionSuccess();
  }
  std::string error;
  if (Refreshing()) {
    fs::create_directories(golden.parent_path(), ignored);
    if (!platform::WritePng(golden.string(), argb.data(), width, height, &error)) {
      return ::testing::AssertionFailure() << "cannot rewrite " << golden << ": " << error;
    }
    fs::remove(actual, ignored);
    std::cout << "golden rewritten: " << golden.string() << std::endl;
    return ::testing::AssertionSuccess();
  }
  if (!platform::WritePng(actual.string(), argb.data(), width, height, &error)) {
    return ::testing::AssertionFailure() << golden << " " << *difference << "; this run's picture could not be kept ("
                                         << error << ")";
  }
  return ::testing::AssertionFailure() << golden << " " << *difference << "; this run's picture is " << actual
                                       << " (VELMARIN_REFRESH_GOLDENS=1 rewrites the golden)";
}

}  // namespace vlm::test
