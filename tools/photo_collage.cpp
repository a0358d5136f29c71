// Draws the photo collage and writes it as the table source, as a preview PNG
// in one team's livery, or both.
//
//   photo_collage [--data OUT.cpp] [--preview OUT.png RECORD]
//
// RECORD (1..20) picks a record of the built-in season: its car colours and
// its first driver's helmet colours stand in for the picture's car and helmet
// indices, as the photo view does, shown through the start-up palette.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include "platform/png/png_writer.h"
#include "tables/tables.h"
#include "tools/collage_scenery.h"
#include "tools/photo_encode.h"

namespace {

// Offsets in the built-in season image: records of 146 bytes, a team of 62
// bytes whose car colours start at 26, then its first driver, whose helmet
// colours start at 24.
constexpr std::size_t kRecordBytes = 146, kCarColours = 26, kFirstDriver = 62, kHelmetColours = 24;

bool WritePreview(const std::array<std::uint8_t, 64000>& picture, const std::string& path, int record) {
  const auto image = vlm::BuiltInSeasonImage();
  const std::size_t base = static_cast<std::size_t>(record - 1) * kRecordBytes;
  std::vector<std::uint32_t> argb(picture.size());
  for (std::size_t i = 0; i < picture.size(); ++i) {
    unsigned p = picture[i];
    if (p >= 208 && p <= 223) p = image[base + kCarColours + (p - 208)];
    if (p >= 226 && p <= 239) p = image[base + kFirstDriver + kHelmetColours + (p - 224)];
    std::uint32_t rgb = 0xFF000000;
    for (int k = 0; k < 3; ++k) {
      const unsigned v = vlm::StartupPalette[3 * p + static_cast<unsigned>(k)];
      rgb |= ((v * 255 + 31) / 63) << (16 - 8 * k);
    }
    argb[i] = rgb;
  }
  std::string error;
  if (!vlm::platform::WritePng(path, argb.data(), 320, 200, &error)) {
    std::fprintf(stderr, "photo_collage: %s\n", error.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string data_path, preview_path;
  int record = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--data" && i + 1 < argc) {
      data_path = argv[++i];
    } else if (arg == "--preview" && i + 2 < argc) {
      preview_path = argv[++i];
      record = std::atoi(argv[++i]);
    } else {
      record = -1;
      break;
    }
  }
  if (record < 0 || record > 20 || (data_path.empty() && preview_path.empty()) ||
      (!preview_path.empty() && record < 1)) {
    std::fprintf(stderr, "usage: photo_collage [--data OUT.cpp] [--preview OUT.png RECORD(1..20)]\n");
    return 2;
  }
  try {
    const std::array<std::uint8_t, 64000> picture = vlm::collage::DrawCollage();
    if (!data_path.empty()) {
      std::ofstream out(data_path, std::ios::binary);
      out << vlm::collage::PhotoDataSource(vlm::collage::EncodePhoto(picture));
      if (!out.flush()) {
        std::fprintf(stderr, "photo_collage: cannot write %s\n", data_path.c_str());
        return 1;
      }
    }
    if (!preview_path.empty() && !WritePreview(picture, preview_path, record)) return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "photo_collage: %s\n", e.what());
    return 1;
  }
  return 0;
}
