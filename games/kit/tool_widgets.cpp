/*
 * Builds the level tools' widgets in code and keeps them in step with a preview controller. Box
 * and Label are the pieces the buttons, drop-downs and dialog are made of. Data flows to the
 * widgets through the Show functions, which copy the controller's state and may be called
 * repeatedly, and back through click and value handlers. Those handlers hold handles rather than
 * raw pointers and check them on each call, since the target may be gone by then.
 */
#include "games/kit/tool_widgets.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/rect.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/kit/level_tool_file.h"

namespace kit {

// Both anchors are the same point, so sizeDelta is the box's actual size and `position` is its
// offset from that anchor. `sprite` must not be null, as it is read as a string below.
engine::Object* Box(const std::string& name, engine::Object* parent, engine::Vector2 position, engine::Vector2 size,
                    engine::Color colour, const char* sprite, engine::Vector2 anchor) {
  engine::Object* o = engine::Object::CreateUI(name, parent);
  o->SetLayer("UI");
  engine::RectData d;
  d.anchorMin = d.anchorMax = anchor;
  d.anchoredPosition = position;
  d.sizeDelta = size;
  o->rectTransform()->SetData(d);
  auto* image = o->AddComponent<engine::UIImage>();
  image->sprite = sprite;
  // Sliced drawing keeps the rounded corners their own size when the box is stretched. The
  // string_view makes this a comparison of text, not of pointers.
  if (std::string_view(sprite) == "RoundedRect") image->type = engine::ImageType::Sliced;
  image->color = colour;
  return o;
}

// Anchored to all four corners with no extra size, the text fills its parent and follows its size.
engine::UIText* Label(engine::Object* parent, const std::string& text, float size, engine::Color colour) {
  engine::Object* o = engine::Object::CreateUI("Text", parent);
  o->SetLayer("UI");
  engine::RectData d;
  d.anchorMin = {0, 0};
  d.anchorMax = {1, 1};
  d.sizeDelta = {0, 0};
  o->rectTransform()->SetData(d);
  auto* t = o->AddComponent<engine::UIText>();
  t->text = text;
  t->fontSize = size;
  t->color = colour;
  t->alignment = engine::Alignment::MiddleCenter;
  // Lets a press on the text reach the box behind it, which carries the button or drop-down.
  t->raycastTarget = false;
  return t;
}

namespace {
const engine::Color kToolButton = engine::Color::FromBytes(71, 75, 79);
const engine::Color kToolInk = engine::Color::FromBytes(52, 58, 72);
}  // namespace

engine::Button* ToolButton(engine::Object* parent, const std::string& name, const std::string& text,
                           engine::Vector2 position, std::function<void()> onClick) {
  engine::Object* o = Box(name, parent, position, {240, 110}, kToolButton);
  auto* button = o->AddComponent<engine::Button>();
  Label(o, text, 40, engine::Color::White());
  button->onClick.Add(std::move(onClick));
  return button;
}

engine::Dropdown* ToolDropdown(engine::Object* parent, const std::string& name, engine::Vector2 position) {
  engine::Object* o = Box(name, parent, position, {300, 100}, engine::Color::White());
  auto* dropdown = o->AddComponent<engine::Dropdown>();
  dropdown->captionText = Label(o, "", 40, kToolInk)->HandleAs<engine::UIText>();
  return dropdown;
}

engine::UIText* ToolToast(engine::Object* canvas, engine::Vector2 position) {
  engine::Object* toast = engine::Object::CreateUI("Toast", canvas);
  toast->SetLayer("UI");
  engine::RectData d;
  d.anchorMin = d.anchorMax = {0.5f, 0.5f};
  d.pivot = {0.5f, 0.5f};
  d.anchoredPosition = position;
  d.sizeDelta = {1000, 100};
  toast->rectTransform()->SetData(d);
  auto* text = toast->AddComponent<engine::UIText>();
  text->fontSize = 44;
  text->color = engine::Color::FromBytes(200, 60, 50);
  text->alignment = engine::Alignment::MiddleCenter;
  text->raycastTarget = false;
  // Starts hidden; ShowToolToast sets the text and switches it on.
  toast->SetActive(false);
  return text;
}

namespace {
// The tools' canvas is 1080x1920; a drop-down's list opens downwards from its lower edge.
constexpr float kCanvasHalfHeight = 960;
// Must equal the height ToolDropdown gives its box, because ShowToolOptions takes half of it to
// find the lower edge.
constexpr float kDropdownHeight = 100;
constexpr engine::Vector2 kDialogSize{700, 420};
constexpr engine::Vector2 kOrderDropdownAt{0, 40};
}  // namespace

// An empty text is ignored and leaves a toast already showing as it is. With `seconds` zero or
// less no hiding is scheduled, so the toast stays until something else hides it.
void ShowToolToast(engine::Component& owner, engine::UIText* toast, const std::string& text, double seconds) {
  if (toast == nullptr || text.empty()) return;
  toast->SetText(text);
  toast->object().SetActive(true);
  if (seconds <= 0) return;
  owner.CallLater("HideToast", seconds, [h = toast->HandleAs<engine::UIText>()] {
    if (auto* t = h.Get()) t->object().SetActive(false);
  });
}

// `y` is the drop-down's height above the canvas centre, from which the room for the open list is
// worked out.
void ShowToolOptions(engine::Dropdown& dropdown, const std::vector<std::string>& options, float y) {
  const bool same = std::equal(dropdown.options.begin(), dropdown.options.end(), options.begin(), options.end(),
                               [](const engine::Dropdown::OptionData& a, const std::string& b) { return a.text == b; });
  // Unchanged options must return here: the callers refresh repeatedly, and going on would hide a
  // list the user has open. It also means that a new `y` alone does not resize the rows.
  if (same) return;
  dropdown.Hide();
  dropdown.ClearOptions();
  dropdown.AddOptions(options);
  // The distance from the drop-down's lower edge to the canvas bottom, less a margin of 20. For y
  // = 40 it is 40 - 50 + 960 - 20 = 930.
  const float room = y - kDropdownHeight / 2 + kCanvasHalfHeight - 20;
  const float row = options.empty() ? 80.0f : room / static_cast<float>(options.size());
  // With a room of 930, 20 options give rows of 46.5 and a font of 32.55; 10 options would give 93
  // and are held to 80, with the font at 36; 40 options would give 23.25 and are raised to 30.
  dropdown.itemHeight = std::clamp(row, 30.0f, 80.0f);
  dropdown.itemFontSize = std::min(36.0f, dropdown.itemHeight * 0.7f);
}

void ShowQuickLevelList(const BaseLevelPreviewController& preview, engine::Dropdown& dropdown, float y) {
  ShowToolOptions(dropdown, preview.levelList, y);
  if (!preview.levelList.empty() && dropdown.value() != preview.quickDropdownValue) {
    // Set without notifying, because ForwardQuickLevelList's handler would otherwise report the
    // controller's own value back to it as a user's choice.
    dropdown.SetValueWithoutNotify(preview.quickDropdownValue);
  }
  dropdown.RefreshShownValue();
}

LevelOrderDialog BuildLevelOrderDialog(engine::Object* canvas, engine::Vector2 position,
                                       BaseLevelPreviewController& preview) {
  LevelOrderDialog dialog;
  dialog.panel = Box("settingPanel", canvas, position, kDialogSize, engine::Color::FromBytes(230, 232, 236));
  // Its own layer: over the board and the panel's other widgets, under the open lists.
  auto* layer = dialog.panel->AddComponent<engine::Canvas>();
  layer->overrideSorting = true;
  // Shares the root canvas's sorting layer, so that the order below ranks the dialog among widgets
  // of that layer.
  if (const auto* root = canvas->GetComponent<engine::Canvas>()) layer->sortingLayerName = root->sortingLayerName;
  layer->sortingOrder = 100;
  dialog.panel->AddComponent<engine::CanvasHitTester>();
  // A transparent box that only gives the title its place and size.
  engine::Object* title = Box("textTitle", dialog.panel, {0, 150}, {600, 80}, engine::Color::Clear());
  Label(title, "Swap with level", 40, kToolInk);
  dialog.dropdown = ToolDropdown(dialog.panel, "orderDropdown", kOrderDropdownAt);

  auto owner = preview.HandleAs<BaseLevelPreviewController>();
  dialog.dropdown->onValueChanged.Add([owner](int v) {
    if (auto* p = owner.Get(); p != nullptr && p->levelOrderSetting != nullptr) p->levelOrderSetting->orderValue = v;
  });
  // Each button hands its choice to the panel, then shows the dialog closed at once.
  auto close = [owner, panel = dialog.panel->handle(), dropdown = dialog.dropdown->HandleAs<engine::Dropdown>()](
                   void (::LevelOrderSetting::*choice)()) {
    auto* p = owner.Get();
    // The setting is looked up at each click, not captured, so a controller whose setting is
    // replaced or cleared is handled.
    if (p == nullptr || p->levelOrderSetting == nullptr) return;
    (p->levelOrderSetting->*choice)();
    // Redraws from the setting after the choice has run, without waiting for the next
    // ShowPreviewPanel; the panel follows whatever `visible` then says.
    ShowLevelOrderDialog(*p, panel.Get(), dropdown.Get());
  };
  ToolButton(dialog.panel, "btnOrderOk", "Swap", {-140, -120}, [close] { close(&::LevelOrderSetting::OnPositiveClick); });
  ToolButton(dialog.panel, "btnOrderCancel", "Cancel", {140, -120},
             [close] { close(&::LevelOrderSetting::OnCanelClick); });
  dialog.panel->SetActive(false);
  return dialog;
}

// Replaces all four events rather than adding to them, so a hook left empty clears the one bound
// before.
void BindPreviewPanel(BaseLevelPreviewController& panel, PreviewHooks hooks) {
  panel.backEvent = std::move(hooks.back);
  panel.levelDataChangeEvent = std::move(hooks.show);
  panel.levelHintEvent = std::move(hooks.hint);
  panel.levelUndoEvent = std::move(hooks.undo);
}

// Binds empty hooks. Call it before anything the hooks captured goes away, as the panel would
// still hold them.
void UnbindPreviewPanel(BaseLevelPreviewController& panel) { BindPreviewPanel(panel, {}); }

void ForwardQuickLevelList(engine::Dropdown& list, BaseLevelPreviewController& panel) {
  list.onValueChanged.Add([h = panel.HandleAs<BaseLevelPreviewController>()](int v) {
    if (auto* p = h.Get()) p->OnQuickDropdownChanged(v);
  });
}

// Copies the panel's state into whichever widgets exist and returns true only while neither a list
// nor the order dialog is open.
bool ShowPreviewPanel(const BaseLevelPreviewController& panel, const PreviewWidgets& widgets) {
  if (widgets.level != nullptr) widgets.level->SetText(panel.textLevel);
  if (widgets.toast != nullptr) {
    widgets.toast->SetText(panel.textToast);
    widgets.toast->object().SetActive(panel.toastVisible);
  }
  if (widgets.quickList != nullptr) ShowQuickLevelList(panel, *widgets.quickList, widgets.quickListY);
  // Called on its own line rather than inside the return expression, where an open list would
  // short-circuit it and leave the dialog stale.
  const bool dialogOpen = ShowLevelOrderDialog(panel, widgets.orderPanel, widgets.orderList);
  // Read after both refreshes, since ShowToolOptions may just have hidden a list whose options
  // changed.
  const bool listOpen = (widgets.quickList != nullptr && widgets.quickList->IsExpanded()) ||
                        (widgets.orderList != nullptr && widgets.orderList->IsExpanded());
  return !listOpen && !dialogOpen;
}

bool ShowLevelOrderDialog(const BaseLevelPreviewController& preview, engine::Object* panel,
                          engine::Dropdown* dropdown) {
  const ::LevelOrderSetting* setting = preview.levelOrderSetting;
  const bool open = setting != nullptr && setting->visible;
  // Without a panel there is nothing to draw, but the caller still learns whether the setting
  // counts as open.
  if (panel == nullptr) return open;
  if (panel->IsActiveSelf() != open) panel->SetActive(open);
  if (open && dropdown != nullptr) {
    // The drop-down's position is relative to the panel, so the two offsets are added to get its
    // height on the canvas: a panel at 100 with the drop-down at 40 gives 140.
    const float y = panel->rectTransform()->anchoredPosition().y + dropdown->object().rectTransform()->anchoredPosition().y;
    ShowToolOptions(*dropdown, setting->orderOptions, y);
    // Without notifying, so that the handler from BuildLevelOrderDialog does not write the value
    // back into the setting.
    if (dropdown->value() != setting->orderValue) dropdown->SetValueWithoutNotify(setting->orderValue);
    dropdown->RefreshShownValue();
  }
  return open;
}

}  // namespace kit
