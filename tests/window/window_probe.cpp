// A small program for trying the window host by hand and from tests: draws with
// the primitives and the font, shows the pointer, and prints what it reads
// through the emulated mouse driver and key buffer, one line each:
//
//   ready                     the picture is drawn and the pointer shown
//   buttons B at X Y          the button word changed to B, pointer at pixel (X, Y)
//   key C                     a character or control code from the BIOS buffer
//   key 0 S                   an extended key with scan code S
//   area                      'c' confined the pointer to (0, 0)-(319, 60), at (160, 30)
//   shape probe|arrow         F1 switched the pointer shape
//   shape inverting           'n' gave the arrow a block that inverts the picture under it
//   closed                    the window was closed
//
// A left click leaves a marker (colour 9) at the pixel it landed on.
//
//   window_probe                          in the SDL window (the module beside the program)
//   window_probe --script FILE [--shots DIR]   headless, driven by a replay script
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "platform/headless/headless_host.h"
#include "platform/module/window_module.h"
#include "platform/pc/host.h"
#include "platform/pc/keyboard.h"
#include "tables/tables.h"
#include "video/mouse.h"
#include "video/screen.h"
#include "video/text.h"

namespace {

constexpr int Background = 128;
constexpr int MarkerColour = 9;

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

void DrawScene() {
  using namespace vlm;
  SetPaletteBlock(StartupPalette.data(), 0, 256);
  SetPaletteEntry(63, 63, 63, 255);
  ClearSurface(Background);
  SetPenColour(8);
  Rectangle(2, 2, 317, 197);
  DrawText(8, 8, "Velmarind window probe", 8);
  DrawText(8, 20, "click, type; c confines, F1 shape", 47);
  for (int i = 0; i < 16; ++i) {  // a strip of the grey ramp
    SetPenColour(32 + i);
    FillRectangle(8 + 12 * i, 180, 17 + 12 * i, 190);
  }
  SetPenColour(3);
  Line(220, 40, 300, 90);
  LineTo(220, 90);
  LineTo(220, 40);
}

void RunProbe() {
  using namespace vlm;
  EnterGraphicsMode();
  DrawScene();
  ShowPointer();
  Say("ready");
  int last_buttons = 0;
  bool probe_shape = false;
  for (;;) {
    const int buttons = MouseButtons();
    if (buttons != last_buttons) {
      // Read after the buttons, so that the position is the one at the change
      // (the window reports a movement before the press that ends it).
      const int x = MouseX();
      const int y = MouseY();
      Say("buttons " + std::to_string(buttons) + " at " + std::to_string(x) + " " + std::to_string(y));
      if ((buttons & 1) != 0 && (last_buttons & 1) == 0) {
        HidePointer();
        SetPenColour(MarkerColour);
        PutPixel(x, y);
        ShowPointer();
      }
      last_buttons = buttons;
    }
    if (!platform::KeyWaiting()) continue;
    const std::uint8_t code = platform::ReadKey();
    if (code != 0) {
      Say("key " + std::to_string(code));
      if (code == 'c') {
        SetMouseArea(0, 0, 319, 60, 160, 30);
        Say("area");
      }
      if (code == 'n') {
        // Columns 4..7 of rows 12..15, below the arrow: both mask bits set.
        platform::PointerMask shape = ArrowPointer;
        for (std::size_t row = 12; row < 16; ++row) {
          shape[row] |= 0x0F00;
          shape[16 + row] |= 0x0F00;
        }
        SetPointerShape(shape);
        Say("shape inverting");
      }
      continue;
    }
    const std::uint8_t scan_code = platform::ReadKey();
    Say("key 0 " + std::to_string(scan_code));
    if (scan_code == platform::scan::F1) {
      probe_shape = !probe_shape;
      SetPointerShape(probe_shape ? ProbePointer : ArrowPointer);
      Say(probe_shape ? "shape probe" : "shape arrow");
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string script_path, shot_directory = ".";
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--script") == 0) script_path = argv[i + 1];
    if (std::strcmp(argv[i], "--shots") == 0) shot_directory = argv[i + 1];
  }
  std::unique_ptr<vlm::platform::Host> host;
  try {
    if (script_path.empty()) {
      host.reset(vlm::platform::LoadWindowHost(argv[0], nullptr));
    } else {
      vlm::platform::ParsedScript parsed = vlm::platform::ParseScriptFile(script_path);
      if (parsed.error) {
        std::fprintf(stderr, "%s:%d: %s\n", script_path.c_str(), parsed.error->line, parsed.error->message.c_str());
        return 2;
      }
      host = std::make_unique<vlm::platform::HeadlessHost>(std::move(parsed.script), shot_directory);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "window_probe: %s\n", e.what());
    return 1;
  }
  vlm::platform::SetHost(host.get());
  try {
    RunProbe();
  } catch (const vlm::platform::WindowClosed&) {
    Say("closed");
  }
  vlm::LeaveGraphicsMode();
  vlm::platform::SetHost(nullptr);
  return 0;
}
