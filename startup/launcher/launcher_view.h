// The launcher's progress bar, shown from the first launcher step until the home view opens.
// It lives in the launcher's scene, on a canvas of its own above everything, and persists
// into the home scene so that it can cover the switch; hiding it destroys it 0.1 s later.
//
// When start-up cannot go on (nothing usable left of the configuration, the catalogue, the
// settings or the language tables) the view shows why, in plain words, instead of the bar.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/motion/tween.h"

namespace engine {
class Slider;
class UIText;
}  // namespace engine

class LauncherView : public engine::Component {
 public:
  static constexpr const char* kTemplate = "View/LauncherView";

  engine::Handle<engine::Slider> sliderProgress;
  // Named by the launcher's scene; nothing writes it.
  engine::Handle<engine::UIText> txtProgress;
  // The reason start-up stopped; hidden until then.
  engine::Handle<engine::UIText> txtMessage;

  // The view while it lives, else nullptr.
  static LauncherView* Instance() { return _instance.Get(); }

  // Moves the bar from where it is to `progress` percent over `duration` seconds, then calls
  // `action` (when given). `strProgress` names the stage; it is not shown. Without a view the
  // action runs at once, so start-up never waits on a bar that is not there.
  static void SetProgress(const std::string& strProgress, int progress, float duration,
                          std::function<void()> action = {});
  // Shows or hides the view; hiding also destroys it 0.1 s later.
  static void SetActive(bool active);
  // Replaces the bar with the message.
  static void ShowFailure(const std::string& message);

  void OnWake() override;
  void OnDestroy() override;

 private:
  static inline engine::Handle<LauncherView> _instance;
  engine::Tween tween_;
};

// Registers the view's template (kTemplate).
void RegisterLauncherViewTemplate();
