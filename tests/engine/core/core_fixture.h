// Shared by the engine core tests: a fresh runtime per test, a log capture, and a component
// that writes every callback it gets into a journal.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace engine::core_test {

using Journal = std::vector<std::string>;

// Records "<label>.<callback>" for each callback; optional actions run inside callbacks.
class Recorder : public Component {
 public:
  Recorder(Journal& j, std::string l) : journal(&j), label(std::move(l)) {}

  Journal* journal;
  std::string label;
  std::function<void(Recorder&)> onUpdate;
  std::function<void(Recorder&)> onStart;
  std::function<void(Recorder&)> onWake;

  void OnWake() override {
    Note("wake");
    if (onWake) onWake(*this);
  }
  void OnEnable() override { Note("enable"); }
  void OnStart() override {
    Note("start");
    if (onStart) onStart(*this);
  }
  void OnUpdate() override {
    Note("update");
    if (onUpdate) onUpdate(*this);
  }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnAppQuit() override { Note("quit"); }
  void OnAppFocus(bool f) override { Note(f ? "focus" : "blur"); }
  void OnAppPause(bool p) override { Note(p ? "pause" : "resume"); }

 private:
  void Note(const char* what) {
    if (journal) journal->push_back(label + "." + what);
  }
};

class CoreTest : public ::testing::Test {
 public:
  Recorder* AddRecorder(Object* o, std::string label) {
    return o->AddComponent<Recorder>(journal, std::move(label));
  }
  // The journal entries that start with `label` + ".", in order.
  Journal Of(const std::string& label) const {
    Journal out;
    for (const std::string& e : journal) {
      if (e.rfind(label + ".", 0) == 0) out.push_back(e.substr(label.size() + 1));
    }
    return out;
  }

  // Declared in this order so that the runtime is torn down first, while the journal and the
  // log capture still exist.
  Journal journal;
  LogCapture log;
  Runtime runtime;
};

}  // namespace engine::core_test
