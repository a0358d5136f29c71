/*
 * Compares the version text at each variant's signature offset and keeps the result in two
 * program-wide variables, the variant number and its offsets.
 */
#include "season/game_layout.h"

#include <algorithm>

#include "platform/dos/files.h"

namespace vlm {

std::int16_t GameVariant = 0;
GameLayoutOffsets GameLayout{};

bool DetectGameVariant(const std::string& path) {
  GameVariant = 0;
  for (std::int16_t variant = 1; variant <= GameVariantCount; ++variant) {
    // Near the end of a short file fewer bytes can come back, hence the size test before the
    // comparison.
    const auto bytes =
        platform::ReadFileRange(path, GameSignatureOffsets[static_cast<std::size_t>(variant)], GameVersionText.size());
    // A later match replaces an earlier one: the highest-numbered variant wins.
    if (bytes.size() == GameVersionText.size() && std::equal(bytes.begin(), bytes.end(), GameVersionText.begin())) {
      GameVariant = variant;
    }
  }
  if (GameVariant == 0) return false;
  SelectGameLayout(GameVariant);
  return true;
}

void SelectGameLayout(std::int16_t variant) {
  if (variant < 1 || variant > GameVariantCount) return;
  GameLayout = GameLayouts[static_cast<std::size_t>(variant)];
}

}  // namespace vlm
