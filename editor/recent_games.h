// The Game panel's last games: the game.exe paths it used, latest first,
// each once, at most RecentGameCount of them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vlm {

inline constexpr std::size_t RecentGameCount = 8;

// `exe` put first in `recent` (moved there when it was further down), the
// oldest dropped beyond RecentGameCount.
void NoteRecentGame(std::vector<std::string>& recent, const std::string& exe);

// The games to offer: `recent` first (at most RecentGameCount), then each
// of `found` that is not among them.
std::vector<std::string> GamesToOffer(const std::vector<std::string>& recent, const std::vector<std::string>& found);

}  // namespace vlm
