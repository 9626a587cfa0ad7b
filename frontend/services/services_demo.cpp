/*
 * Builds a demo screen for the platform services and registers scenes that show it, either alone
 * or with one dialog on top. A scene creates the event system, the UI root and the shared
 * services, then a DemoDriver. The driver asks for the server data, and once the answer comes it
 * fills in settings and save data, makes the screen, puts the video buttons in their slots and
 * opens the first dialog. The buttons call the services directly or push a context.
 */
#include "frontend/services/services_demo.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/base/main_thread_dispatcher.h"
#include "app/base/ui_event_center.h"
#include "app/locale/languages_manager.h"
#include "app/views/context_manager.h"
#include "app/views/view_templates.h"
#include "data/content/level_manager.h"
#include "data/content/server_data.h"
#include "data/player/game_data.h"
#include "data/player/player_info.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/input/event_system.h"
#include "engine/render/color.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/mail/feedback_mail.h"
#include "services/share/share_manager.h"
#include "frontend/services/prompt_views.h"
#include "frontend/services/services_templates.h"
#include "frontend/services/video_views.h"

namespace {

using engine::Color;
using engine::TemplateBuilder;
using engine::Vector2;

constexpr std::string_view kScreenPath = "View/Demo/ServicesDemoScreen";

// Keeps the balance label in step with the player's coins.
class CoinLabel : public engine::Component {
 public:
  engine::Handle<engine::UIText> label;
  // Refreshes before listening, because the coins may have changed while the label was disabled
  // and no event reached it. OnDisable removes the listener under the same key, this, so the pair
  // must stay matched.
  void OnEnable() override {
    Refresh();
    UIEventCenter::Instance().AddListener(UIEventType::Data_PlayerCoin_Changed, this, [this](UIEvent&) { Refresh(); });
  }
  void OnDisable() override { UIEventCenter::Instance().RemoveListener(UIEventType::Data_PlayerCoin_Changed, this); }
  void Refresh() {
    // A label that is unset or already destroyed is passed over.
    if (engine::UIText* text = label.Get()) text->text = std::to_string(GameData::GetPlayerData().GetCoin());
  }
};

void Place(TemplateBuilder& b, Vector2 anchor, Vector2 position, Vector2 size) {
  // One point serves as both anchors, so size is the real size and does not depend on the parent.
  b.Anchors(anchor, anchor).AnchoredPosition(position).Size(size);
}

void Text(TemplateBuilder& b, const std::string& text, float size, Color color) {
  b.With<engine::UIText>([&](engine::UIText& label) {
    label.text = text;
    label.fontSize = size;
    label.color = color;
    label.alignment = engine::Alignment::MiddleCenter;
    // The text lets taps through to the button it lies on.
    label.raycastTarget = false;
  });
}

void ActionButton(TemplateBuilder& b, const std::string& name, Vector2 position, const std::string& caption,
                  std::function<void()> action) {
  b.Child(name, [&](TemplateBuilder& c) {
    Place(c, {0.5f, 0.5f}, position, {440, 120});
    c.With<engine::UIImage>([](engine::UIImage& image) {
      image.sprite = "RoundedRect";
      image.type = engine::ImageType::Sliced;
      image.color = Color::FromBytes(71, 75, 79);
    });
    c.With<engine::Button>();
    // The step owns the action, and the button gets its own copy, so neither refers to the
    // parameter after this function has returned.
    c.Do([action = std::move(action)](engine::Object& o) { o.GetComponent<engine::Button>()->onClick.Add(o, action); });
    c.Child("Text", [&](TemplateBuilder& t) {
      t.Stretch();
      Text(t, caption, 44, Color::White());
    });
  });
}

void Open(std::shared_ptr<BaseContext> context) { ContextManager::Instance().Push(std::move(context)); }

void BuildScreen(TemplateBuilder& b) {
  // Below the views' canvases, so the dialogs open over it.
  b.Layer("UI").Stretch().With<engine::Canvas>([](engine::Canvas& canvas) {
    canvas.renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas.sortingLayerName = "Default";
  });
  b.With<engine::CanvasScaler>([](engine::CanvasScaler& scaler) { scaler.screenMatchMode = engine::ScreenMatchMode::Expand; });
  b.With<engine::CanvasHitTester>();
  b.Child("Background", [](TemplateBuilder& c) {
    c.Stretch().With<engine::UIImage>([](engine::UIImage& image) { image.color = Color::FromBytes(246, 246, 246); });
  });
  b.Child("TopBar", [](TemplateBuilder& c) {
    // The bar's middle lies 110 below the screen's top, which is half its height of 220, so it
    // sits flush with the edge.
    Place(c, {0.5f, 1}, {0, -110}, {1080, 220});
    c.With<engine::UIImage>([](engine::UIImage& image) { image.color = Color::FromBytes(89, 175, 172); });
    c.Child("Title", [](TemplateBuilder& t) {
      Place(t, {0.5f, 0.5f}, {-150, 0}, {700, 120});
      Text(t, "Platform services", 64, Color::White());
    });
    c.Child("Coin", [](TemplateBuilder& t) {
      Place(t, {1, 0.5f}, {-250, 0}, {90, 90});
      t.With<engine::UIImage>([](engine::UIImage& image) { image.sprite = "Coin"; });
    });
    c.Child("txtCoins", [](TemplateBuilder& t) {
      Place(t, {1, 0.5f}, {-110, 0}, {160, 100});
      Text(t, "0", 54, Color::White());
      t.With<CoinLabel>();
      // The component is added to the object that carries the text, and the next step links the
      // two. Until then Refresh has nothing to write to.
      t.Do([](engine::Object& o) { o.GetComponent<CoinLabel>()->label = o.GetComponent<engine::UIText>(); });
    });
  });
  // This slot and the next are empty. DemoDriver finds them by name and puts a video button into
  // each, so the names must match the ones in Ready.
  b.Child("btnGameVideo", [](TemplateBuilder& c) {
    Place(c, {0.5f, 1}, {-250, -380}, {420, 150});
  });
  b.Child("btnShopVideo", [](TemplateBuilder& c) {
    Place(c, {0.5f, 1}, {250, -380}, {420, 150});
  });
  // The buttons stand in two columns at -250 and 250. At 440 wide they leave 2 * (250 - 220) = 60
  // between the columns, and rows 160 apart with 120 high buttons leave 40.
  ActionButton(b, "btnShareLevel", {-250, 380}, "Share level", [] { ShareManager::Instance()->ShareLevelSettleMent(false); });
  ActionButton(b, "btnAskFriend", {250, 380}, "Ask a friend", [] {
    ShareManager::Instance()->ShareImage(ShareManager::GetShareText(ShareType::askfriend), ShareType::askfriend);
  });
  ActionButton(b, "btnInvite", {-250, 220}, "Invite", [] {
    ShareManager::Instance()->ShareResourceImage(ShareManager::GetShareText(ShareType::setting), ShareType::setting);
  });
  ActionButton(b, "btnMail", {250, 220}, "Feedback", [] { FeedbackMail::Send(FeedbackMail::GetDeviceInfo()); });
  ActionButton(b, "btnPromo", {-250, 60}, "Video offer",
               [] { Open(std::make_shared<VideoADPromoViewContext>(VideoFrom::game_tip)); });
  // The callback is empty, so the dialog can be shown without anything following from it.
  ActionButton(b, "btnLoading", {250, 60}, "Video loading", [] {
    Open(std::make_shared<VideoLoadingViewContext>([] {}));
  });
  ActionButton(b, "btnFun", {-250, -100}, "Having fun", [] { Open(std::make_shared<HavingFunViewContext>()); });
  ActionButton(b, "btnRate", {250, -100}, "Rate us", [] { Open(std::make_shared<RateusViewContext>()); });
  ActionButton(b, "btnFollow", {-250, -260}, "Follow", [] { Open(std::make_shared<FaceboolFollowViewContext>()); });
  ActionButton(b, "btnSuggest", {250, -260}, "Suggestion", [] { Open(std::make_shared<UserSuggestionViewContext>()); });
}

// Settings and save data as the start-up would leave them, then the screen, its video
// buttons and the first dialog.
class DemoDriver : public engine::Component {
 public:
  // Makes the context when it is needed, so each start of a scene gets a fresh one. Empty means
  // that no dialog opens.
  std::function<std::shared_ptr<BaseContext>()> firstDialog;

  void OnStart() override {
    // The answer may arrive after the scene has gone, so the callback holds a handle and drops the
    // data if the driver no longer exists.
    engine::Handle<DemoDriver> self(this);
    ServerConfig::Instance().Initialize(
        false,
        [self](std::shared_ptr<ServerData> data) {
          if (DemoDriver* driver = self.Get()) driver->Ready(std::move(data));
        },
        false);
  }

 private:
  void Ready(std::shared_ptr<ServerData> data) {
    // Without data the settings and the save data are left alone, but the screen is still built.
    if (data) {
      PlayerSettings::Use(data);
      GameData::Initialize(data);
    }
    LevelManager::gameName = "Plumber";
    LevelManager::currentLevel = 11;
    engine::Object* screen = engine::Instantiate(engine::Templates::Load(kScreenPath));
    // No screen means no first dialog either.
    if (!screen) return;
    // Ties each slot to the kind of video button it gets. A button that could not be made is
    // skipped, and the other is still placed.
    for (auto [slot, from] : {std::pair{"btnGameVideo", VideoFrom::gamepage}, std::pair{"btnShopVideo", VideoFrom::shop}}) {
      engine::Object* place = screen->FindChild(slot);
      engine::Object* button = engine::Instantiate(ServicesTemplates::VideoButton(from), place);
      if (button && button->rectTransform()) {
        // Reads the whole rectangle, changes anchors and position, and writes it back, so the
        // button keeps the size from its template and sits in the middle of the slot.
        engine::RectData rect = button->rectTransform()->data();
        rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
        rect.anchoredPosition = {0, 0};
        button->rectTransform()->SetData(rect);
      }
    }
    // Comes last so that the dialog opens over a finished screen.
    if (firstDialog) Open(firstDialog());
  }
};

// The root and the services are created before the driver, whose start-up leads to views being
// made and pushed. The bare Instance calls are there to bring the services into being. firstDialog
// has to be set before the driver's OnStart gets its answer, since Ready reads it.
void RegisterScene(std::string name, std::function<std::shared_ptr<BaseContext>()> firstDialog) {
  engine::Scenes::Register(std::move(name), [firstDialog] {
    engine::Object::Create("EventSystem")->AddComponent<engine::EventSystem>();
    ViewTemplates::CreateUIRoot();
    MainThreadDispatcher::Instance();
    LanguagesManager::Instance();
    engine::Object::Create("ServicesDemo")->AddComponent<DemoDriver>()->firstDialog = firstDialog;
  });
}

}  // namespace

// The templates are registered along with the scenes, because a starting scene loads them by path.
void ServicesDemo::Register() {
  ViewTemplates::Register();
  ServicesTemplates::Register();
  engine::Templates::Register(std::string(kScreenPath), BuildScreen);
  // The null function makes the driver skip the dialog, which leaves the plain screen.
  RegisterScene(std::string(kScene), nullptr);
  RegisterScene("ServicesVideoPromo", [] { return std::make_shared<VideoADPromoViewContext>(VideoFrom::game_tip); });
  RegisterScene("ServicesVideoLoading", [] { return std::make_shared<VideoLoadingViewContext>([] {}); });
  RegisterScene("ServicesHavingFun", [] { return std::make_shared<HavingFunViewContext>(); });
  RegisterScene("ServicesRateus", [] { return std::make_shared<RateusViewContext>(); });
  RegisterScene("ServicesFollow", [] { return std::make_shared<FaceboolFollowViewContext>(); });
  RegisterScene("ServicesSuggestion", [] { return std::make_shared<UserSuggestionViewContext>(); });
}
