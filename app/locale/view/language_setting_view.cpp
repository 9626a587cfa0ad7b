/*
 * Builds the templates of the language picker and runs the picker while it is open. Entering
 * activates the view, and being enabled fills the list from the language table; being disabled or
 * exiting destroys the rows again, so the marked row is worked out afresh at each showing. A row's
 * object name holds its language's enum text, which is how a tap finds its language. The toggle
 * that turns on hands that language to LanguagesManager and then reports the tap.
 */
#include "app/locale/view/language_setting_view.h"

#include "app/base/analytics_manager.h"
#include "app/base/debug_log.h"
#include "app/base/parse_util.h"
#include "app/locale/language_info.h"
#include "app/locale/languages_manager.h"
#include "app/locale/multi_text.h"
#include "app/views/ui_manager.h"
#include "app/views/view_templates.h"
#include "app/widgets/color_util.h"
#include "app/widgets/cutout.h"
#include "app/widgets/skin.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"

namespace {

using engine::TemplateBuilder;

// Used both to register the item template and to load it in BuildView, so the two cannot drift
// apart.
constexpr const char* kItemPath = "View/LanguageSettingView/Item";

// Pairs the pointer with its life token. Null gives an empty handle, so the result of a
// GetComponent can be passed in directly.
template <class T>
engine::Handle<T> HandleOf(T* t) {
  return t ? engine::Handle<T>(t, t->lifeToken()) : engine::Handle<T>();
}

// A text that takes its colour from the skin.
void SkinnedText(TemplateBuilder& b, float size, engine::Alignment alignment, const char* colorKey) {
  b.With<engine::UIText>([&](engine::UIText& text) {
    text.fontSize = size;
    text.alignment = alignment;
    // Text takes no raycasts, so it does not catch a tap meant for the row it lies on.
    text.raycastTarget = false;
    text.wrap = false;
  });
  b.With<SkinTextColor>([&](SkinTextColor& skin) { skin.colorKey = colorKey; });
}

void BuildItem(TemplateBuilder& b) {
  b.Layer("UI").Size({960, 116});
  b.With<engine::UIImage>([](engine::UIImage& i) {
    i.sprite = "RoundedRect";
    i.type = engine::ImageType::Sliced;
  });
  b.With<SkinImageColor>([](SkinImageColor& skin) { skin.colorKey = "SELECTAREA_BG"; });
  b.With<engine::Toggle>();
  b.Child("Label", [](TemplateBuilder& label) {
    // The anchors span the whole row, so the size is relative to it: 960 - 240 = 720 wide. The
    // shift of 40 to the left leaves more room on the check mark's side.
    label.Anchors({0, 0}, {1, 1}).Size({-240, 0}).AnchoredPosition({-40, 0});
    SkinnedText(label, 54, engine::Alignment::MiddleLeft, "normal_text");
  });
  b.Child("Check", [](TemplateBuilder& check) {
    check.Anchors({1, 0.5f}, {1, 0.5f}).AnchoredPosition({-80, 0}).Size({72, 72});
    check.With<engine::UIImage>([](engine::UIImage& i) {
      i.sprite = "Check";
      i.color = engine::Color::FromBytes(0x10, 0xc9, 0x74);
      i.raycastTarget = false;
    });
  });
  // Runs after the Check child has been declared, because it looks the child up by name. The check
  // mark becomes the toggle's graphic and so follows its on state.
  b.Do([](engine::Object& item) {
    engine::Toggle* toggle = item.GetComponent<engine::Toggle>();
    engine::Object* check = item.FindChild("Check");
    if (toggle && check) toggle->graphic = HandleOf<engine::Graphic>(check->GetComponent<engine::UIImage>());
  });
}

// The view starts inactive, so the list is not built before OnEnter activates it; by then the last
// step below has filled in the item template, container and group.
void BuildView(TemplateBuilder& b) {
  b.Layer("UI").Stretch().With<LanguageSettingView>().Active(false);
  b.Child("Content", [](TemplateBuilder& content) {
    content.Stretch();
    content.Child("Background", [](TemplateBuilder& bg) {
      bg.Stretch().With<engine::UIImage>([](engine::UIImage& i) { i.sprite = "White"; });
      bg.With<SkinImageColor>([](SkinImageColor& skin) { skin.colorKey = "BIG_BG"; });
    });
    content.Child("SafeArea", [](TemplateBuilder& safe) {
      safe.Stretch().With<CutoutSafeArea>();
      safe.Child("TopBar", [](TemplateBuilder& bar) {
        bar.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 200});
        bar.Child("txtTitle", [](TemplateBuilder& title) {
          title.Stretch().Size({-320, 0});
          SkinnedText(title, 68, engine::Alignment::MiddleCenter, "normal_text");
          // The title follows the language, so it changes with a tap in the list while the view is
          // open. The rows, in contrast, keep each language's own name.
          title.With<MultiText>([](MultiText& m) { m.MultiKey = "str_Language"; });
        });
        bar.Child("btnClose", [](TemplateBuilder& close) {
          close.Anchors({0, 0.5f}, {0, 0.5f}).AnchoredPosition({110, 0}).Size({120, 120});
          close.With<engine::UIImage>([](engine::UIImage& i) { i.sprite = "Circle"; });
          close.With<SkinImageColor>([](SkinImageColor& skin) { skin.colorKey = "SELECTAREA_BG"; });
          close.With<engine::Button>();
          close.Child("icon", [](TemplateBuilder& icon) {
            icon.Size({64, 64}).Rotation({0, 0, 180});
            icon.With<engine::UIImage>([](engine::UIImage& i) {
              i.sprite = "Arrow";
              i.color = ColorTable::Color1;
              i.raycastTarget = false;
            });
          });
        });
      });
      safe.Child("List", [](TemplateBuilder& list) {
        // Anchor and pivot are both at the top, so -230 puts the list's upper edge 30 below the
        // bar, which is 200 high.
        list.Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).AnchoredPosition({0, -230}).Size({960, 1600});
        list.With<engine::VerticalLayoutGroup>([](engine::VerticalLayoutGroup& v) {
          // Rows are 116 high, so twelve fit into the 1600 of the list: 12 * 116 + 11 * 18 = 1590.
          v.spacing = 18;
          v.childForceExpandHeight = false;
          v.childForceExpandWidth = false;
          v.childAlignment = engine::Alignment::UpperCenter;
        });
        list.With<engine::ToggleGroup>();
      });
    });
  });
  // These paths repeat the child names given above; renaming a child there means changing its path
  // here too.
  b.Do([](engine::Object& root) {
    LanguageSettingView* view = root.GetComponent<LanguageSettingView>();
    engine::Object* list = root.FindChild("Content/SafeArea/List");
    view->itemPrefab = engine::Templates::Load(kItemPath);
    view->itemContainer = list->handle();
    view->toggleGroup = HandleOf(list->GetComponent<engine::ToggleGroup>());
    engine::Object* close = root.FindChild("Content/SafeArea/TopBar/btnClose");
    // The listener holds a handle instead of a pointer, so a click that arrives after the view is
    // gone does nothing.
    close->GetComponent<engine::Button>()->onClick.Add([h = view->HandleAs<LanguageSettingView>()] {
      if (LanguageSettingView* v = h.Get()) v->OnBtnCloseClicked();
    });
  });
  ViewTemplates::AddViewAnimation(b);
}

}  // namespace

// The item comes first, because building the view loads it by its path.
void LanguageSettingView::RegisterTemplate() {
  engine::Templates::Register(kItemPath, BuildItem);
  engine::Templates::Register(UIType::LanguageSettingView.Path(), BuildView);
}

// Activating is what leads to OnEnable and the filled list. Entering again while the view is
// already active leaves the rows as they are, since SetActive acts only on a change.
void LanguageSettingView::OnEnter(BaseContext* context) {
  BaseView::OnEnter(context);
  SetActive(true);
}

void LanguageSettingView::OnExit(BaseContext* context) {
  BaseView::OnExit(context);
  SetActive(false);
  // Covers a view that was already inactive, for which SetActive does nothing. Clearing twice is
  // harmless, as the second pass finds no rows.
  ClearCached();
}

// Nothing is cleared before building. This relies on OnDisable having emptied the list; otherwise
// every showing would add another set of rows.
void LanguageSettingView::OnEnable() { BuildLanguageList(); }

void LanguageSettingView::OnDisable() { ClearCached(); }

void LanguageSettingView::BuildLanguageList() {
  engine::Object* container = itemContainer.Get();
  engine::ToggleGroup* group = toggleGroup.Get();
  if (!container) {
    DebugLog::LogErrorWithContext("LanguageSettingView: the list has no container", &object());
    return;
  }
  // The row of this language starts turned on; if no row matches, none does.
  const EnLanguage shown = LanguagesManager::GetLanguageType(LanguagesManager::LanguageType());
  for (const LanguageEntry& row : LanguageInfo::configs()) {
    // The tap handler ignores this value, so a row for it would do nothing.
    if (row.enLanguage == EnLanguage::system) continue;
    engine::Object* item = InstantiateCached(itemPrefab);
    // Every row uses the same template, so a failure ends the loop instead of repeating for each
    // language.
    if (!item) return;
    // The name is data here: OnLanguageToggleChanged parses it back into the language, so it must
    // stay the enum's text.
    item->SetName(EnumText(row.enLanguage));
    if (engine::Object* label = item->FindChild("Label")) {
      if (auto* text = label->GetComponent<engine::UIText>()) text->SetText(row.localDisplayName);
    }
    item->SetParent(container, /*keepWorld=*/false);
    // Items made after the view was loaded take the view's layer, or its camera skips them.
    UIManager::SetLayerRecursively(item, object().layer());
    // Gives the row a neutral scale and position under its new parent; the list's layout group
    // then arranges the rows.
    item->transform().SetLocalScale({1, 1, 1});
    item->transform().SetLocalPosition({0, 0, 0});
    item->SetActive(true);
    engine::Toggle* toggle = item->GetComponent<engine::Toggle>();
    if (!toggle) continue;
    // The state is set before the listener is attached, so building the list never runs the
    // handler; only the player's taps do.
    toggle->SetOnWithoutNotify(row.enLanguage == shown);
    if (group) toggle->SetGroup(group);
    // The row sits below the view's own container and goes away with the view, which is why the
    // plain this is enough. The row itself is held by handle and checked on each call.
    toggle->onValueChanged.Add([this, h = item->handle()](bool on) {
      if (engine::Object* o = h.Get()) OnLanguageToggleChanged(on, *o);
    });
  }
}

void LanguageSettingView::OnLanguageToggleChanged(bool value, engine::Object& item) {
  // A tap on another item turns two toggles: the old one off, the new one on. Acting on the
  // one that turned on alone applies the language and reports the tap once.
  if (!value) return;
  // Reverses the SetName of BuildLanguageList.
  EnLanguage language = ParseUtil::ParseEnum<EnLanguage>(item.name());
  if (language == EnLanguage::system) return;
  if (LanguagesManager* manager = LanguagesManager::Instance()) manager->ChangeLanguage(language);
  // Sent even when there was no manager to apply the change.
  AnalyticsManager::SendEvent(AnalyticsEvent::language_click, "click", EnumText(language));
}

// This overload hides the view before popping it, so the rows are already cleared through
// OnDisable when the pop calls OnExit.
void LanguageSettingView::OnBtnCloseClicked() { UIPopSelf(UIType::LanguageSettingView); }
