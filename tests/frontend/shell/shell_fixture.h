// A headless frame loop for the shell's helpers: a runtime with a fixed step and one scene.
#pragma once

#include <optional>

#include <gtest/gtest.h>

#include "app/base/client_version.h"
#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scenes.h"

class ShellFixture : public ::testing::Test {
  // The test-client flag for the fixture's lifetime; gives back the value it had.
  std::optional<ScopedTestClient> testClient_;
 protected:
  explicit ShellFixture(double step = 0.25) {
    testClient_.emplace();
    runtime.SetFixedStep(step);
    engine::Scenes::Register("Game", {});
    engine::Scenes::Load("Game");
    runtime.Step();
  }

  engine::LogCapture log;
  engine::Runtime runtime;
};
