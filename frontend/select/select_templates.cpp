/*
 * Builds the object trees of the section list, the level list and the items they show, and
 * registers each builder under a path. A view builder first lays out its children by name, then a
 * last Do step finds them again by path and stores them in the view's fields. The child names are
 * therefore a contract: a renamed child is not found, and its field stays as it was. Both views
 * share TopBar and ScrollList, so a change there reaches both screens. Button and toggle clicks
 * travel the other way, from the built object up to the view above it.
 */
#include <string>
#include <type_traits>

#include "app/views/view_templates.h"
#include "frontend/economy/economy_templates.h"
#include "frontend/economy/gold_info_ui.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/motion/state_animator.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "frontend/dialogs/front_templates.h"
#include "frontend/select/level_select_view.h"
#include "frontend/select/section_select_view.h"

namespace {

using engine::Color;
using engine::TemplateBuilder;
using engine::Vector2;
using front_ui::Localized;
using front_ui::Picture;
using front_ui::Place;
using front_ui::Text;

// Height of the top bar, and also the distance by which the lists and the tabs are pushed down to
// clear it.
constexpr float kTopBar = 260;

// A state "AchStar": the badge grows past its size and settles.
void AddAchStar(TemplateBuilder& b) {
  b.Do([](engine::Object& o) {
    // The clip goes on being sampled long after this step has ended, so it holds a handle and not
    // the object. Once the badge is gone, sampling does nothing.
    engine::Handle<engine::Object> self = o.handle();
    engine::StateGraph graph;
    engine::MotionClip clip{"AchStar", 0.6f, false, {}, {}};
    clip.sample = [self](float time) {
      engine::Object* badge = self.Get();
      if (badge == nullptr) return;
      // Times past the clip's 0.6 seconds are held at 1, so a late sample leaves the badge at its
      // final size instead of shrinking it further.
      const float t = std::min(time / 0.6f, 1.0f);
      // Two straight pieces that meet at the middle: the scale starts at 0.3, reaches 0.3 + 2.2 *
      // 0.5 = 1.4 at t = 0.5, and ends at 1.4 - 0.8 * 0.5 = 1.0. Change one piece and the other
      // must follow, or the badge jumps halfway.
      const float s = t < 0.5f ? 0.3f + 2.2f * t : 1.4f - 0.8f * (t - 0.5f);
      badge->transform().SetLocalScale({s, s, 1});
    };
    // The list takes a copy of the clip, so clip.name can still be read for the layer below.
    graph.clips = {clip};
    graph.layers = {{std::string(engine::StateAnimator::kBaseLayer), {{clip.name, clip.name, 1}}, ""}};
    o.GetOrAddComponent<engine::StateAnimator>()->SetGraph(std::move(graph));
  });
}

// The top bar of both lists: back, title, coin widget and (sections only) settings.
template <class V>
void TopBar(TemplateBuilder& content, bool withSettings, bool withCoins) {
  // V is the view whose handlers the buttons call, so the bar has to be built somewhere below an
  // object that carries a V.
  content.Child("TopBar", [&](TemplateBuilder& top) {
    top.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).AnchoredPosition({0, 0}).Size({0, kTopBar});
    top.Child("btnBack", [](TemplateBuilder& c) {
      Place(c, {0, 0.5f}, {95, -10}, {110, 110});
      // The half turn goes round the middle, so the arrow stays where it was placed. With 110 of
      // width centred at 95 it covers 40 to 150, which leaves 30 before the title at 180.
      c.Pivot({0.5f, 0.5f}).Rotation({0, 0, 180});
      Picture(c, "Arrow", Color::FromBytes(150, 155, 165), true);
      front_ui::OnClick<V>(c, [](V& v) { v.OnBackClicked(); });
    });
    // The anchors span the bar's width, so the negative width is what is taken off the bar. On a
    // bar 1080 wide with coins the title is 1080 - 690 = 390 wide and runs from 180 to 570, 20
    // short of the coin widget at 590. Without coins it is 520 wide and ends at 700.
    top.Child("title", [withCoins](TemplateBuilder& c) {
      // It ends before the coin widget, whose left edge lies 490 from the right.
      c.Anchors({0, 0.5f}, {1, 0.5f}).Pivot({0, 0.5f}).AnchoredPosition({180, -10}).Size({withCoins ? -690.0f : -560.0f, 120});
      Text(c, "", 62, front_ui::kInk, engine::Alignment::MiddleLeft);
      front_ui::SkinText(c, "normal_text");
    });
    if (withCoins) {
      top.Child("GoldInfo", [](TemplateBuilder& g) {
        Place(g, {1, 0.5f}, {-190, -10}, {300, 100});
        // The widget is a template of its own, made as a child of this holder. The section view
        // later finds it by searching down from "GoldInfo", so the holder's name matters and the
        // widget's own name does not.
        g.Do([](engine::Object& o) { engine::Instantiate(EconomyTemplates::GoldInfo(), &o); });
      });
    }
    // The branch is dropped at compile time for other views, so they need no OnBtnSettingClicked.
    // A plain if on withSettings would demand that method of every V.
    if constexpr (std::is_same_v<V, SectionSelectView>) {
      if (withSettings) {
        top.Child("btnSetting", [](TemplateBuilder& c) {
          Place(c, {1, 0.5f}, {-40, -10}, {120, 120});
          Picture(c, "Gear", Color::FromBytes(150, 155, 165), true);
          front_ui::OnClick<V>(c, [](V& v) { v.OnBtnSettingClicked(); });
        });
      }
    }
  });
}

void ScrollList(TemplateBuilder& content, float top, const std::function<void(TemplateBuilder&)>& buildContent) {
  content.Child("ScrollView", [&](TemplateBuilder& s) {
    // The area fills its parent except for a strip of height top. In a parent 1920 high with top =
    // 260 it is 1660 high, and its upper edge lies 260 below the parent's. Position and size must
    // use the same value, or the list leaves the bottom edge.
    s.Anchors({0, 0}, {1, 1}).Pivot({0.5f, 1}).AnchoredPosition({0, -top}).Size({0, -top});
    s.Child("Viewport", [&](TemplateBuilder& vp) {
      vp.Stretch();
      // The mask cuts the list to this picture's shape, so the picture is needed although
      // showMaskGraphic keeps it from being drawn.
      Picture(vp, "White", Color::White(), true);
      vp.With<engine::Mask>([](engine::Mask& mask) { mask.showMaskGraphic = false; });
      vp.Child("Content", [&](TemplateBuilder& g) {
        // Anchored and pivoted at the top, so a change of height moves the lower edge and leaves
        // the first row in place. The 2000 is a starting height.
        g.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).AnchoredPosition({0, 0}).Size({0, 2000});
        buildContent(g);
      });
    });
    s.With<engine::ScrollRect>([](engine::ScrollRect& scroll) {
      scroll.horizontal = false;
      scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    });
    // The scroll rect needs both parts to know what moves inside what. They are looked up by the
    // names given above, and the views use the same names in their longer paths.
    s.Do([](engine::Object& o) {
      auto* scroll = o.GetComponent<engine::ScrollRect>();
      if (engine::Object* vp = o.FindChild("Viewport")) scroll->viewport = vp->rectTransform();
      if (engine::Object* c = o.FindChild("Viewport/Content")) scroll->content = c->rectTransform();
    });
  });
}

// Both ends of the tile hold alternatives in the same spot: the last-play mark and the lock on the
// left, and progress, badge and unlock price on the right. All but the progress text start hidden,
// so whoever fills the item must switch on what fits and hide what it replaces.
void BuildSectionItem(TemplateBuilder& b) {
  b.Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Size({980, 240});
  Picture(b, "RoundedRect", front_ui::kGreen, true);
  b.With<engine::Button>();
  // The veil of a locked section dims the tile under its name, not the name itself.
  b.Child("mask", [](TemplateBuilder& c) {
    c.Stretch();
    Picture(c, "RoundedRect", Color::FromBytes(40, 44, 56, 150));
    c.Active(false);
  });
  b.Child("Image_lastPlay", [](TemplateBuilder& c) {
    Place(c, {0, 0.5f}, {30, 0}, {80, 80});
    Picture(c, "Circle", Color::White());
    c.Child("Play", [](TemplateBuilder& p) {
      Place(p, {0.5f, 0.5f}, {5, 0}, {46, 46});
      Picture(p, "Play", front_ui::kGreen);
    });
    c.Active(false);
  });
  b.Child("name", [](TemplateBuilder& c) {
    // On the tile's 980 the name is 980 - 460 = 520 wide and runs from 140 to 660. The left marks
    // end at 30 + 80 = 110, and the progress text begins at 980 - 40 - 280 = 660, so the name
    // touches neither.
    c.Anchors({0, 0}, {1, 1}).Pivot({0, 0.5f}).AnchoredPosition({140, 0}).Size({-460, 0});
    Text(c, "", 60, Color::White(), engine::Alignment::MiddleLeft);
  });
  b.Child("progress", [](TemplateBuilder& c) {
    Place(c, {1, 0.5f}, {-40, 0}, {280, 100});
    Text(c, "0/0", 56, Color::White(), engine::Alignment::MiddleRight);
  });
  b.Child("imgBadge", [](TemplateBuilder& c) {
    Place(c, {1, 0.5f}, {-60, 0}, {150, 150});
    c.Child("Image", [](TemplateBuilder& i) {
      i.Stretch();
      Picture(i, "Star", front_ui::kGold);
    });
    // The animator sits on the badge and not on its picture, so the scale reaches the star through
    // its parent.
    AddAchStar(c);
    c.Active(false);
  });
  b.Child("lock", [](TemplateBuilder& c) {
    Place(c, {0, 0.5f}, {30, 0}, {80, 80});
    Picture(c, "Lock", Color::White());
    c.Active(false);
  });
  b.Child("unlock", [](TemplateBuilder& c) {
    Place(c, {1, 0.5f}, {-40, 0}, {260, 100});
    Picture(c, "RoundedRect", Color::FromBytes(0, 0, 0, 90));
    c.Child("Coin", [](TemplateBuilder& i) {
      Place(i, {0, 0.5f}, {14, 0}, {76, 76});
      Picture(i, "Coin", Color::White());
    });
    c.Child("Text", [](TemplateBuilder& t) {
      // In the 260 wide plate the price gets 260 - 110 = 150, from 100 to 250. The coin before it
      // covers 14 to 90.
      t.Anchors({0, 0}, {1, 1}).Pivot({0, 0.5f}).AnchoredPosition({100, 0}).Size({-110, 0});
      Text(t, "0", 52, Color::White(), engine::Alignment::MiddleLeft);
    });
    c.Active(false);
  });
  ViewTemplates::AddViewAnimation(b);
}

void BuildSectionView(TemplateBuilder& b) {
  // The view starts hidden, and so does the level view below.
  b.Layer("UI").Stretch().With<SectionSelectView>().Active(false);
  b.Child("Background", [](TemplateBuilder& c) {
    c.Stretch();
    Picture(c, "White", Color::FromBytes(246, 246, 246), true);
    front_ui::SkinImage(c, "BIG_BG");
  });
  b.Child("Content", [](TemplateBuilder& content) {
    content.Stretch();
    // The list begins below the bar and the row of tabs, at 260 + 110 = 370. Its content is left
    // empty here and handed to the view as group. Bar and tabs come after it and so lie above it.
    ScrollList(content, kTopBar + 110, [](TemplateBuilder&) {});
    TopBar<SectionSelectView>(content, true, true);
    content.Child("Tabs", [](TemplateBuilder& tabs) {
      // The row hangs right under the bar and fills the 110 that the list left free, so the two
      // numbers must change together.
      tabs.Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).AnchoredPosition({0, -kTopBar}).Size({760, 110});
      tabs.With<engine::ToggleGroup>();
      auto tab = [&](const char* name, const char* key, float x) {
        tabs.Child(name, [&](TemplateBuilder& t) {
          Place(t, {0.5f, 0.5f}, {x, 0}, {360, 100});
          Picture(t, "RoundedRect", Color::FromBytes(200, 204, 212), true);
          t.Child("On", [](TemplateBuilder& on) {
            on.Stretch();
            Picture(on, "RoundedRect", front_ui::kBlue);
          });
          t.Child("Label", [&](TemplateBuilder& l) {
            l.Stretch();
            Localized(l, key, 46, Color::White());
          });
          t.With<engine::Toggle>();
          // The group on the parent keeps the two tabs exclusive. The listener holds a handle, so
          // a toggle that changes after the view is gone does nothing. Both tabs call the same
          // handler with just on or off, so the value alone does not tell which tab it came from.
          t.Do([](engine::Object& o) {
            auto* toggle = o.GetComponent<engine::Toggle>();
            if (engine::Object* on = o.FindChild("On")) toggle->graphic = on->GetComponent<engine::UIImage>();
            if (engine::Object* parent = o.parent()) toggle->SetGroup(parent->GetComponent<engine::ToggleGroup>());
            SectionSelectView* view = o.GetComponentInParent<SectionSelectView>();
            toggle->onValueChanged.Add([h = view->HandleAs<SectionSelectView>()](bool on) {
              if (SectionSelectView* v = h.Get()) v->onToggleValueChanged(on);
            });
          });
        });
      };
      // At 360 wide the tabs cover -365 to -5 and 5 to 365, with a gap of 10, inside the row's
      // 760.
      tab("ToggleStandard", "str_Main", -185);
      tab("ToggleExtend", "str_Extra", 185);
    });
    // Has no picture: it serves as a position at the middle of the content, which the view
    // receives as startPoint.
    content.Child("startPoint", [](TemplateBuilder& c) { Place(c, {0.5f, 0.5f}, {0, 0}, {10, 10}); });
  });
  ViewTemplates::AddViewAnimation(b);
  // Comes last because it looks up what the steps above have made, including the coin widget. Each
  // lookup is guarded, so a missing child leaves its field unset.
  b.Do([](engine::Object& o) {
    auto* view = o.GetComponent<SectionSelectView>();
    auto find = [&](const char* path) { return o.FindChild(path); };
    if (engine::Object* c = find("Content/ScrollView/Viewport/Content")) view->group = c->handle();
    if (engine::Object* c = find("Content/ScrollView")) view->scrollRect = c->GetComponent<engine::ScrollRect>();
    if (engine::Object* c = find("Content/TopBar/title")) view->title = c->GetComponent<engine::UIText>();
    if (engine::Object* c = find("Content/Tabs")) view->toggleGroup = c->handle();
    if (engine::Object* c = find("Content/Tabs/ToggleStandard")) view->toggleNormal = c->GetComponent<engine::Toggle>();
    if (engine::Object* c = find("Content/Tabs/ToggleExtend")) view->toggleExtend = c->GetComponent<engine::Toggle>();
    if (engine::Object* c = find("Content/startPoint")) view->startPoint = c->handle();
    if (engine::Object* g = find("Content/TopBar/GoldInfo")) {
      if (auto* gold = g->GetComponentInChildren<GoldInfoUI>(true)) {
        view->goldInfoUI = gold;
        // The view counts coins into the widget's label itself; coins land on its icon.
        view->txtGold = gold->HandOverText();
        // Without an icon the widget itself becomes the target, so endPoint is set whenever a
        // widget was found.
        view->endPoint = gold->goldImage ? gold->goldImage->object().handle() : gold->object().handle();
      }
    }
  });
}

void BuildLevelItem(TemplateBuilder& b) {
  // The same size as the cells of the level view's grid. Change both together.
  b.Size({170, 170});
  Picture(b, "RoundedRect", Color::White(), true);
  // The picture is white because the button's colours tint it, and any other base colour would
  // darken all four. The disabled state turns the tile grey.
  b.With<engine::Button>([](engine::Button& button) {
    button.colors.normalColor = Color::FromBytes(90, 200, 255);
    button.colors.highlightedColor = Color::FromBytes(110, 210, 255);
    button.colors.pressedColor = Color::FromBytes(60, 170, 230);
    button.colors.disabledColor = Color::FromBytes(190, 196, 206);
  });
  b.Do([](engine::Object& o) {
    auto* button = o.GetComponent<engine::Button>();
    button->targetGraphic = o.GetComponent<engine::UIImage>();
  });
  b.Child("Text", [](TemplateBuilder& c) {
    c.Stretch();
    Text(c, "1", 64, Color::White());
  });
  b.Child("imgNew", [](TemplateBuilder& c) {
    Place(c, {1, 1}, {10, 10}, {56, 56});
    Picture(c, "Circle", front_ui::kRed);
    c.Active(false);
  });
  // Star, lock and number share the middle of the tile. Star and lock start hidden.
  b.Child("imgAch", [](TemplateBuilder& c) {
    Place(c, {0.5f, 0.5f}, {0, 0}, {110, 110});
    Picture(c, "Star", front_ui::kGold);
    c.Active(false);
  });
  b.Child("lock", [](TemplateBuilder& c) {
    Place(c, {0.5f, 0.5f}, {0, 0}, {90, 90});
    Picture(c, "Lock", Color::FromBytes(120, 126, 138));
    c.Active(false);
  });
  ViewTemplates::AddViewAnimation(b);
}

void BuildLevelView(TemplateBuilder& b) {
  b.Layer("UI").Stretch().With<LevelSelectView>().Active(false);
  b.Child("Background", [](TemplateBuilder& c) {
    c.Stretch();
    Picture(c, "White", Color::FromBytes(246, 246, 246), true);
    front_ui::SkinImage(c, "BIG_BG");
  });
  b.Child("Content", [](TemplateBuilder& content) {
    content.Stretch();
    // This view has no tabs, so the list starts right under the bar. Five columns take 5 * 170 + 4
    // * 30 = 970, which fits a width of 1080 with 55 on each side. As an example of the height, 23
    // levels make 5 rows: 40 + 5 * 170 + 4 * 30 + 60 = 1070.
    ScrollList(content, kTopBar, [](TemplateBuilder& g) {
      g.With<engine::GridLayoutGroup>([](engine::GridLayoutGroup& grid) {
        grid.cellSize = {170, 170};
        grid.spacing = {30, 30};
        grid.constraint = engine::GridConstraint::FixedColumnCount;
        grid.constraintCount = 5;
        grid.childAlignment = engine::Alignment::UpperCenter;
        grid.padding.top = 40;
        grid.padding.bottom = 60;
      });
    });
    TopBar<LevelSelectView>(content, false, false);
  });
  ViewTemplates::AddViewAnimation(b);
  // Here group is the grid component itself, while the section view keeps a handle to the content
  // object.
  b.Do([](engine::Object& o) {
    auto* view = o.GetComponent<LevelSelectView>();
    if (engine::Object* c = o.FindChild("Content/ScrollView/Viewport/Content")) {
      view->group = c->GetComponent<engine::GridLayoutGroup>();
    }
    if (engine::Object* c = o.FindChild("Content/ScrollView")) view->scrollRect = c->GetComponent<engine::ScrollRect>();
    if (engine::Object* c = o.FindChild("Content/TopBar/title")) view->title = c->GetComponent<engine::UIText>();
  });
}

}  // namespace

// Must run before anything loads one of these paths. The item templates are keyed by constants of
// the views that use them, and the views by the path of their type.
void RegisterSelectTemplates() {
  engine::Templates::Register(SectionSelectView::kItemTemplate, BuildSectionItem);
  engine::Templates::Register(UIType::SectionSelectView.Path(), BuildSectionView);
  engine::Templates::Register(LevelSelectView::kLevelTemplate, BuildLevelItem);
  engine::Templates::Register(UIType::LevelSelectView.Path(), BuildLevelView);
}
