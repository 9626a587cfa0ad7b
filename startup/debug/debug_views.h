// The debug aids.
//
// TestInfoView: opened from the settings view by a hidden tap order; shows the stored
// configuration versions ("L-<catalogue>", "D-<settings>") and switches logging.
//
// DebugView: the developers' panel of buttons (open every level, banner size, 1000 coins, the
// save data to the error report, close). No game screen opens it: it is the scene "DebugPanel",
// registered only when the program's debug switch is on (`cogmere --debug --scene DebugPanel`).
// The panel can be dragged by any of its parts.
//
// HUDFPS: the frame-rate label, averaging the scaled inverse frame time over half a second.
// ClickEventBinding: a key (Escape, the device's back key, by default) presses the button on
// its object.
#pragma once

#include <string>
#include <string_view>

#include "app/views/base_view.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/input/input.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class RectTransform;
class Toggle;
class UIText;
}  // namespace engine

class TestInfoView : public AnimateView {
 public:
  engine::Handle<engine::UIText> levelVersion;
  engine::Handle<engine::UIText> dataVersion;
  engine::Handle<engine::Toggle> log;

  void OnEnter(BaseContext* context) override;
  void OnExit(BaseContext* context) override;
  void OnExitAnimEnd(BaseContext* context) override;
  void onToggleChanged(bool value);
  void OnBtnCloseClicked();
};

class DebugView : public engine::Component {
 public:
  static constexpr std::string_view KEY_BANNER_SIZE = "KEY_BANNER_SIZE";
  static inline bool OpenAllLevels = false;

  engine::Handle<engine::Object> panel;
  engine::Handle<engine::UIText> textDebug;
  engine::Handle<engine::UIText> textServer;
  engine::Handle<engine::UIText> textVersion;
  engine::Handle<engine::InputField> inputFieldDid;
  engine::Handle<engine::RectTransform> dragPanelRT;
  engine::Vector3 offset{};
  engine::Handle<engine::Dropdown> mDropdown;

  void OnStart() override;
  void OnTestOpenLevelChanged(bool value);
  void OnBannerSizeDropdownChanged();
  void AddCoin();
  void OnBtnUploadGameDataClicked();
  void SetDevMode(bool devMode);
  void SetTestServer(bool testServer);
  void OnClose();

  // The drag of the panel, from the screen point of the pointer.
  void OnBeginDrag(engine::Vector2 screen);
  void OnDrag(engine::Vector2 screen);
};

class HUDFPS : public engine::Component {
 public:
  float updateInterval = 0.5f;
  float accum = 0;
  int frames = 0;
  float timeleft = 0;
  float fps = 0;
  engine::Handle<engine::UIText> label;

  void OnStart() override;
  void OnUpdate() override;
  // "FPS:{0:F2} ".
  std::string Text() const;
};

class ClickEventBinding : public engine::Component {
 public:
  engine::Handle<engine::Button> keyButton;
  engine::Key keyCode = engine::Key::Escape;

  void OnWake() override;
  void OnUpdate() override;
};

// The test-information view's template; with `debugSwitch` also the scene "DebugPanel".
void RegisterDebugViews(bool debugSwitch);
inline constexpr const char* kDebugPanelScene = "DebugPanel";
