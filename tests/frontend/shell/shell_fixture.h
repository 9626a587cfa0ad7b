// A headless frame loop for the shell's helpers: a runtime with a fixed step and one scene.
#pragma once

#include <gtest/gtest.h>

#include "app/base/client_version.h"
#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scenes.h"

class ShellFixture : public ::testing::Test {
 protected:
  explicit ShellFixture(double step = 0.25) {
    ClientVersion::SetTestClient(true);
    runtime.SetFixedStep(step);
    engine::Scenes::Register("Game", {});
    engine::Scenes::Load("Game");
    runtime.Step();
  }
  ~ShellFixture() override { ClientVersion::SetTestClient(false); }

  engine::LogCapture log;
  engine::Runtime runtime;
};
