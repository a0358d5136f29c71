// Folders: whether one is there, and making those the program keeps its
// user's files in.
#pragma once

#include <string>

namespace vlm::platform {

// Whether `path` is a folder (links followed).
bool IsDirectory(const std::string& path);

// Makes the folder `path` and every missing folder above it. True when it is
// there afterwards; otherwise false with the reason ("PATH: Not a directory")
// in *error.
bool MakeDirectories(const std::string& path, std::string* error);

}  // namespace vlm::platform
