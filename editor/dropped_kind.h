// What a file dropped onto the window (or named by --open) is taken for.
#pragma once

#include <string>

namespace vlm {

// The last part of a path, after its last / or \.
std::string FileNameOf(const std::string& path);
// The extension of the file `path` names, in small letters (".toml"); empty when it has none.
std::string LowerExtensionOf(const std::string& path);

// What a dropped path is taken for, by its extension (any letter case) or as
// a folder.
enum class DroppedKind { SeasonFile, TextSeason, Game, Unknown };
DroppedKind DroppedKindOf(const std::string& path);

}  // namespace vlm
