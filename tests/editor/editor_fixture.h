// The machine as the editor's start leaves it, for calling the controls and
// the text entry directly: graphics mode, the start-up palette, the control
// table fresh and laid out, drawing on the screen, and a headless host that
// plays the given script.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/buttons.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/script.h"
#include "platform/pc/adapter.h"
#include "platform/pc/host.h"
#include "platform/pc/machine.h"
#include "support/test_support.h"
#include "tables/button_table.h"
#include "tables/tables.h"
#include "video/mouse.h"
#include "video/screen.h"

namespace vlm::test {

class EditorFixture : public ::testing::Test {
 protected:
  void SetUp() override { Start(""); }
  void TearDown() override {
    platform::SetHost(nullptr);
    host_.reset();
  }

  // Installs a new host with this script (and a fresh machine).
  void Start(const std::string& script) {
    platform::SetHost(nullptr);
    platform::ResetMachine();
    const platform::ParsedScript parsed = platform::ParseScript(script);
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    host_ = std::make_unique<platform::HeadlessHost>(parsed.script, dir_.path().string());
    platform::SetHost(host_.get());
    EnterGraphicsMode();
    SetPaletteBlock(StartupPalette.data(), 0, 256);
    ButtonTable = BuiltInButtonTable;
    LayoutButtons();
  }

  // Polls the mouse until its buttons read `buttons`.
  static void WaitForButtons(int buttons) {
    while (MouseButtons() != buttons) {
    }
  }

  static int Pixel(int x, int y) {
    return platform::TheAdapter().memory.at(static_cast<std::size_t>(y * platform::ScreenWidth + x));
  }

  TempDir dir_;
  std::unique_ptr<platform::HeadlessHost> host_;
};

}  // namespace vlm::test
