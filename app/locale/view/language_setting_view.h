// The language picker: one toggle per supported language, labelled with the language's own
// name; turning one on switches the whole app to it at once. Opened by pushing a
// LanguageSettingViewContext; its template is "View/LanguageSettingView".
#pragma once

#include "app/views/base_context.h"
#include "app/views/base_view.h"
#include "app/views/ui_type.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/ui/toggle.h"

class LanguageSettingViewContext : public BaseContext {
 public:
  LanguageSettingViewContext() : BaseContext(UIType::LanguageSettingView) {}
};

class LanguageSettingView : public BaseView {
 public:
  // One list item: a toggle with a child text "Label".
  engine::Template itemPrefab;
  // The list's container, where the items go.
  engine::Handle<engine::Object> itemContainer;
  // The group of the items' toggles, so that one is on at a time.
  engine::Handle<engine::ToggleGroup> toggleGroup;

  void OnEnter(BaseContext* context) override;
  void OnExit(BaseContext* context) override;
  void OnEnable() override;
  void OnDisable() override;

  // Makes one item per language (not `system`), in table order, with the shown language on.
  void BuildLanguageList();
  // A toggle changed: only the one that turned on applies its language and is reported.
  void OnLanguageToggleChanged(bool value, engine::Object& item);
  // The template's close button.
  void OnBtnCloseClicked();

  // Registers "View/LanguageSettingView" and its item template.
  static void RegisterTemplate();
};
