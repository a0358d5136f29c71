// file:// URIs, as desktops hand files to a program whose menu entry takes %u.
#pragma once

#include <optional>
#include <string>

namespace vlm {

// The path a file:// URI names (file:///home/me/a%20b.vlm is /home/me/a b.vlm;
// file:///C:/x.vlm is C:/x.vlm); nullopt for anything else, a URI naming
// another machine among them.
std::optional<std::string> PathOfFileUri(const std::string& uri);

}  // namespace vlm
