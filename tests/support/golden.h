// Pictures compared with stored ones ("goldens", tests/AREA/golden/NAME.png).
//
// A picture that matches passes. One that differs, or whose golden is missing,
// fails and is kept beside the golden as NAME.actual.png (ignored by git), so
// the two can be looked at side by side; a later matching run removes it.
// With VELMARIN_REFRESH_GOLDENS=1 in the environment, a golden that differs or
// is missing is written anew from the picture and named on standard output
// ("golden rewritten: PATH"); goldens that match are left untouched, so
// `git status` shows exactly the refreshed ones.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vlm::test {

// tests/AREA/golden/NAME.png of the source tree; in a Windows build
// NAME.win32.png where there is one (a picture that shows a path).
std::filesystem::path GoldenPath(const std::string& area, const std::string& name);

// Where a differing picture is kept: NAME.actual.png beside NAME.png.
std::filesystem::path ActualPathFor(const std::filesystem::path& golden);

// `argb` holds width x height pixels 0xFFRRGGBB, row by row from the top.
::testing::AssertionResult MatchesGolden(const std::filesystem::path& golden, const std::vector<std::uint32_t>& argb,
                                         int width = 320, int height = 200);

}  // namespace vlm::test
