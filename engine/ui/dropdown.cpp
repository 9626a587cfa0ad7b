/*
 * Keeps a selected index in step with its caption and builds the option list afresh on each
 * opening. Show() creates two objects, a blocker under the root canvas and a list under the
 * dropdown, and holds them by handle; Hide() destroys both. Picking a row closes the list and then
 * goes through the same Set() path as code does, so clamping and notification are shared.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/input/pointer_listener.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/text.h"

namespace engine {

namespace {
// The open list draws above everything else of its sorting layer.
constexpr int kListSortingOrder = 30000;

void Stretch(RectTransform& rt) {
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetSizeDelta({0, 0});
  rt.SetAnchoredPosition({0, 0});
}
}  // namespace

void Dropdown::SetValue(int v) { Set(v, true); }

void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

void Dropdown::Set(int v, bool notify) {
  // With no options the index is 0; with three, 7 becomes 2 and -1 becomes 0.
  v = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
  if (v == value_) {
    // The index may be unchanged while the option behind it was edited, so the caption is still
    // redrawn, without notifying.
    RefreshShownValue();
    return;
  }
  value_ = v;
  RefreshShownValue();
  if (notify) onValueChanged.Emit(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options.push_back({t, {}});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
  options.insert(options.end(), more.begin(), more.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  // The index is reset directly, so onValueChanged stays silent.
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // The range check matters because options is public and can shrink without value_ being
  // adjusted; the caption then goes blank.
  const OptionData* shown =
      value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[static_cast<size_t>(value_)] : nullptr;
  if (UIText* caption = captionText.Get()) caption->text = shown ? shown->text : std::string();
  if (UIImage* image = captionImage.Get()) {
    image->sprite = shown ? shown->image : std::string();
    // An option without a sprite hides the picture.
    image->SetEnabled(!image->sprite.empty());
  }
}

void Dropdown::Show() {
  if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable()) return;
  Canvas* canvas = CanvasOf(object());
  if (canvas == nullptr) return;
  Canvas* root = canvas->rootCanvas();
  const std::string layer = canvas->sortingCanvas()->sortingLayerName;
  // The callbacks below capture this handle rather than a raw pointer, so they can detect that the
  // dropdown has gone.
  Handle<Dropdown> self = HandleAs<Dropdown>();

  // A transparent blocker over the whole canvas closes the list when pressed beside it.
  Object* blocker = Object::CreateUI("Blocker", &root->object());
  Stretch(*blocker->rectTransform());
  Canvas* blockerCanvas = blocker->AddComponent<Canvas>();
  blockerCanvas->overrideSorting = true;
  blockerCanvas->sortingLayerName = layer;
  // One below the list, so that rows stay above the blocker while the blocker covers lower orders
  // on this sorting layer.
  blockerCanvas->sortingOrder = kListSortingOrder - 1;
  blocker->AddComponent<CanvasHitTester>();
  blocker->AddComponent<UIImage>()->color = Color::Clear();
  blocker->AddComponent<PointerListener>()->onPointerClick = [self](PointerEvent&) {
    if (self) self->Hide();
  };

  Object* list = Object::CreateUI("Dropdown List", &object());
  RectTransform& lrt = *list->rectTransform();
  // Anchored along the dropdown's bottom edge with the pivot at the list's top, so it hangs
  // downward at the dropdown's width. Five options of height 80 make it 400 units tall.
  lrt.SetAnchors({0, 0}, {1, 0});
  lrt.SetPivot({0.5f, 1});
  lrt.SetAnchoredPosition({0, 0});
  lrt.SetSizeDelta({0, itemHeight * static_cast<float>(options.size())});
  Canvas* listCanvas = list->AddComponent<Canvas>();
  listCanvas->overrideSorting = true;
  listCanvas->sortingLayerName = layer;
  listCanvas->sortingOrder = kListSortingOrder;
  list->AddComponent<CanvasHitTester>();
  list->AddComponent<UIImage>()->color = Color::FromBytes(250, 250, 250);
  VerticalLayoutGroup* column = list->AddComponent<VerticalLayoutGroup>();
  column->childControlWidth = true;
  column->childForceExpandHeight = false;

  for (size_t i = 0; i < options.size(); ++i) {
    Object* item = Object::CreateUI(fmt::format("Item {}", i), list);
    item->rectTransform()->SetSizeDelta({0, itemHeight});
    item->AddComponent<UIImage>()->color =
        static_cast<int>(i) == value_ ? Color::FromBytes(220, 232, 250) : Color::White();
    // Each row's callback captures its own copy of the index.
    const int index = static_cast<int>(i);
    item->AddComponent<Button>()->onClick.Add([self, index] {
      if (!self) return;
      // Closing comes first, so listeners of onValueChanged already see IsExpanded() as false.
      // Picking the current option closes the list without notifying.
      self->Hide();
      self->SetValue(index);
    });
    Object* label = Object::CreateUI("Item Label", item);
    Stretch(*label->rectTransform());
    UIText* text = label->AddComponent<UIText>();
    text->text = options[i].text;
    text->fontSize = itemFontSize;
    text->alignment = Alignment::MiddleCenter;
    // The label covers the whole row, so it is left out of hit testing and the press reaches the
    // row's button.
    text->raycastTarget = false;
  }
  list_ = list->handle();
  blocker_ = blocker->handle();
}

// Can be called when nothing is open, as OnDisable() does: empty handles skip the destruction.
// Resetting them makes IsExpanded() false at once.
void Dropdown::Hide() {
  if (Object* list = list_.Get()) Object::Destroy(list);
  if (Object* blocker = blocker_.Get()) Object::Destroy(blocker);
  list_.Reset();
  blocker_.Reset();
}

void Dropdown::OnPointerClick(PointerEvent& e) {
  if (e.button != MouseButton::Left || !IsInteractable()) return;
  if (IsExpanded()) {
    Hide();
  } else {
    Show();
  }
}

void Dropdown::OnEnable() {
  Selectable::OnEnable();
  RefreshShownValue();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The blocker lives under the root canvas, not under this object, so it would otherwise stay
  // behind and keep catching presses.
  Hide();
}

}  // namespace engine
