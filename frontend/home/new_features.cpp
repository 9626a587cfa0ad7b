/*
 * Keeps a per-version "already shown" flag, pushes the notice, and turns its buttons into a game
 * start, an unlock on the home view, or the missions or honours view. NeedShow reads the flag that
 * Show writes, both through GetPrefsKey. The button handlers pop the notice first and only then
 * open what comes next. The template at the end builds the panel and binds the two text handles
 * that OnEnter fills.
 */
#include "frontend/home/new_features.h"

#include <memory>

#include "app/core/enum_names.h"
#include "app/locale/localize_util.h"
#include "app/locale/multi_text.h"
#include "app/views/context_manager.h"
#include "app/views/ui_manager.h"
#include "app/views/view_templates.h"
#include "data/content/game_content_manager.h"
#include "data/content/level_manager.h"
#include "data/player/game_data.h"
#include "data/player/prefs_store.h"
#include "frontend/economy/honor_view.h"
#include "frontend/economy/mission_view.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/platform/platform.h"
#include "engine/ui/text.h"
#include "frontend/dialogs/front_templates.h"
#include "frontend/dialogs/view_contexts.h"
#include "frontend/home/home_view.h"

std::string NewFeaturesLogic::GetPrefsKey() {
  // The app version is part of the key, so an update starts with an unset flag: version 1.2.0
  // reads IS_SHOW_NEWFEATURES_1.2.0, whatever 1.1.0 stored.
  return std::string(PREFS_NEWFEATURES_KEY) + engine::Platform::Device().Facts().appVersion;
}

// The stored value means "already shown", hence the negation; a missing key reads as false and
// makes the notice due.
bool NewFeaturesLogic::NeedShow() { return !PrefsStore::GetOrDefault<bool>(GetPrefsKey(), false); }

bool NewFeaturesLogic::Show() {
  ContextManager::Instance().Push(std::make_shared<NewFeaturesViewContext>());
  // Written as soon as the notice is pushed, not when it closes, so quitting with it open still
  // counts as shown.
  PrefsStore::Set(GetPrefsKey(), true);
  GameData::SetDialogDelayed(true);
  return true;
}

bool NewFeaturesView::IsGameUnlocked(GameType gameType) {
  return GameData::GetGameUnlockRecord().IsUnlocked(EnumText(gameType));
}

void NewFeaturesView::OnEnter(BaseContext* context) {
  SetActive(true);
  AnimateView::OnEnter(context);
  const ResponseGameInfo* inkfold = GameContentManager::Instance().GetGameInfo(GameType::INKFOLD);
  if (engine::UIText* t = game1.Get()) t->SetText(inkfold ? inkfold->GetName() : std::string());
  // A locked game keeps the template's str_Unlock caption; only an unlocked one is switched to
  // str_play.
  if (IsGameUnlocked(GameType::INKFOLD)) {
    if (engine::UIText* t = btnText1.Get()) {
      t->object().GetOrAddComponent<MultiText>()->SetFixedText("str_play", LocalizeUtil::GetString("str_play"));
    }
  }
}

void NewFeaturesView::OnExit(BaseContext* context) { AnimateView::OnExit(context); }

void NewFeaturesView::OnExitAnimEnd(BaseContext* context) {
  AnimateView::OnExitAnimEnd(context);
  // Destroys the object once the exit animation is over, where UnLockNewGameView merely hides
  // itself.
  DestroySelf();
}

void NewFeaturesView::OnBtnUnlockGameClicked() {
  UIPopSelf();
  PlayOrUnlock(GameType::INKFOLD);
}

// Bound to the Cross button: it dismisses the notice and unlocks nothing.
void NewFeaturesView::UnlockGame2() { UIPopSelf(); }

void NewFeaturesView::OnHonorClick() {
  UIPopSelf();
  ContextManager::Instance().Push(std::make_shared<HonorViewContext>());
}

void NewFeaturesView::OnBtnGoMissionClicked() {
  UIPopSelf();
  ContextManager::Instance().Push(std::make_shared<MissionViewContext>());
}

// An unlocked game starts at once. A locked one is handed to the home view, which scrolls to its
// card; without a HomeView nothing further happens, and the notice is already popped by then.
void NewFeaturesView::PlayOrUnlock(GameType gameType) {
  if (IsGameUnlocked(gameType)) {
    LevelManager::PlayNewGame(gameType);
    return;
  }
  engine::Object* home = UIManager::Instance().GetView(UIType::HomeView, false);
  if (HomeView* view = home ? home->GetComponent<HomeView>() : nullptr) view->LocalteTheUnlockGameType(gameType);
}

void RegisterNewFeaturesTemplate() {
  using engine::Color;
  using engine::TemplateBuilder;
  using front_ui::Place;
  engine::Templates::Register(UIType::NewFeaturesView.Path(), [](TemplateBuilder& b) {
    // Built inactive; OnEnter switches it on.
    b.Layer("UI").Stretch().With<NewFeaturesView>().Active(false);
    front_ui::DialogFrame(b, {880, 1100}, [](TemplateBuilder& p) {
      front_ui::InkLocalized(p, "Title", {0.5f, 1}, {0, -70}, {700, 110}, "str_WhatsNew", 62);
      p.Child("Icon", [](TemplateBuilder& c) {
        Place(c, {0.5f, 1}, {0, -220}, {260, 260});
        front_ui::Picture(c, "RoundedRect", Color::FromBytes(65, 148, 219));
        c.Child("Image", [](TemplateBuilder& i) {
          Place(i, {0.5f, 0.5f}, {0, 0}, {190, 190});
          front_ui::Picture(i, "inkfold", Color::White());
        });
      });
      // Left empty here because OnEnter writes the game's name. The child's name is also part of
      // the lookup path below.
      front_ui::InkText(p, "game1", {0.5f, 1}, {0, -510}, {800, 90}, "", 56);
      p.Child("btnUnlock", [](TemplateBuilder& c) {
        Place(c, {0.5f, 1}, {0, -640}, {520, 130});
        front_ui::CaptionButton<NewFeaturesView>(c, "str_Unlock", front_ui::kGreen,
                                                 [](NewFeaturesView& v) { v.OnBtnUnlockGameClicked(); });
      });
      p.Child("btnMission", [](TemplateBuilder& c) {
        // This button and btnHonor share a row: centres at -200 and 200 with a width of 360 span
        // -380 to -20 and 20 to 380, leaving a gap of 40 within the 880 frame.
        Place(c, {0.5f, 0}, {-200, 80}, {360, 120});
        front_ui::CaptionButton<NewFeaturesView>(c, "str_Missions", front_ui::kBlue,
                                                 [](NewFeaturesView& v) { v.OnBtnGoMissionClicked(); });
      });
      p.Child("btnHonor", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0}, {200, 80}, {360, 120});
        front_ui::CaptionButton<NewFeaturesView>(c, "str_Honors", front_ui::kGold,
                                                 [](NewFeaturesView& v) { v.OnHonorClick(); });
      });
      p.Child("btnClose", [](TemplateBuilder& c) {
        Place(c, {1, 1}, {-30, -30}, {90, 90});
        front_ui::Picture(c, "Cross", Color::FromBytes(150, 155, 165), true);
        front_ui::OnClick<NewFeaturesView>(c, [](NewFeaturesView& v) { v.UnlockGame2(); });
      });
    });
    ViewTemplates::AddViewAnimation(b);
    // Handles are found by path, so renaming a child or moving it leaves its handle empty, and
    // OnEnter then skips that text without any error.
    b.Do([](engine::Object& o) {
      auto* view = o.GetComponent<NewFeaturesView>();
      if (engine::Object* c = o.FindChild("Content/Panel/game1")) view->game1 = c->GetComponent<engine::UIText>();
      if (engine::Object* c = o.FindChild("Content/Panel/btnUnlock/Text")) view->btnText1 = c->GetComponent<engine::UIText>();
    });
  });
}
