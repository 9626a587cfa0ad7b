/*
 * Keeps a filtered string and a focus flag in step with the label, the placeholder and the event
 * system's selection. Text changes pass through Set, which filters, stores, refreshes the label
 * and then notifies. Focus begins with a click or a direct call; OnUpdate then polls the keyboard
 * each frame until the edit ends, and DeactivateInputField is the single place that reports the
 * end.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cctype>

#include "engine/base/utf8.h"
#include "engine/core/object.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"

namespace engine {

// Rebuilds the value one character at a time, and only kept characters count towards the limit. As
// a decimal, "1.2.3" becomes "1.23"; as an integer, "a-5" becomes "-5", because the minus is
// tested against the output so far, not the input position.
std::string InputField::Filter(const std::string& value) const {
  std::string out;
  int count = 0;
  bool dot = false;
  for (size_t i = 0; i < value.size();) {
    // A byte that starts no well-formed sequence counts as a character of its own.
    const size_t n = std::max<size_t>(1, utf8::SequenceLength(std::string_view(value).substr(i)));
    const std::string ch = value.substr(i, n);
    i += n;
    if (characterLimit > 0 && count >= characterLimit) break;
    // The character tests from cctype are undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    const unsigned char c = static_cast<unsigned char>(ch[0]);
    bool keep = true;
    switch (contentType) {
      case ContentType::Standard:
        keep = c != '\n' && c != '\r';
        break;
      case ContentType::IntegerNumber:
        keep = std::isdigit(c) || (c == '-' && out.empty());
        break;
      case ContentType::DecimalNumber:
        keep = std::isdigit(c) || (c == '-' && out.empty()) || (c == '.' && !dot);
        if (c == '.') dot = true;
        break;
      case ContentType::Alphanumeric:
        keep = n == 1 && std::isalnum(c);
        break;
    }
    if (!keep) continue;
    out += ch;
    ++count;
  }
  return out;
}

void InputField::SetText(std::string value) { Set(std::move(value), true); }

void InputField::SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }

void InputField::Set(std::string value, bool notify) {
  // Filtering comes before the comparison, so input that is rejected entirely leaves the text
  // equal and raises no notification.
  value = Filter(value);
  if (value == text_) {
    UpdateLabel();
    return;
  }
  text_ = std::move(value);
  // The text and label are updated before the signal, so listeners already see the new state.
  UpdateLabel();
  if (notify) onValueChanged.Emit(text_);
}

void InputField::UpdateLabel() {
  if (UIText* label = textComponent.Get()) label->text = text_;
  if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (focused_ || !IsActiveAndEnabled() || !IsInteractable()) return;
  focused_ = true;
  // Makes the next OnUpdate skip its check for presses elsewhere, so a press in the activating
  // frame cannot end the edit at once.
  focusedThisFrame_ = true;
  if (EventSystem* es = EventSystem::current()) es->SetSelectedObject(&object());
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the selection changes and the signal fires, so a nested call from either
  // returns early and onEditEnded is emitted once per edit.
  focused_ = false;
  // The selection is dropped only while it is still this field; if another object has taken it,
  // that choice stands.
  if (EventSystem* es = EventSystem::current(); es && es->selectedObject() == &object()) {
    es->SetSelectedObject(nullptr);
  }
  onEditEnded.Emit(text_);
}

void InputField::OnPointerClick(PointerEvent& e) {
  if (e.button == MouseButton::Left) ActivateInputField();
}

void InputField::OnUpdate() {
  if (!focused_) return;
  const Input& input = Input::Instance();
  EventSystem* es = EventSystem::current();
  const bool lostSelection = es != nullptr && es->selectedObject() != &object();
  // A press anywhere else ends the edit, as on a phone keyboard.
  bool pressedElsewhere = false;
  if (!focusedThisFrame_ && input.WasButtonPressed(MouseButton::Left) && es != nullptr) {
    Object* under = es->CurrentObjectUnderPointer();
    // Children of the field, such as its label, count as part of it.
    pressedElsewhere = under == nullptr || (under != &object() && !under->IsChildOf(&object()));
  }
  focusedThisFrame_ = false;
  if (lostSelection || pressedElsewhere) {
    DeactivateInputField();
    return;
  }
  // Typing and erasing are gathered in a copy and applied by one SetText, so a frame raises at
  // most one change from here. Typed text goes in first: "ab" with "c" typed and one Backspace
  // stays "ab".
  std::string value = text_;
  if (!input.typedText().empty()) value += input.typedText();
  // A held Backspace goes on erasing as the keyboard repeats it.
  for (int n = input.KeyStrokes(Key::Backspace); n > 0 && !value.empty(); --n) {
    value.erase(utf8::PreviousBoundary(value, value.size()));
  }
  if (value != text_) SetText(value);
  // Checked last, so text typed in the same frame is already part of what onEditEnded reports.
  if (input.WasKeyPressed(Key::Return)) DeactivateInputField();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

}  // namespace engine
