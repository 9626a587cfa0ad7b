// A one-line text entry: pressed, it takes the keyboard focus; typed characters are added at
// the end, Backspace removes the last one (and goes on while held), Return ends the edit, and so does pressing
// anywhere else. The text component shows the text and the placeholder shows while it is
// empty.
#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/selectable.h"

namespace engine {

class UIText;

class InputField : public Selectable, public PointerClickHandler {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

  Signal<const std::string&> onValueChanged{"InputField.onValueChanged"};
  Signal<const std::string&> onEditEnded{"InputField.onEditEnded"};
  Handle<UIText> textComponent;
  Handle<Graphic> placeholder;
  ContentType contentType = ContentType::Standard;
  // In characters (code points); 0 is no limit.
  int characterLimit = 0;

  const std::string& text() const { return text_; }
  // Filtered by the content type and the limit; notifies when it changes.
  void SetText(std::string value);
  void SetTextWithoutNotify(std::string value);
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEvent& e) override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  std::string Filter(const std::string& value) const;
  void Set(std::string value, bool notify);
  void UpdateLabel();
  std::string text_;
  bool focused_ = false;
  bool focusedThisFrame_ = false;
};

}  // namespace engine
