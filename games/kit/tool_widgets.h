// The in-build tools' widgets: boxes, labels, buttons, drop-down lists and the message line of
// the editors', generators' and previews' panels, all on the tools' one look.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/color.h"

class BaseLevelPreviewController;

namespace engine {
class Button;
class Dropdown;
class UIText;
}  // namespace engine

namespace kit {

// A box of the in-build tools' panels: a picture (a sliced rounded rectangle unless told
// otherwise) of `size`, placed at `position` from `anchor` of its parent.
engine::Object* Box(const std::string& name, engine::Object* parent, engine::Vector2 position, engine::Vector2 size,
                    engine::Color colour, const char* sprite = "RoundedRect", engine::Vector2 anchor = {0.5f, 0.5f});

// A centred, one-style text that fills its parent and lets pointer events through.
engine::UIText* Label(engine::Object* parent, const std::string& text, float size, engine::Color colour);

// A dark labelled button of the in-build tools' panels that calls `onClick`.
engine::Button* ToolButton(engine::Object* parent, const std::string& name, const std::string& text,
                           engine::Vector2 position, std::function<void()> onClick);
// The same, calling `action` (a member function, or a callable taking the target) on `target`
// for as long as the target lives.
template <class C, class F>
engine::Button* ToolButton(engine::Object* parent, const std::string& name, const std::string& text,
                           engine::Vector2 position, C* target, F action) {
  return ToolButton(parent, name, text, position, [h = target->template HandleAs<C>(), action] {
    if (C* c = h.Get()) std::invoke(action, *c);
  });
}

// A white drop-down list box of the tools' panels, its caption in the panels' ink.
engine::Dropdown* ToolDropdown(engine::Object* parent, const std::string& name, engine::Vector2 position);

// The tools' message line: a red centred text at `position` from the canvas's middle, hidden
// until a message is shown in it.
engine::UIText* ToolToast(engine::Object* canvas, engine::Vector2 position);

// Shows `text` on a tools' message line and hides the line `seconds` later, whatever was shown
// since; with 0 it stays up. An empty text shows nothing. The hiding is `owner`'s call.
void ShowToolToast(engine::Component& owner, engine::UIText* toast, const std::string& text, double seconds = 1.5);

// Gives a tools' drop-down these options when they differ from those it holds (closing its
// list first), keeping its open list on the screen: the rows shrink, to a floor, when a long
// level file would run the list past the bottom edge. `y` is the drop-down's middle on the
// tools' canvas, from the canvas's middle.
void ShowToolOptions(engine::Dropdown& dropdown, const std::vector<std::string>& options, float y);

// Shows the preview panel's level numbers on a preview's quick-select list (ShowToolOptions at
// the list's height `y`) and the panel's level as its choice.
void ShowQuickLevelList(const BaseLevelPreviewController& preview, engine::Dropdown& dropdown, float y);

// Calls `member` of `owner` for as long as the component lives (a hook handed to a panel that
// may outlive it).
template <class C, class... A>
std::function<void(A...)> WhileAlive(C& owner, void (C::*member)(A...)) {
  return [h = owner.template HandleAs<C>(), member](A... args) {
    if (C* c = h.Get()) (c->*member)(args...);
  };
}

// What a game's level preview does for the shared preview panel: go back to its generator,
// show the level at an index, show the level's hint and undo a move (none: nothing to undo).
struct PreviewHooks {
  std::function<void()> back;
  std::function<void(int)> show;
  std::function<void()> hint;
  std::function<void()> undo;
};
// Hands the hooks to the panel; UnbindPreviewPanel takes them back (the preview goes first).
void BindPreviewPanel(BaseLevelPreviewController& panel, PreviewHooks hooks);
void UnbindPreviewPanel(BaseLevelPreviewController& panel);
// A choice on a preview's quick-select list goes to the panel.
void ForwardQuickLevelList(engine::Dropdown& list, BaseLevelPreviewController& panel);

// The widgets a level preview shows the panel on; any may be missing. `quickListY` is the
// quick-select list's middle on the tools' canvas, from the canvas's middle.
struct PreviewWidgets {
  engine::UIText* level = nullptr;
  engine::UIText* toast = nullptr;
  engine::Dropdown* quickList = nullptr;
  float quickListY = 0;
  engine::Object* orderPanel = nullptr;
  engine::Dropdown* orderList = nullptr;
};
// Shows the panel's state on them: the level's label, the toast, the quick-select list and the
// reorder dialog. Returns whether the board may take touches: no list is open and the dialog
// does not lie over it.
bool ShowPreviewPanel(const BaseLevelPreviewController& panel, const PreviewWidgets& widgets);

// The level previews' reorder dialog over the preview panel's LevelOrderSetting: a box
// "settingPanel" drawn over the board and under the open lists, titled "Swap with level", with
// the drop-down "orderDropdown" of the level numbers and the buttons "btnOrderOk" (Swap: the
// panel swaps the shown level with the chosen one and saves the file) and "btnOrderCancel"
// (Cancel: it only closes). A preview makes it on the first press of its Order button, after
// the panel's LevelOrderSetting(), and shows the panel's state on it every frame.
struct LevelOrderDialog {
  engine::Object* panel = nullptr;
  engine::Dropdown* dropdown = nullptr;
};
LevelOrderDialog BuildLevelOrderDialog(engine::Object* canvas, engine::Vector2 position,
                                       BaseLevelPreviewController& preview);
// Shows the panel's reorder state on the dialog: open or hidden, the options and the chosen
// level. Returns whether the dialog is open.
bool ShowLevelOrderDialog(const BaseLevelPreviewController& preview, engine::Object* panel,
                          engine::Dropdown* dropdown);

}  // namespace kit
