// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh headless machine for each test, with helpers to press keys and use the mouse.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/display.h"
#include "platform/headless/headless_backend.h"
#include "platform/keyboard_machine.h"
#include "platform/machine.h"
#include "platform/mouse_machine.h"
#include "platform/services.h"
#include "tests/support/pixels.h"

// The tests drive the machine: its names come without platform::.
using namespace platform;

class MachineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend_ = std::make_unique<HeadlessBackend>();
    installBackend(*backend_);
    resetMachine();
    Kit = PictureKit{};
    Kit.DisplayType = 5;
    Kit.PictureHeader.assign(401, 0);
    initScreen();
    backend_->stopAt(backend_->now() + 3600);  // a test that waits forever stops instead
  }

  HeadlessBackend& headless() { return *backend_; }

  static void press(uint8_t scan, uint8_t character = 0, bool extended = false, uint8_t flags = 0) {
    keyPressed(PcKey{scan, extended, flags, character});
  }

  static void click(int x, int y) {
    pointerMoved(x, y);
    buttonPressed(0);
    buttonReleased(0);
  }

 private:
  std::unique_ptr<HeadlessBackend> backend_;
};
