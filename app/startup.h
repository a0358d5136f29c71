// Start-up pieces: the program's directory, the banner, the free-memory check
// for the editor, and the end of a run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vlm {

// The directory part of argument 0: everything up to and including its last
// separator ('/'; on Windows also '\' or a drive's ':'), or empty when it has none (the program was found on PATH, so
// the data directory is the one below the current directory).
std::string ProgramDirectoryOf(const std::string& path);

// The 80-character banner line.
std::string_view BannerLine();
// The banner in white with one empty row below it, then light grey.
void ShowBanner();

// The editor's three off-screen pictures of 64,000 bytes each.
inline constexpr std::int64_t RequiredMemory = 192000;
// True when the largest free block holds RequiredMemory; otherwise reports
// "You need N bytes more free memory" and waits for a key.
bool CheckFreeMemory();

// Releases the pictures; the exit code of a normal end.
int Shutdown();

}  // namespace vlm
