// The fixture of the in-build tools' scenes: the game-view fixture over a data folder of its
// own (where the tools write their level files), an event system that outlives the scenes the
// tools switch between, and presses on the tools' buttons by object name.
#pragma once

#include <string>

#include "engine/base/scoped_default.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/input/event_system.h"
#include "engine/io/data_folder.h"
#include "engine/ui/button.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/frontend/gameview/gameview_fixture.h"

namespace gameview_test {

class ToolSceneFixture : public GameViewFixture {
 protected:
  ToolSceneFixture() : data_(folder_.Path()), dataScope_(data_) {
    engine::Object::Create("EventSystem")->AddComponent<engine::EventSystem>()->object().MarkPersistent();
  }

  // Loads the scene and lets its first frames run.
  void Open(const char* scene) {
    engine::Scenes::Load(scene);
    StepSeconds(0.3);
  }
  // Presses the button on the object of that name, then runs a frame.
  void Press(const std::string& name) {
    engine::Object* o = engine::Object::Find(name);
    ASSERT_NE(o, nullptr) << name;
    o->GetComponent<engine::Button>()->Press();
    runtime.Step();
  }

  engine::testing_support::TempFolder folder_;
  engine::DataFolder data_;
  engine::ScopedDefault<engine::DataFolder> dataScope_;
};

}  // namespace gameview_test
