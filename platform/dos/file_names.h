// How the file services find the file that a name stands for.
// - Names are case-blind, as on DOS: a part of a path that does not exist as
//   written stands for the entry of its folder that equals it ignoring ASCII
//   case (the first in sorted order when several do). A name that matches
//   nothing is left as written, so a new file gets the name as given.
// - A file is replaced where its symbolic links lead, so that the links stay
//   links and their target gets the new content.
#pragma once

#include <string>

namespace vlm::platform {

// `path` with each part that does not exist as written replaced by the entry
// that equals it ignoring case, up to the first part that matches nothing.
std::string FindExisting(const std::string& path);

// The file a replacement of `path` writes: `path` as FindExisting finds it,
// with every level of symbolic links of its last part followed (a dangling
// link gives the path it leads to). 0, or ELOOP for a loop of links.
int ReplacementTarget(const std::string& path, std::string* target);

// '/', and on Windows '\\' too.
bool IsPathSeparator(char c);

// Whether `path` names a place from a root: "/x", and on Windows "\\x" or "C:\\x" too.
bool IsAbsolutePath(const std::string& path);

// "dir/" of "dir/name", "" of "name" (on Windows also "dir\\" and "C:").
std::string FolderPrefixOf(const std::string& path);

// `name` in `folder`, joined by the system's separator where `folder` ends in
// none; `name` as it is when `folder` is empty or `name` starts at a root
// ("/x", and on Windows "\\x" or "C:x").
std::string PathIn(const std::string& folder, const std::string& name);

}  // namespace vlm::platform
