// Shared by the widget tests: a runtime with a UI system of a chosen screen size, in-memory
// preferences, and logging on so that errors can be counted.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/base/client_version.h"
#include "app/base/debug_log.h"
#include "engine/base/log.h"
#include "engine/base/scoped_default.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/io/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/ui_system.h"

namespace widgets_test {

class WidgetsTest : public ::testing::Test {
  // The test-client flag for the fixture's lifetime; gives back the value it had.
  std::optional<ScopedTestClient> testClient_;
 protected:
  WidgetsTest() : prefs_(engine::Preferences::OpenInMemory()), usePrefs_(*prefs_) {
    testClient_.emplace();
    DebugLog::Reload();
    canvas = engine::Object::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->AddComponent<engine::CanvasScaler>();
  }
  ~WidgetsTest() override {
    DebugLog::Reload();
  }

  // A UI box of `size` centred in `parent` (the canvas by default).
  engine::Object* Box(const std::string& name, engine::Vector2 size, engine::Object* parent = nullptr) {
    engine::Object* o = engine::Object::CreateUI(name, parent ? parent : canvas);
    o->rectTransform()->SetSizeDelta(size);
    return o;
  }

  std::unique_ptr<engine::Preferences> prefs_;
  engine::ScopedDefault<engine::Preferences> usePrefs_;
  engine::Runtime runtime;
  engine::UiSystem ui{runtime, {1080, 1920}};
  engine::Object* canvas = nullptr;
};

}  // namespace widgets_test
