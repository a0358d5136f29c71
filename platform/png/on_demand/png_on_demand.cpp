// EncodeIndexedPng for velmarin itself: libpng is loaded when the first sheet
// is made, not when the program starts, so that no other command pays for
// loading it (and zlib) at every start.
#include <array>

#include "platform/os/os_module.h"
#include "platform/png/png_image.h"
#include "platform/png/png_writer.h"

namespace vlm::platform {

namespace {

// The names the library goes by on the systems the program is built for.
constexpr std::array<const char*, 4> LibraryNames = {"libpng16.so.16", "libpng16.16.dylib", "libpng16.dll",
                                                     "libpng16-16.dll"};

struct Library {
  PngWriteToMemory write_to_memory = nullptr;
  PngFree free_image = nullptr;
  std::string error;
};

const Library& LoadedLibrary() {
  static const Library library = [] {
    Library loaded;
    for (const char* name : LibraryNames) {
      std::string reason;
      void* module = os::OpenModule(name, &reason);
      if (module == nullptr) {
        if (loaded.error.empty()) loaded.error = reason;
        continue;
      }
      loaded.write_to_memory =
          reinterpret_cast<PngWriteToMemory>(os::ModuleFunction(module, "png_image_write_to_memory"));
      loaded.free_image = reinterpret_cast<PngFree>(os::ModuleFunction(module, "png_image_free"));
      if (loaded.write_to_memory != nullptr && loaded.free_image != nullptr) return loaded;
      loaded.error = std::string(name) + " lacks png_image_write_to_memory";
    }
    loaded.write_to_memory = nullptr;
    return loaded;
  }();
  return library;
}

}  // namespace

bool EncodeIndexedPng(const std::uint8_t* indices, int width, int height, const std::uint32_t* rgb,
                      std::vector<std::uint8_t>& bytes, std::string* error) {
  const Library& library = LoadedLibrary();
  if (library.write_to_memory == nullptr) {
    if (error != nullptr) *error = "libpng could not be loaded: " + library.error;
    return false;
  }
  return EncodeIndexedPngWith(library.write_to_memory, library.free_image, indices, width, height, rgb, bytes, error);
}

}  // namespace vlm::platform
