// Toast: a short message shown for three seconds, one toast at a time. A second message while
// one shows replaces its text and extends the display to three seconds after the last one.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"

class Toast : public engine::Component {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/Toast";
  static constexpr float kShowSeconds = 3;

  engine::Handle<engine::UIText> messageText;
  // The background, sized around the text.
  engine::Handle<engine::RectTransform> rectTransform;

  // Shows `message` on the toast on screen, or on a new one from "Prefabs/Toast".
  static void showToast(const std::string& message);
  // The toast on screen, or nullptr.
  static Toast* current();
  // Registers the "Prefabs/Toast" template (showToast does it when nobody did).
  static void RegisterTemplate();

  void setMessage(const std::string& message);
  void hideMessage();

  int pendingHides() const { return showTimes; }

  void OnDestroy() override;

 private:
  int showTimes = 0;
};
