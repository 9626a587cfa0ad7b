// Shared by the view framework's tests: a runtime with UI and world systems, in-memory
// preferences, logging on, the framework's templates, the canvas root and the UI camera, and
// a family of test views that write every call they get into one trace.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/base/client_version.h"
#include "app/base/debug_log.h"
#include "app/views/base_view.h"
#include "app/views/context_manager.h"
#include "app/views/ui_manager.h"
#include "app/views/view_templates.h"
#include "engine/base/scoped_default.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "engine/io/preferences.h"
#include "engine/motion/state_animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world_system.h"

namespace views_test {

// Every call of every traced view, as "Name.Call".
inline std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}

// A plain view that records its calls; it shows itself on enter and hides on exit.
class TraceView : public BaseView {
 public:
  void OnEnter(BaseContext* c) override { Record("OnEnter", c); SetActive(true); }
  void OnExit(BaseContext* c) override { Record("OnExit", c); SetActive(false); }
  void OnPause(BaseContext* c) override { Record("OnPause", c); }
  void OnResume(BaseContext* c) override { Record("OnResume", c); }
  BaseContext* lastContext = nullptr;

 private:
  void Record(const char* call, BaseContext* c) {
    lastContext = c;
    Trace().push_back(object().name() + "." + call);
  }
};

// An animated view that records its calls and its end hooks.
class TraceAnimateView : public AnimateView {
 public:
  void OnEnter(BaseContext* c) override { SetActive(true); Record("OnEnter"); AnimateView::OnEnter(c); }
  void OnExit(BaseContext* c) override { Record("OnExit"); AnimateView::OnExit(c); }
  void OnPause(BaseContext* c) override { Record("OnPause"); AnimateView::OnPause(c); }
  void OnResume(BaseContext* c) override { Record("OnResume"); AnimateView::OnResume(c); }
  void OnEnterAnimEnd(BaseContext*) override { Record("OnEnterAnimEnd"); }
  void OnPauseAnimEnd(BaseContext*) override { Record("OnPauseAnimEnd"); }
  void OnResumeAnimEnd(BaseContext*) override { Record("OnResumeAnimEnd"); }
  void OnExitAnimEnd(BaseContext*) override { Record("OnExitAnimEnd"); SetActive(false); }
  void OnInit() override { Record("OnInit"); }

 private:
  void Record(const char* call) { Trace().push_back(object().name() + "." + call); }
};

// View types of the tests. Made on first use, so that they never depend on the order in which
// the program's statics are built.
inline const UIType& FullA() {
  static const UIType t("View/Test/FullA", CanvasConfig::NORMAL_CANVANS_CONFIG);
  return t;
}
inline const UIType& FullB() {
  static const UIType t("View/Test/FullB", CanvasConfig::NORMAL_CANVANS_CONFIG);
  return t;
}
inline const UIType& DialogD() {
  static const UIType t("View/Test/DialogD", CanvasConfig::DIALOG_CANVANS_CONFIG);
  return t;
}
inline const UIType& AnimatedV() {
  static const UIType t("View/Test/AnimatedV", CanvasConfig::NORMAL_CANVANS_CONFIG);
  return t;
}
inline const UIType& AnimatedDialog() {
  static const UIType t("View/Test/AnimatedDialog", CanvasConfig::DIALOG_CANVANS_CONFIG);
  return t;
}
inline const UIType& Missing() {
  static const UIType t("View/Test/NoSuchTemplate", CanvasConfig::DIALOG_CANVANS_CONFIG);
  return t;
}

class FullAContext : public BaseContext {
 public:
  explicit FullAContext(int arg = 0) : BaseContext(FullA()), argument(arg) {}
  int argument;
};
class FullBContext : public BaseContext {
 public:
  FullBContext() : BaseContext(FullB()) {}
};
class DialogDContext : public BaseContext {
 public:
  DialogDContext() : BaseContext(DialogD()) {}
};
class AnimatedVContext : public BaseContext {
 public:
  AnimatedVContext() : BaseContext(AnimatedV()) {}
};
class AnimatedDialogContext : public BaseContext {
 public:
  AnimatedDialogContext() : BaseContext(AnimatedDialog()) {}
};
class MissingContext : public BaseContext {
 public:
  MissingContext() : BaseContext(Missing()) {}
};

// A state graph of clips of the given lengths (0: no such state).
inline engine::StateGraph Graph(float enter, float exit, float pause = 0, float resume = 0) {
  engine::StateGraph graph;
  engine::StateLayer layer{std::string(engine::StateAnimator::kBaseLayer), {}, ""};
  auto add = [&](std::string_view name, float length) {
    if (length <= 0) return;
    graph.clips.push_back({std::string(name), length, false, {}, {}});
    layer.states.push_back({std::string(name), std::string(name), 1});
  };
  add(AnimateView::kEnterState, enter);
  add(AnimateView::kExitState, exit);
  add(AnimateView::kPauseState, pause);
  add(AnimateView::kResumeState, resume);
  graph.layers = {layer};
  return graph;
}

class ViewsTest : public ::testing::Test {
  // The test-client flag for the fixture's lifetime; gives back the value it had.
  std::optional<ScopedTestClient> testClient_;
 protected:
  ViewsTest() : prefs_(engine::Preferences::OpenInMemory()), usePrefs_(*prefs_) {
    testClient_.emplace();
    DebugLog::Reload();
    Trace().clear();
    ViewTemplates::Register();
    RegisterTraceTemplate(FullA());
    RegisterTraceTemplate(FullB());
    RegisterTraceTemplate(DialogD());
    RegisterAnimatedTemplate(AnimatedV(), Graph(0.5f, 0.3f, 0.2f, 0));
    RegisterAnimatedTemplate(AnimatedDialog(), Graph(0.2f, 0.2f));
    ViewTemplates::CreateUIRoot();
    runtime.Step();
  }
  ~ViewsTest() override {
    DebugLog::Reload();
  }

  static void RegisterTraceTemplate(const UIType& type) {
    engine::Templates::Register(type.Path(), [](engine::TemplateBuilder& b) {
      b.Layer("UI").Stretch().With<TraceView>().Active(false);
      b.Child("Background", [](engine::TemplateBuilder& c) {
        c.Stretch().With<engine::UIImage>([](engine::UIImage& i) { i.sprite = "White"; });
      });
      b.Child("Button", [](engine::TemplateBuilder& c) {
        c.Size({200, 100}).With<engine::UIImage>().With<engine::Button>();
      });
    });
  }
  static void RegisterAnimatedTemplate(const UIType& type, engine::StateGraph graph) {
    engine::Templates::Register(type.Path(), [graph](engine::TemplateBuilder& b) {
      b.Layer("UI").Stretch()
          .With<engine::StateAnimator>([&](engine::StateAnimator& a) { a.SetGraph(graph); })
          .With<TraceAnimateView>()
          .Active(false);
    });
  }

  ContextManager& stack() { return ContextManager::Instance(); }
  UIManager& views() { return UIManager::Instance(); }
  engine::Object* ViewObject(const UIType& type) { return views().GetView(type, false); }
  std::vector<std::string> TakeTrace() {
    std::vector<std::string> t = Trace();
    Trace().clear();
    return t;
  }

  std::unique_ptr<engine::Preferences> prefs_;
  engine::ScopedDefault<engine::Preferences> usePrefs_;
  engine::Runtime runtime;
  engine::WorldSystem world{runtime, {540, 960}};
  engine::UiSystem ui{runtime, {540, 960}};
};

}  // namespace views_test
