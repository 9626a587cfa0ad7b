// The templates of the mission view, its items, the prop animation, the mission buttons and
// the player level dialog.
#include <functional>
#include <string>

#include "app/locale/multi_text.h"
#include "app/views/ui_type.h"
#include "app/views/view_templates.h"
#include "frontend/economy/economy_templates.h"
#include "frontend/economy/gold_info_ui.h"
#include "frontend/economy/mission_items.h"
#include "frontend/economy/mission_view.h"
#include "frontend/economy/player_level_view.h"
#include "engine/core/object.h"
#include "engine/render/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace {

using economy_ui::Find;
using economy_ui::Image;
using economy_ui::Label;
using economy_ui::OnClick;
using economy_ui::Place;
using engine::Color;
using engine::Object;
using engine::TemplateBuilder;

// Width shared by the item cards and the scroll content that holds them, so a card fills the
// content from side to side.
constexpr float kCard = 960;


// Builds an empty label and gives its "Text" child the key afterwards. The key is copied into the
// callback, because that callback may run after the caller's string is gone.
void LocalizedLabel(TemplateBuilder& b, const std::string& key, float size, Color color, bool centered = true) {
  Label(b, "", size, color, centered);
  b.Do([key](Object& o) {
    if (Object* text = o.FindChild("Text")) text->GetOrAddComponent<MultiText>()->SetKey(key);
  });
}

// A button with a rounded face and a localized caption, calling `onClick` on the item above.
template <class V>
void ItemButton(TemplateBuilder& b, const std::string& name, engine::Vector2 at, Color face, Color ink,
                const std::string& key, std::function<void(V&)> onClick) {
  // The captures are by reference, which works only because Child runs this callback before it
  // returns. The click handler goes to the item type V, so the same button serves every card.
  b.Child(name, [&](TemplateBuilder& c) {
    Place(c, {0.5f, 0.5f}, at, {250, 110});
    Image(c, "RoundedRect", face);
    OnClick<V>(c, onClick);
    LocalizedLabel(c, key, 46, ink);
  });
}

// The parts every mission item has; `unlock` lays out the game icon and title instead of the
// bar and the stars.
template <class Item>
void MissionItem(TemplateBuilder& b, bool unlock = false) {
  // Anchored to the top centre of the parent but pivoted on its own centre, so whoever places a
  // card has to give the position of its middle, measured down from the top.
  b.Layer("UI").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 0.5f}).Size({kCard, MissionView::itemHeight}).With<Item>();
  Image(b, "RoundedRect", Color::White());
  b.Child("panelAction", [&](TemplateBuilder& p) {
    p.Stretch();
    if (unlock) {
      p.Child("gameIconBack", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0.5f}, {-360, 0}, {170, 170});
        Image(c, "RoundedRect", economy_ui::kAccent);
      });
      p.Child("gameIcon", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0.5f}, {-360, 0}, {140, 140});
        // Starts clear and without a sprite, so nothing is drawn for the game until the item's
        // init calls ShowGameIcon.
        Image(c, "", Color::Clear());
      });
      p.Child("title", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0.5f}, {20, 100}, {520, 70});
        Label(c, "", 48, economy_ui::kInk, false);
      });
      p.Child("Des", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0.5f}, {20, 30}, {520, 56});
        Label(c, "", 34, economy_ui::kGrey, false);
      });
      p.Child("iconReward", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0.5f}, {-190, -100}, {80, 80});
        Image(c, "coin-01", Color::White());
      });
      // Right of the coin icon at its native size (128 wide about the icon's place).
      p.Child("textReward", [](TemplateBuilder& c) {
        // The icon reaches from -190 to -126 on its right side, and this box, 340 wide around 70,
        // begins at -100. That leaves a gap of 26 even after SetNativeSize has enlarged the icon
        // from its 80 here.
        Place(c, {0.5f, 0.5f}, {70, -100}, {340, 60});
        Label(c, "", 40, economy_ui::kInk, false);
      });
    } else {
      p.Child("iconBack", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0.5f}, {-350, 20}, {200, 200});
        Image(c, "Circle", Color::FromBytes(255, 244, 214));
      });
      p.Child("iconReward", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0.5f}, {-350, 30}, {128, 128});
        Image(c, "coin-01", Color::White());
      });
      p.Child("textReward", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0.5f}, {-350, -115}, {260, 56});
        Label(c, "", 36, economy_ui::kInk);
      });
      p.Child("targetBadge", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0.5f}, {-440, 130}, {90, 64});
        Image(c, "RoundedRect", economy_ui::kAccent);
        c.Child("targetDes", [](TemplateBuilder& t) {
          t.Stretch();
          Label(t, "", 36, Color::White());
        });
        // Shown by the items that have a target number.
        c.Active(false);
      });
      p.Child("Des", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0.5f}, {80, 105}, {600, 70});
        Label(c, "", 46, economy_ui::kInk, false);
      });
      p.Child("barBack", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0.5f}, {80, 20}, {600, 44});
        Image(c, "RoundedRect", Color::FromBytes(228, 230, 234));
      });
      p.Child("slider", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0.5f}, {80, 20}, {600, 44});
        // Set up by hand because the bar needs the Filled type: ShowProgress changes only
        // fillAmount, which cuts the image from one side and leaves its rectangle alone. It shares
        // its rectangle with barBack before it and progress after it, and that order puts the
        // number on top of the fill.
        c.With<engine::UIImage>([](engine::UIImage& i) {
          i.color = economy_ui::kGreen;
          i.type = engine::ImageType::Filled;
          i.fillMethod = engine::FillMethod::Horizontal;
          i.fillAmount = 0;
        });
      });
      p.Child("progress", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0.5f}, {80, 20}, {600, 44});
        Label(c, "", 32, economy_ui::kInk);
      });
      p.Child("stars", [](TemplateBuilder& s) {
        Place(s, {0.5f, 0.5f}, {-60, -95}, {440, 60});
        // Eight stars spaced 54 apart from the left edge: star 0 is centred at 30 and star 7 at 30
        // + 54 * 7 = 408, which still fits the 440 wide strip. More stars would need a wider strip
        // or a smaller step. They start hidden, and ShowStars or PlayStarAnim switches them on.
        for (int k = 0; k < 8; ++k) {
          s.Child("star" + std::to_string(k), [k](TemplateBuilder& c) {
            Place(c, {0, 0.5f}, {30.0f + 54.0f * static_cast<float>(k), 0}, {50, 50});
            Image(c, "Star", economy_ui::kGold);
            c.Active(false);
          });
        }
      });
    }
    // Claim and go share one spot, since the state methods show only one of them at a time. Both
    // call virtual methods, so each item type brings its own action.
    ItemButton<Item>(p, "claim", {330, -95}, economy_ui::kGreen, Color::White(), "str_Claim", [](Item& i) { i.onClaimClicked(); });
    ItemButton<Item>(p, "goNow", {330, -95}, economy_ui::kAccent, economy_ui::kInk, "str_Go", [](Item& i) { i.onGoNowClicked(); });
  });
  // A sibling of panelAction and not a child of it: the finish animation shrinks the action panel
  // to zero, which would shrink this one along with it.
  b.Child("panelFinish", [](TemplateBuilder& f) {
    f.Stretch();
    f.Child("check", [](TemplateBuilder& c) {
      Place(c, {0.5f, 0.5f}, {-80, 0}, {140, 140});
      Image(c, "Check", economy_ui::kGreen);
    });
    f.Child("label", [](TemplateBuilder& c) {
      Place(c, {0.5f, 0.5f}, {120, 0}, {300, 80});
      LocalizedLabel(c, "str_Claimed", 52, economy_ui::kGreen, false);
    });
    f.Active(false);
  });
  b.Do([unlock](Object& o) {
    auto* item = o.GetComponent<Item>();
    if (item == nullptr) return;
    item->Des = Find<engine::UIText>(o, "panelAction/Des/Text");
    item->iconReward = Find<engine::UIImage>(o, "panelAction/iconReward");
    item->textReward = Find<engine::UIText>(o, "panelAction/textReward/Text");
    item->progress = Find<engine::UIText>(o, "panelAction/progress/Text");
    item->slider = Find<engine::UIImage>(o, "panelAction/slider");
    item->claim = Find<engine::Button>(o, "panelAction/claim");
    item->goNow = Find<engine::Button>(o, "panelAction/goNow");
    item->panelAction = Find<Object>(o, "panelAction");
    item->panelFinish = Find<Object>(o, "panelFinish");
    item->targetDes = Find<engine::UIText>(o, "panelAction/targetBadge/targetDes/Text");
    if (Object* stars = o.FindChild("panelAction/stars")) {
      // The stars are still inactive at this point, so the walk has to take in inactive children.
      // Their build order becomes the index that ShowStars and PlayStarAnim use, so it must stay
      // left to right.
      for (Object* star : stars->Children(true)) item->stars.push_back(star->GetComponent<engine::UIImage>());
    }
    // The name has to match the one registered at the end of RegisterMissionTemplates.
    // PlayStarAnim skips the effect when this template is empty.
    item->starAnimPrefab = engine::Templates::Load("Prefabs/MissionStarEffect");
    // These members exist only in MissionItemUnlock, so the test has to be made at compile time;
    // with an ordinary if, the template would not compile for the other items.
    if constexpr (std::is_same_v<Item, MissionItemUnlock>) {
      item->gameIcon = Find<engine::UIImage>(o, "panelAction/gameIcon");
      item->gameIconBack = Find<engine::UIImage>(o, "panelAction/gameIconBack");
      item->title = Find<engine::UIText>(o, "panelAction/title/Text");
    }
    (void)unlock;
  });
  economy_ui::UILayer(b);
}


template <class Item>
void FixedItem(TemplateBuilder& content, const std::string& name, int index) {
  content.Child(name, [index](TemplateBuilder& c) {
    MissionItem<Item>(c);
    // Gives the middle of the card: half a height down, then one height plus one gap per index.
    // With a height of 100 and a gap of 10, indexes 0, 1 and 2 would land at -50, -160 and -270.
    // This has to follow MissionItem, which sets the anchors and pivot it counts from.
    c.AnchoredPosition({0, -(MissionView::itemHeight * 0.5f) - index * (MissionView::itemHeight + MissionView::speceing)});
  });
}

void BuildMissionView(TemplateBuilder& b) {
  b.Layer("UI").Stretch().With<MissionView>().Active(false);
  b.Child("Content", [](TemplateBuilder& root) {
    root.Stretch();
    root.Child("Background", [](TemplateBuilder& c) {
      c.Stretch();
      Image(c, "", economy_ui::kPaper);
    });
    root.Child("TopBar", [](TemplateBuilder& bar) {
      bar.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).AnchoredPosition({0, 0}).Size({0, 240});
      Image(bar, "", economy_ui::kInk);
      bar.Child("Title", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0}, {0, 80}, {600, 100});
        LocalizedLabel(c, "str_Missions", 68, Color::White());
      });
      bar.Child("btnClose", [](TemplateBuilder& c) {
        Place(c, {0, 0}, {90, 80}, {110, 110});
        Image(c, "Cross", Color::White());
        OnClick<MissionView>(c, [](MissionView& v) { v.OnBtnCloseClicked(); });
      });
      bar.Child("GoldInfo", [](TemplateBuilder& c) {
        c.Child("widget", EconomyTemplates::GoldInfo());
        Place(c, {1, 0}, {-190, 80}, {300, 100});
      });
    });
    root.Child("viewPort", [](TemplateBuilder& port) {
      // Stretched with a top pivot, the port starts 280 below the top and is 460 shorter than its
      // parent, so it ends 180 above the bottom, exactly where the bottom bar begins. In a parent
      // 1920 tall it covers 280 to 1740. The top bar is 240 high, which leaves a gap of 40 under
      // it.
      port.Anchors({0, 0}, {1, 1}).Pivot({0.5f, 1}).AnchoredPosition({0, -280}).Size({0, -460});
      // The image gives the mask its shape while staying invisible; cards scrolled past the edges
      // of the port are cut off there.
      port.With<engine::UIImage>([](engine::UIImage& i) { i.color = Color::FromBytes(0, 0, 0, 0); });
      port.With<engine::Mask>([](engine::Mask& m) { m.showMaskGraphic = false; });
      port.Child("content", [](TemplateBuilder& content) {
        // The top pivot keeps the start of the list at the top edge of the port when the position
        // is 0, whatever height the content is given.
        content.Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).AnchoredPosition({0, 0}).Size({kCard, 2360});
        FixedItem<MissionItemDailyLevelComplete>(content, "MissionItemDailyLevelComplete", 0);
        FixedItem<MissionItemDailyGameTime>(content, "MissionItemDailyGameTime", 1);
        FixedItem<MissionItemDailyVideo>(content, "MissionItemDailyVideo", 2);
        FixedItem<MissionItemDailyHint>(content, "MissionItemDailyHint", 3);
        FixedItem<MissionItemLevelUp>(content, "MissionItemLevelUp", 4);
        FixedItem<MissionItemLevelComplete>(content, "MissionItemLevelComplete", 5);
      });
      port.With<engine::ScrollRect>([](engine::ScrollRect& s) {
        s.horizontal = false;
        s.movementType = engine::ScrollRect::MovementType::Clamped;
      });
      port.Do([](Object& o) {
        auto* scroll = o.GetComponent<engine::ScrollRect>();
        // The scroll rect needs the built child's rectangle, so the two are joined once the
        // objects exist.
        if (Object* c = o.FindChild("content"); scroll && c) scroll->content = c->rectTransform();
      });
    });
    root.Child("BottomBar", [](TemplateBuilder& bar) {
      bar.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).AnchoredPosition({0, 0}).Size({0, 180});
      Image(bar, "", Color::White());
      bar.Child("videoButton", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0.5f}, {0, 0}, {560, 130});
        c.With<engine::UIImage>([](engine::UIImage& i) {
          i.sprite = "VideoOn";
          i.type = engine::ImageType::Sliced;
        });
        c.Child("play", [](TemplateBuilder& p) {
          Place(p, {0, 0.5f}, {80, 0}, {90, 90});
          Image(p, "Triangle", Color::White());
          p.Rotation({0, 0, -90});
        });
        c.Child("coin", [](TemplateBuilder& p) {
          Place(p, {0.5f, 0.5f}, {30, 0}, {80, 80});
          Image(p, "Coin", Color::White());
        });
        c.Child("reward", [](TemplateBuilder& p) {
          Place(p, {1, 0.5f}, {-130, 0}, {200, 100});
          Label(p, "", 54, Color::White());
        });
        c.With<engine::Button>().With<MissionVideoButton>();
        c.Do([](Object& o) {
          auto* button = o.GetComponent<engine::Button>();
          auto* video = o.GetComponent<MissionVideoButton>();
          video->videoButton = button;
          video->startPos = o.handle();
          // The click handler holds a handle to the video button component instead of the raw
          // pointer, so a press that arrives after the component is gone does nothing.
          button->onClick.Add([h = video->HandleAs<MissionVideoButton>()] {
            if (MissionVideoButton* v = h.Get()) v->OnWatchVideoClick();
          });
        });
      });
    });
    // A bare position marker with nothing to draw. FlyCoins reads its world position as the second
    // point of the coin flight, 300 above the centre of the screen.
    root.Child("animSecondPos", [](TemplateBuilder& c) { Place(c, {0.5f, 0.5f}, {0, 300}, {10, 10}); });
    // An invisible image over the whole view that catches presses while a claim plays. It has to
    // stay the last child of Content so that it lies above the cards and both bars. It starts
    // inactive, since an active one would block the view from the beginning.
    root.Child("interceptTouchObj", [](TemplateBuilder& c) {
      c.Stretch().With<engine::UIImage>([](engine::UIImage& i) { i.color = Color::FromBytes(0, 0, 0, 0); });
      c.Active(false);
    });
  });
  b.Do([](Object& o) {
    auto* view = o.GetComponent<MissionView>();
    // The widget comes first because the counter label is taken from it, and both are then passed
    // on to the video button below. Without a widget the label handle is empty, and the items skip
    // the counting.
    view->goldInfoUI = Find<GoldInfoUI>(o, "Content/TopBar/GoldInfo/widget");
    // The items count coins into the widget's label themselves.
    view->textGold = view->goldInfoUI ? view->goldInfoUI->HandOverText() : nullptr;
    view->content = Find<Object>(o, "Content/viewPort/content");
    view->viewPort = Find<Object>(o, "Content/viewPort");
    view->animSecondPos = Find<Object>(o, "Content/animSecondPos");
    // Coins land on the widget's own coin picture, so this path also depends on the child names
    // used inside the GoldInfo template.
    view->animEndpos = Find<Object>(o, "Content/TopBar/GoldInfo/widget/goldImage");
    view->interceptTouchObj = Find<Object>(o, "Content/interceptTouchObj");
    view->unlockPrefab = engine::Templates::Load("View/MissionItemUnlock");
    // The video button gets the same counter, label and end point as the items, so both kinds of
    // reward end at one place and write to one label.
    if (auto* video = o.FindChild("Content/BottomBar/videoButton")) {
      auto* button = video->GetComponent<MissionVideoButton>();
      button->goldInfoUI = view->goldInfoUI;
      button->goldText = view->textGold;
      button->endPos = view->animEndpos;
    }
    // The items read the view when they wake; the view is only known once built.
    MissionView::instance = view->HandleAs<MissionView>();
  });
}

void BuildPropAnimView(TemplateBuilder& b) {
  b.Layer("UI").Stretch().With<MissionPropAnimView>().Active(false);
  b.Child("veil", [](TemplateBuilder& c) {
    c.Stretch();
    Image(c, "", Color::FromBytes(0, 0, 0, 120));
  });
  economy_ui::OneSpritePanel(b, {"5zhe", 300, -150, -200});
  b.Do([](Object& o) {
    // Here the text component sits on oneSpriteDes itself and not on a "Text" child, so the key
    // goes directly on that object.
    if (Object* des = o.FindChild("panelOneSprite/oneSpriteDes")) des->GetOrAddComponent<MultiText>()->SetKey("str_hint50off");
    auto* view = o.GetComponent<MissionPropAnimView>();
    view->panelOneSprite = Find<Object>(o, "panelOneSprite");
    view->oneSpriteImage = Find<engine::UIImage>(o, "panelOneSprite/oneSpriteImage");
    view->oneSpriteDes = Find<engine::UIText>(o, "panelOneSprite/oneSpriteDes");
    view->oneSpriteEndPos = Find<Object>(o, "panelOneSprite/oneSpriteEndPos");
  });
}

void BuildPlayerLevelView(TemplateBuilder& b) {
  b.Layer("UI").Stretch().With<PlayerLevelView>().Active(false);
  // Built before Content, so it lies behind the panel. Content has no image of its own, which lets
  // a press beside the panel reach the backdrop and close the dialog, just as the OK button does.
  b.Child("Backdrop", [](TemplateBuilder& c) {
    c.Stretch();
    Image(c, "", economy_ui::kVeil);
    OnClick<PlayerLevelView>(c, [](PlayerLevelView& v) { v.UIPopSelf(UIType::PlayerLevelView); });
  });
  b.Child("Content", [](TemplateBuilder& content) {
    content.Stretch();
    content.Child("Panel", [](TemplateBuilder& panel) {
      Place(panel, {0.5f, 0.5f}, {0, 0}, {760, 700});
      Image(panel, "RoundedRect", Color::White());
      panel.Child("Title", [](TemplateBuilder& c) {
        Place(c, {0.5f, 1}, {0, -90}, {700, 100});
        LocalizedLabel(c, "str_PlayerLevel", 60, economy_ui::kInk);
      });
      panel.Child("Badge", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0.5f}, {0, 10}, {300, 300});
        Image(c, "Star", economy_ui::kGold);
      });
      panel.Child("playerLevel", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0.5f}, {0, 0}, {300, 160});
        // Dark on the gold star: white would not read on it.
        Label(c, "0", 110, economy_ui::kInk);
      });
      panel.Child("btnClose", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0}, {0, 110}, {420, 130});
        Image(c, "RoundedRect", economy_ui::kAccent);
        OnClick<PlayerLevelView>(c, [](PlayerLevelView& v) { v.UIPopSelf(UIType::PlayerLevelView); });
        Label(c, "OK", 56, Color::White());
      });
    });
  });
  ViewTemplates::AddViewAnimation(b);
  b.Do([](Object& o) {
    o.GetComponent<PlayerLevelView>()->playerLevel = Find<engine::UIText>(o, "Content/Panel/playerLevel/Text");
  });
}

void BuildMissionButton(TemplateBuilder& b) {
  b.Layer("UI").Size({150, 150}).With<MissionButton>();
  Image(b, "Circle", economy_ui::kAccent);
  b.Child("icon", [](TemplateBuilder& c) {
    Place(c, {0.5f, 0.5f}, {0, 0}, {90, 90});
    Image(c, "Check", Color::White());
  });
  b.Child("coin", [](TemplateBuilder& c) {
    Place(c, {1, 1}, {-20, -20}, {60, 60});
    Image(c, "Coin", Color::White());
    // Hidden at first; the component gets a handle to it below, so it can be switched on later
    // without a search.
    c.Active(false);
  });
  OnClick<MissionButton>(b, [](MissionButton& m) { m.onMissionClicked(); });
  b.Do([](Object& o) { o.GetComponent<MissionButton>()->coin = Find<engine::UIImage>(o, "coin"); });
  economy_ui::UILayer(b);
}

}  // namespace

// Ties each path to its builder. The paths of the unlock card and the star effect appear a second
// time as plain strings in Templates::Load calls above, so the two spellings have to be changed
// together.
void EconomyTemplates::RegisterMissionTemplates() {
  engine::Templates::Register(UIType::MissionView.Path(), BuildMissionView);
  // Wrapped in a lambda to pass the unlock flag. The flag and the item type belong together: the
  // flag creates the icon and title children that the MissionItemUnlock branch looks up.
  engine::Templates::Register("View/MissionItemUnlock", [](TemplateBuilder& b) { MissionItem<MissionItemUnlock>(b, true); });
  engine::Templates::Register(UIType::MissionPropAnimView.Path(), BuildPropAnimView);
  engine::Templates::Register(UIType::PlayerLevelView.Path(), BuildPlayerLevelView);
  engine::Templates::Register(std::string(kMissionButtonPath), BuildMissionButton);
  engine::Templates::Register("Prefabs/MissionStarEffect", [](TemplateBuilder& b) {
    // Stretches over its parent, which is the star that PlayStarAnim puts it under. It takes no
    // presses, so it can't get in the way of the controls while it shows.
    b.Stretch().With<engine::UIImage>([](engine::UIImage& i) {
      i.sprite = "Ring";
      i.color = economy_ui::kGold;
      i.raycastTarget = false;
    });
    // The effect removes itself after the delay, because PlayStarAnim keeps no reference to it;
    // otherwise one ring would stay behind on every star won.
    b.Do([](Object& o) { Object::Destroy(&o, 0.6); });
  });
}
