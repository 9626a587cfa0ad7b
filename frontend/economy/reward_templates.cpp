// The templates of the reward dialogs: new-player rewards, the slot machine, the gift button,
// the lucky wheel and the compensation dialogs.
#include <cmath>
#include <string>

#include "app/locale/multi_text.h"
#include "app/views/ui_type.h"
#include "app/views/view_templates.h"
#include "frontend/economy/economy_templates.h"
#include "frontend/economy/reward_views.h"
#include "engine/core/object.h"
#include "engine/render/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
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


// Makes a label whose text comes from a translation key. Label builds the child named "Text" that
// the second step looks up and dereferences, so the two calls must keep this order.
void Key(TemplateBuilder& b, const std::string& key, float size, Color color) {
  Label(b, "", size, color);
  b.Do([key](Object& o) { o.FindChild("Text")->GetOrAddComponent<MultiText>()->SetKey(key); });
}

// Builds a rounded button whose click calls back into the view of type V. An empty key leaves it
// without a label. The inner lambda borrows the arguments by reference, so it relies on Child
// running it before Button returns.
template <class V>
void Button(TemplateBuilder& parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 at,
            engine::Vector2 size, Color face, const std::string& key, std::function<void(V&)> onClick) {
  parent.Child(name, [&](TemplateBuilder& c) {
    Place(c, anchor, at, size);
    Image(c, "RoundedRect", face);
    OnClick<V>(c, onClick);
    if (!key.empty()) Key(c, key, 50, Color::White());
  });
}

// Lays a dimming image over the whole parent. The name "mask" matters: the daily rewards and slot
// dialogs look it up, reset its opacity on entry and darken it before they close.
void Veil(TemplateBuilder& b) {
  b.Child("mask", [](TemplateBuilder& c) {
    c.Stretch();
    Image(c, "", economy_ui::kVeil);
  });
}

// Gathers the handles OneSpritePresentation::Play needs. `at` is a path prefix and must end in a
// slash: "Content/" gives "Content/panelOneSprite/oneSpriteImage".
OneSpritePresentation PresentationOf(Object& o, const std::string& at) {
  OneSpritePresentation p;
  p.panel = Find<Object>(o, at + "panelOneSprite");
  p.image = Find<engine::UIImage>(o, at + "panelOneSprite/oneSpriteImage");
  p.caption = Find<engine::UIText>(o, at + "panelOneSprite/oneSpriteDes");
  p.endPos = Find<Object>(o, at + "panelOneSprite/oneSpriteEndPos");
  return p;
}

// Starts hidden; the views show it just before coins fly. SlotView also looks up the child
// "widget" to start its count, so that name must stay.
void GoldPanel(TemplateBuilder& b) {
  b.Child("panelGold", [](TemplateBuilder& c) {
    // Over the top bar's own coin widget, where the fly-coin overlay's counter counts up too.
    Place(c, {1, 1}, {-340, -160}, {300, 100});
    c.Child("widget", EconomyTemplates::GoldInfo());
    c.Active(false);
  });
}

// ---- New-player rewards ----

void DayCell(TemplateBuilder& c, int index) {
  // The first four days fill the upper row and the rest the lower one, both centred. Columns are
  // 230 apart for cells 210 wide, leaving gaps of 20: day 0 stands at x -345 and day 3 at 345,
  // then day 4 starts the second row at -230 and day 6 ends it at 230. The rows lie at y 170 and
  // -120.
  const int row = index < 4 ? 0 : 1;
  const int col = index < 4 ? index : index - 4;
  const float x = row == 0 ? -345.0f + 230.0f * col : -230.0f + 230.0f * col;
  Place(c, {0.5f, 0.5f}, {x, 170.0f - 290.0f * row}, {210, 270});
  c.With<DayItem>();
  // The child names below are the paths DayItem::FindParts searches, such as "bg/rewardImg". A
  // renamed child gives an empty handle there, and DayItem::init then silently skips that part.
  c.Child("bg", [](TemplateBuilder& bg) {
    bg.Stretch();
    Image(bg, "RoundedRect", Color::Black());
    // This frame and the ring below mark the day that is next to be claimed; DayItem::init
    // switches both by comparing the day's index with the number of claims.
    bg.Child("currentdayBg", [](TemplateBuilder& f) {
      f.Stretch();
      Image(f, "RoundedFrame", economy_ui::kGold);
    });
    // The ring and the picture sit between the day's label at the top and the reward's name
    // at the bottom, clear of both.
    bg.Child("light", [](TemplateBuilder& l) {
      Place(l, {0.5f, 0.5f}, {0, 0}, {150, 150});
      Image(l, "Ring", Color::FromBytes(255, 230, 120, 200));
    });
    bg.Child("rewardImg", [](TemplateBuilder& r) {
      Place(r, {0.5f, 0.5f}, {0, 0}, {110, 110});
      Image(r, "gift-coins-1", Color::White());
    });
    bg.Child("dayIndex", [](TemplateBuilder& d) {
      Place(d, {0.5f, 1}, {0, -30}, {200, 50});
      d.With<engine::UIText>([](engine::UIText& t) {
        t.fontSize = 34;
        t.alignment = engine::Alignment::MiddleCenter;
        t.ShrinkToFit();
      });
    });
    bg.Child("rewardName", [](TemplateBuilder& d) {
      Place(d, {0.5f, 0}, {0, 32}, {200, 50});
      d.With<engine::UIText>([](engine::UIText& t) {
        t.fontSize = 32;
        t.alignment = engine::Alignment::MiddleCenter;
        t.ShrinkToFit();
      });
    });
  });
}

void BuildNewPlayerRewards(TemplateBuilder& b) {
  b.Layer("UI").Stretch().With<NewPlayerRewardsView>().Active(false);
  Veil(b);
  b.Child("Content", [](TemplateBuilder& content) {
    content.Stretch();
    content.Child("panelNewPlayer", [](TemplateBuilder& panel) {
      Place(panel, {0.5f, 0.5f}, {0, 0}, {1000, 1040});
      Image(panel, "RoundedRect", economy_ui::kInk);
      panel.Child("title", [](TemplateBuilder& c) {
        Place(c, {0.5f, 1}, {0, -80}, {900, 100});
        Key(c, "str_DailyRewards", 64, Color::White());
      });
      panel.Child("days", [](TemplateBuilder& days) {
        Place(days, {0.5f, 0.5f}, {0, 40}, {1000, 600});
        // Cell i stands for day i: the wiring step below collects the cells in child order, and
        // Fill uses the position in that list as the day's index. Another kind of child under
        // "days" would add an entry without a DayItem.
        for (int i = 0; i < 7; ++i) days.Child("day" + std::to_string(i), [i](TemplateBuilder& c) { DayCell(c, i); });
      });
      Button<NewPlayerRewardsView>(panel, "btnClaim", {0.5f, 0}, {-220, 110}, {380, 130}, economy_ui::kGreen, "str_Claim",
                                   [](NewPlayerRewardsView& v) { v.OnBtnClamClicked(); });
      panel.Child("btnVideo", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0}, {220, 110}, {380, 130});
        Image(c, "RoundedRect", economy_ui::kAccent);
        OnClick<NewPlayerRewardsView>(c, [](NewPlayerRewardsView& v) { v.OnBtnWatchVideoClicked(); });
        c.Child("play", [](TemplateBuilder& p) {
          Place(p, {0, 0.5f}, {70, 0}, {70, 70});
          Image(p, "Triangle", Color::White());
          p.Rotation({0, 0, -90});
        });
        c.Child("x2", [](TemplateBuilder& p) {
          Place(p, {0.5f, 0.5f}, {30, 0}, {200, 100});
          Label(p, "x2", 56, Color::White());
        });
      });
    });
    content.Child("goldStartPos", [](TemplateBuilder& c) { Place(c, {0.5f, 0.5f}, {0, 0}, {10, 10}); });
    GoldPanel(content);
    economy_ui::OneSpritePanel(content, {"gift-big-xp"});
  });
  ViewTemplates::AddViewAnimation(b);
  // Hands the view its parts. The paths repeat the names given above, so a renamed child has to be
  // changed here too.
  b.Do([](Object& o) {
    auto* view = o.GetComponent<NewPlayerRewardsView>();
    view->mask = Find<engine::UIImage>(o, "mask");
    view->panelNewPlayer = Find<Object>(o, "Content/panelNewPlayer");
    view->panelGold = Find<Object>(o, "Content/panelGold");
    view->goldStartPos = Find<Object>(o, "Content/goldStartPos");
    view->presentation = PresentationOf(o, "Content/");
    if (Object* days = o.FindChild("Content/panelNewPlayer/days")) {
      for (Object* day : days->Children(true)) view->dayItems.push_back(day->GetComponent<DayItem>());
    }
  });
}

// ---- Slot machine ----

void Reel(TemplateBuilder& c, float x) {
  // The window is 480 high, which shows three items of 160 at a time. SlotComponent reads this
  // height to find the centre line, 240 below the top edge, where the drawn item comes to rest.
  Place(c, {0.5f, 0.5f}, {x, 60}, {220, 480});
  Image(c, "RoundedRect", Color::White());
  c.With<engine::Mask>([](engine::Mask& m) { m.showMaskGraphic = true; });
  c.With<SlotComponent>();
  c.Child("content", [](TemplateBuilder& s) {
    // Anchored and pivoted at the top centre, so a strip at y 0 has its top on the window's top
    // edge. SlotComponent adds the strip's y and the item's y to get a position below that edge;
    // another pivot would shift the resting place.
    s.Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).AnchoredPosition({0, 0}).Size({220, 1280});
  });
  c.Child("center", [](TemplateBuilder& s) {
    Place(s, {0.5f, 0.5f}, {0, 0}, {220, 4});
    Image(s, "", Color::FromBytes(240, 110, 150, 120));
  });
  c.Do([](Object& o) {
    auto* reel = o.GetComponent<SlotComponent>();
    reel->viewContent = o.handle();
    reel->content = Find<Object>(o, "content");
    reel->centerTrans = Find<Object>(o, "center");
    // Must name the template registered at the end of the file. Without a prefab,
    // SlotComponent::InitUI leaves the reel empty.
    reel->prefabItem = engine::Templates::Load("Prefabs/SlotItem");
  });
}

void BuildSlotItem(TemplateBuilder& b) {
  // As tall as the step between items, so neighbours meet without a gap. The top anchor suits the
  // negative y offsets InitUI assigns, the first being half a step below the strip's top.
  b.Layer("UI").Anchors({0.5f, 1}, {0.5f, 1}).Size({200, SlotComponent::kItemStep});
  b.Child("Image", [](TemplateBuilder& c) {
    Place(c, {0.5f, 0.5f}, {0, 0}, {130, 130});
    Image(c, "gift-coins-1", Color::White());
  });
  economy_ui::UILayer(b);
}

void BuildSlotView(TemplateBuilder& b) {
  b.Layer("UI").Stretch().With<SlotView>().Active(false);
  Veil(b);
  b.Child("Content", [](TemplateBuilder& content) {
    content.Stretch();
    content.Child("panelNewPlayer", [](TemplateBuilder& panel) {
      Place(panel, {0.5f, 0.5f}, {0, 0}, {900, 1000});
      Image(panel, "RoundedRect", Color::FromBytes(160, 60, 90));
      panel.Child("goLight", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0.5f}, {0, 60}, {820, 560});
        Image(c, "RoundedFrame", economy_ui::kGold);
        c.Active(false);
      });
      // The reels stop from left to right, because OnBtnSpinClicked gives later ones a longer run
      // and the view's list is filled in the order s1, s2, s3.
      panel.Child("s1", [](TemplateBuilder& c) { Reel(c, -240); });
      panel.Child("s2", [](TemplateBuilder& c) { Reel(c, 0); });
      panel.Child("s3", [](TemplateBuilder& c) { Reel(c, 240); });
      Button<SlotView>(panel, "btnSpin", {0.5f, 0}, {0, 120}, {420, 140}, economy_ui::kGreen, "str_Spin",
                       [](SlotView& v) { v.OnBtnSpinClicked(); });
      panel.Child("goGuide", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0}, {260, 170}, {90, 90});
        Image(c, "Arrow", Color::White());
        c.Rotation({0, 0, 200});
      });
    });
    // The title slides between these two markers, 80 units upwards. It hangs under Content, not
    // under the machine's panel, so it stays when that panel shrinks away.
    content.Child("rewardTitStartPos", [](TemplateBuilder& c) { Place(c, {0.5f, 0.5f}, {0, 560}, {10, 10}); });
    content.Child("rewardTitEndPos", [](TemplateBuilder& c) { Place(c, {0.5f, 0.5f}, {0, 640}, {10, 10}); });
    content.Child("rewardTitPanel", [](TemplateBuilder& c) {
      Place(c, {0.5f, 0.5f}, {0, 560}, {700, 110});
      c.Child("txtRewardTit", [](TemplateBuilder& t) {
        t.Stretch();
        Label(t, "", 64, economy_ui::kGold);
      });
    });
    content.Child("goldStartPos", [](TemplateBuilder& c) { Place(c, {0.5f, 0.5f}, {0, 60}, {10, 10}); });
    GoldPanel(content);
    // The offer of a second spin, shown by ShowDoublePanel after the first reward has been
    // presented. It is a sibling of the machine's panel, which is hidden by then.
    content.Child("panelDouble", [](TemplateBuilder& panel) {
      Place(panel, {0.5f, 0.5f}, {0, -200}, {800, 420});
      Image(panel, "RoundedRect", Color::White());
      panel.Child("btnVideo", [](TemplateBuilder& c) {
        Place(c, {0.5f, 1}, {0, -120}, {560, 140});
        Image(c, "RoundedRect", economy_ui::kAccent);
        OnClick<SlotView>(c, [](SlotView& v) { v.OnBtnWatchVideoClicked(); });
        c.Child("txtDoubleSpin", [](TemplateBuilder& t) {
          t.Stretch();
          Label(t, "", 56, Color::White());
        });
      });
      Button<SlotView>(panel, "btnNo", {0.5f, 0}, {0, 90}, {420, 110}, economy_ui::kGrey, "str_NoThanks",
                       [](SlotView& v) { v.OnBtnNoClicked(); });
      panel.Active(false);
    });
    economy_ui::OneSpritePanel(content, {"gift-big-xp"});
  });
  ViewTemplates::AddViewAnimation(b);
  b.Do([](Object& o) {
    auto* view = o.GetComponent<SlotView>();
    view->mask = Find<engine::UIImage>(o, "mask");
    for (const char* reel : {"s1", "s2", "s3"}) {
      view->reels.push_back(Find<SlotComponent>(o, std::string("Content/panelNewPlayer/") + reel));
    }
    view->goLight = Find<Object>(o, "Content/panelNewPlayer/goLight");
    view->goGuide = Find<Object>(o, "Content/panelNewPlayer/goGuide");
    view->panelNewPlayer = Find<Object>(o, "Content/panelNewPlayer");
    view->goldStartPos = Find<Object>(o, "Content/goldStartPos");
    view->panelGold = Find<Object>(o, "Content/panelGold");
    view->goldInfoUI = Find<GoldInfoUI>(o, "Content/panelGold/widget");
    view->panelDouble = Find<Object>(o, "Content/panelDouble");
    view->rewardTitPanel = Find<Object>(o, "Content/rewardTitPanel");
    view->rewardTitStartPos = Find<Object>(o, "Content/rewardTitStartPos");
    view->rewardTitEndPos = Find<Object>(o, "Content/rewardTitEndPos");
    view->txtRewardTit = Find<engine::UIText>(o, "Content/rewardTitPanel/txtRewardTit/Text");
    view->txtDoubleSpin = Find<engine::UIText>(o, "Content/panelDouble/btnVideo/txtDoubleSpin/Text");
    view->presentation = PresentationOf(o, "Content/");
  });
}

void BuildGiftButton(TemplateBuilder& b) {
  b.Layer("UI").Size({170, 200}).With<GiftButtonView>();
  // A separate holder for the icon, so that the shake in GiftButtonView::Refresh leaves the time
  // label still.
  b.Child("giftPanel", [](TemplateBuilder& p) {
    Place(p, {0.5f, 1}, {0, -75}, {150, 150});
    p.Child("icon", [](TemplateBuilder& c) {
      c.Stretch();
      Image(c, "icon-giftbox-unclick", Color::White());
    });
  });
  b.Child("txtTimeObject", [](TemplateBuilder& c) {
    Place(c, {0.5f, 0}, {0, 25}, {170, 46});
    Image(c, "RoundedRect", Color::FromBytes(0, 0, 0, 140));
    c.Child("txtTimeReward", [](TemplateBuilder& t) {
      t.Stretch();
      Label(t, "", 30, Color::White());
    });
  });
  OnClick<GiftButtonView>(b, [](GiftButtonView& g) { g.OnBtnTimeRewardClicked(); });
  b.Do([](Object& o) {
    auto* gift = o.GetComponent<GiftButtonView>();
    gift->giftPanel = Find<Object>(o, "giftPanel");
    gift->statuImage = Find<engine::UIImage>(o, "giftPanel/icon");
    gift->txtTimeObject = Find<Object>(o, "txtTimeObject");
    gift->txtTimeReward = Find<engine::UIText>(o, "txtTimeObject/txtTimeReward/Text");
  });
  economy_ui::UILayer(b);
}

void BuildLuckyWheel(TemplateBuilder& b) {
  b.Layer("UI").Size({700, 820});
  b.Child("button", [](TemplateBuilder& c) {
    Place(c, {0.5f, 0}, {0, 60}, {360, 120});
    Image(c, "RoundedRect", economy_ui::kGold);
    c.With<engine::Button>();
    Key(c, "str_LuckyWheel", 44, economy_ui::kInk);
  });
  b.Child("cup", [](TemplateBuilder& c) {
    Place(c, {0.5f, 0}, {0, 60}, {120, 120});
    Image(c, "cup_won", Color::White());
    c.Active(false);
  });
  b.Child("wheel", [](TemplateBuilder& w) {
    // In the panel's free band between the level bar and the buttons, so that it covers
    // neither the star's level badge nor the buttons.
    Place(w, {0.5f, 1}, {0, -690}, {620, 620});
    // Shrinks the 620-unit wheel to about 477 units, children included, so their sizes and
    // positions stay in unscaled units.
    w.Do([](Object& o) { o.transform().SetLocalScale({0.77f, 0.77f, 1}); });
    w.With<LuckyWheelView>([](LuckyWheelView& v) {
      // LuckyWheelView::StopRotate uses the reward type's number as the index into rotates, while
      // the faces are labelled by position. The type's number, rotates and the labels must
      // therefore agree: the second segment, at 90 degrees, reads "50" and stands for the 50-coin
      // reward.
      v.rewards = {{LuckyWheelRewardType::SmallCoin, 30, 20},  {LuckyWheelRewardType::BigCoin, 15, 50},
                   {LuckyWheelRewardType::LargeCoin, 5, 100},  {LuckyWheelRewardType::AdVideo, 20, 0},
                   {LuckyWheelRewardType::HalfOff, 20, 0},     {LuckyWheelRewardType::Free, 10, 300}};
      v.rotates = {30, 90, 150, 210, 270, 330};
    });
    w.Child("imgWheel", [](TemplateBuilder& img) {
      img.Stretch();
      Image(img, "Circle", Color::FromBytes(255, 214, 90));
      const char* labels[] = {"20", "50", "100", "\xE2\x96\xB6", "50%", "FREE"};
      for (int i = 0; i < 6; ++i) {
        img.Child("seg" + std::to_string(i), [&](TemplateBuilder& s) {
          // Turns a clockwise angle from the top into the usual anticlockwise one from the right.
          // Segment 0 is 30 degrees clockwise, so a is 60 degrees and the label lands at about
          // (100, 173); segment 1 gives 0 degrees and (200, 0). These clockwise angles are the
          // values in rotates.
          const float a = (90.0f - (30.0f + 60.0f * static_cast<float>(i))) * 3.1415926f / 180.0f;
          // Square, so that the upright label keeps its width at every angle of the wheel.
          Place(s, {0.5f, 0.5f}, {200 * std::cos(a), 200 * std::sin(a)}, {140, 140});
          Label(s, labels[i], 44, economy_ui::kInk);
        });
      }
    });
    // A sibling of imgWheel, like the stop button: the face turns while both of these hold still.
    w.Child("pointer", [](TemplateBuilder& p) {
      // Inside the wheel's rim: above it, it would cover the panel's title.
      Place(p, {0.5f, 1}, {0, -12}, {70, 70});
      Image(p, "Triangle", Color::FromBytes(240, 90, 90));
      p.Rotation({0, 0, 180});
    });
    w.Child("btnStop", [](TemplateBuilder& c) {
      Place(c, {0.5f, 0.5f}, {0, 0}, {180, 180});
      Image(c, "Circle", Color::FromBytes(240, 90, 90));
      OnClick<LuckyWheelView>(c, [](LuckyWheelView& v) { v.StopRotate(); });
      Label(c, "STOP", 44, Color::White());
    });
    w.Active(false);
  });
  b.Do([](Object& o) {
    Object* wheel = o.FindChild("wheel");
    auto* view = wheel->GetComponent<LuckyWheelView>();
    view->imgWheel = Find<Object>(*wheel, "imgWheel");
    view->btnStop = Find<engine::Button>(*wheel, "btnStop");
    // The entry sits on the button's own object: hiding the entry leaves the wheel alone.
    Object* entry = o.FindChild("button");
    auto* control = entry->AddComponent<LuckyWheelControl>();
    control->button = entry->GetComponent<engine::Button>();
    control->wheel = wheel->handle();
    control->view = view;
    control->cup = Find<Object>(o, "cup");
  });
  economy_ui::UILayer(b);
}

// One layout for both compensation dialogs. The flag picks icon and text at run time while V picks
// the view, so callers must pair them: true goes with CompensationCoinView. For coins the text
// starts empty, since the view writes the amount on entry.
template <class V>
void CompensationDialog(TemplateBuilder& b, bool coins) {
  b.Layer("UI").Stretch().With<V>().Active(false);
  Veil(b);
  b.Child("Content", [coins](TemplateBuilder& content) {
    content.Stretch();
    content.Child("Panel", [coins](TemplateBuilder& panel) {
      Place(panel, {0.5f, 0.5f}, {0, 0}, {760, 640});
      Image(panel, "RoundedRect", Color::White());
      panel.Child("icon", [coins](TemplateBuilder& c) {
        Place(c, {0.5f, 0.5f}, {0, 80}, {200, 200});
        Image(c, coins ? "commodity3" : "Cross", coins ? Color::White() : Color::FromBytes(240, 90, 90));
      });
      panel.Child("Coin", [coins](TemplateBuilder& c) {
        Place(c, {0.5f, 0.5f}, {0, -70}, {600, 90});
        Label(c, coins ? "" : "No ads", 60, economy_ui::kInk);
      });
      Button<V>(panel, "btnOk", {0.5f, 0}, {0, 100}, {380, 120}, economy_ui::kGreen, "str_Claim",
                [](V& v) { v.onOkClicked(); });
    });
  });
  ViewTemplates::AddViewAnimation(b);
  // Compiled just for the coin view. With a plain if, Coin would have to exist as a member of the
  // other view too.
  if constexpr (std::is_same_v<V, CompensationCoinView>) {
    b.Do([](Object& o) { o.GetComponent<V>()->Coin = Find<engine::UIText>(o, "Content/Panel/Coin/Text"); });
  }
}

}  // namespace

// Ties each builder to the path its template is loaded by. Dialog paths come from UIType, the
// value their contexts are created with. The two lambdas bind the coins flag, as a registered
// builder takes the TemplateBuilder alone.
void EconomyTemplates::RegisterRewardTemplates() {
  engine::Templates::Register(UIType::NewPlayerRewardsView.Path(), BuildNewPlayerRewards);
  engine::Templates::Register(UIType::SlotView.Path(), BuildSlotView);
  engine::Templates::Register("Prefabs/SlotItem", BuildSlotItem);
  engine::Templates::Register(std::string(kGiftButtonPath), BuildGiftButton);
  engine::Templates::Register(std::string(kLuckyWheelPath), BuildLuckyWheel);
  engine::Templates::Register(UIType::CompensationCoinView.Path(),
                              [](TemplateBuilder& b) { CompensationDialog<CompensationCoinView>(b, true); });
  engine::Templates::Register(UIType::CompensationNoAdsView.Path(),
                              [](TemplateBuilder& b) { CompensationDialog<CompensationNoAdsView>(b, false); });
}
