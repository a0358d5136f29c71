// The machine as the main screen leaves it when it opens a dialog: graphics
// mode, the start-up palette, the pictures taken, the buttons laid out, the
// built-in season loaded as the session's season and the pointer shown, with a StepHost feeding it.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "dialogs/step_host.h"
#include "platform/pc/adapter.h"
#include "platform/pc/mouse_driver.h"

namespace vlm::test {

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  bool Run(const std::function<void()>& dialog) { return RunDialog(dialog); }

  static std::vector<std::uint8_t> Screen();
  static const platform::MouseState& Mouse() { return platform::TheMouse(); }
  // How many pixels of `colour` the box (x1, y1)-(x2, y2) of the screen holds.
  static int CountColour(int x1, int y1, int x2, int y2, int colour);

  StepHost host;
};

}  // namespace vlm::test
