// A drop-down: a caption showing the chosen option, and a list of all options that opens
// over the canvas when pressed; picking one sets the value and closes the list.
#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/selectable.h"

namespace engine {

class UIText;
class UIImage;

class Dropdown : public Selectable, public PointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    std::string image;  // sprite name, may be empty
  };

  std::vector<OptionData> options;
  Signal<int> onValueChanged{"Dropdown.onValueChanged"};
  // Shows the chosen option's text and picture; either may be empty.
  Handle<UIText> captionText;
  Handle<UIImage> captionImage;
  // Height of one row of the open list, in canvas units.
  float itemHeight = 80;
  float itemFontSize = 36;

  int value() const { return value_; }
  // Clamped to the options; notifies when it changes.
  void SetValue(int v);
  void SetValueWithoutNotify(int v);
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& more);
  void ClearOptions();
  // Shows the chosen option on the caption again (after options changed).
  void RefreshShownValue();

  void Show();
  void Hide();
  bool IsExpanded() const { return list_.IsAlive(); }
  // The open list's object (tests find the rows by name: "Item 0", "Item 1", ...).
  Object* listObject() const { return list_.Get(); }

  void OnPointerClick(PointerEvent& e) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(int v, bool notify);
  int value_ = 0;
  Handle<Object> list_;
  Handle<Object> blocker_;
};

}  // namespace engine
