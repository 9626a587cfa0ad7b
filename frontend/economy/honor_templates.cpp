// The templates of the honours view, its strip cells, game rows and cups, and the badge.
#include <string>

#include "app/locale/multi_text.h"
#include "app/views/ui_type.h"
#include "frontend/economy/economy_templates.h"
#include "frontend/economy/honor_view.h"
#include "engine/core/object.h"
#include "engine/render/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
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


// One colour for the bar across a rank's cell and for the two half bars at the ends of the strip,
// so that they read as one line.
const Color kBar = Color::FromBytes(255, 214, 90);

// One template serves the three kinds of strip cell: a rank, an end of the bar and an empty cell.
// normalPanel and the two half bars are siblings, and HonorItem picks the kind by switching them
// on and off.
void BuildHonorItem(TemplateBuilder& b) {
  b.Layer("UI").Anchors({0, 0.5f}, {0, 0.5f}).Size({HonorView::itemWidth, 420}).With<HonorItem>();
  b.Child("normalPanel", [](TemplateBuilder& p) {
    p.Stretch();
    p.Child("bar", [](TemplateBuilder& c) {
      // Spans the cell's width at 40 below its middle. The half bars use the same offset and
      // thickness, so a change here has to be made there too or the pieces no longer line up.
      c.Anchors({0, 0.5f}, {1, 0.5f}).AnchoredPosition({0, -40}).Size({0, 24});
      Image(c, "", kBar);
    });
    p.Child("flagIcon", [](TemplateBuilder& c) {
      Place(c, {0.5f, 0.5f}, {0, 90}, {120, 160});
      Image(c, "honor_flag_0", Color::White());
    });
    p.Child("honorIcon", [](TemplateBuilder& c) {
      Place(c, {0.5f, 0.5f}, {0, 90}, {110, 110});
      Image(c, "honor_0", Color::White());
    });
    p.Child("levelDes", [](TemplateBuilder& c) {
      Place(c, {0.5f, 0.5f}, {0, -110}, {220, 60});
      Label(c, "LV.0", 38, economy_ui::kInk);
    });
    // Sits on the same spot as levelDes and starts hidden; setHonorItem shows one of the two, this
    // one for the player's current rank.
    p.Child("currentLevelPanel", [](TemplateBuilder& c) {
      Place(c, {0.5f, 0.5f}, {0, -110}, {200, 70});
      Image(c, "RoundedRect", economy_ui::kAccent);
      c.Child("currentLevelText", [](TemplateBuilder& t) {
        t.Stretch();
        Label(t, "LV.0", 40, Color::White());
      });
      c.Active(false);
    });
  });
  // Left means the left end of the strip, not of the cell: the panel covers the cell's right half,
  // so the bar starts mid-cell and runs on towards the first rank.
  b.Child("barLeftPanel", [](TemplateBuilder& c) {
    c.Anchors({0.5f, 0.5f}, {1, 0.5f}).AnchoredPosition({0, -40}).Size({0, 24});
    Image(c, "", kBar);
    c.Active(false);
  });
  // The mirror case: it covers the cell's left half, so the bar coming from the last rank ends
  // mid-cell.
  b.Child("barRightPanel", [](TemplateBuilder& c) {
    c.Anchors({0, 0.5f}, {0.5f, 0.5f}).AnchoredPosition({0, -40}).Size({0, 24});
    Image(c, "", kBar);
    c.Active(false);
  });
  // Placed after the children because it looks them up by path. Label puts its text in a child
  // named Text, hence the extra step in the text paths. Renaming a child means changing its path
  // here as well.
  b.Do([](Object& o) {
    auto* item = o.GetComponent<HonorItem>();
    item->flagIcon = Find<engine::UIImage>(o, "normalPanel/flagIcon");
    item->honorIcon = Find<engine::UIImage>(o, "normalPanel/honorIcon");
    item->levelDes = Find<engine::UIText>(o, "normalPanel/levelDes/Text");
    item->currentLevelText = Find<engine::UIText>(o, "normalPanel/currentLevelPanel/currentLevelText/Text");
    item->normalPanel = Find<Object>(o, "normalPanel");
    item->barLeftPanel = Find<Object>(o, "barLeftPanel");
    item->barRightPanel = Find<Object>(o, "barRightPanel");
    item->currentLevelPanel = Find<Object>(o, "normalPanel/currentLevelPanel");
  });
  economy_ui::UILayer(b);
}

// The image sits on the cup object itself, so the handle is taken from that object and not from a
// child. The cup starts grey until setCup chooses a sprite.
void BuildCup(TemplateBuilder& b) {
  b.Layer("UI").Anchors({0, 0.5f}, {0, 0.5f}).Size({56, 56}).With<HonorCupItem>();
  Image(b, "cup_grey", Color::White());
  b.Do([](Object& o) { o.GetComponent<HonorCupItem>()->cup = o.GetComponent<engine::UIImage>(); });
}

// The title, the counts and the fill have no real content here; GameProgressInfo::RefreshUI writes
// them. The height of 220 goes with the step of 240 between rows in HonorView::init, which leaves
// a gap of 20, so a taller row needs a larger step there.
void BuildGameRow(TemplateBuilder& b) {
  b.Layer("UI").Anchors({0.5f, 1}, {0.5f, 1}).Size({960, 220}).With<GameProgressInfo>();
  Image(b, "RoundedRect", Color::White());
  b.Child("gameIconBack", [](TemplateBuilder& c) {
    Place(c, {0, 0.5f}, {110, 0}, {160, 160});
    Image(c, "RoundedRect", economy_ui::kAccent);
  });
  b.Child("gameIcon", [](TemplateBuilder& c) {
    Place(c, {0, 0.5f}, {110, 0}, {130, 130});
    // Starts fully transparent, as an image without a sprite would otherwise show as a plain
    // block. ShowGameIcon turns it white once it has set a sprite.
    Image(c, "", Color::Clear());
  });
  b.Child("gameTitle", [](TemplateBuilder& c) {
    Place(c, {0, 1}, {460, -50}, {460, 64});
    Label(c, "", 46, economy_ui::kInk, false);
  });
  b.Child("sectionDes", [](TemplateBuilder& c) {
    Place(c, {1, 1}, {-110, -50}, {180, 64});
    Label(c, "", 40, economy_ui::kInk);
  });
  b.Child("barBack", [](TemplateBuilder& c) {
    Place(c, {0, 0.5f}, {520, 0}, {560, 34});
    Image(c, "RoundedRect", Color::FromBytes(228, 230, 234));
  });
  b.Child("progressImage", [](TemplateBuilder& c) {
    Place(c, {0, 0.5f}, {520, 0}, {560, 34});
    // Lies exactly over barBack, and RefreshUI sets its fillAmount: 30 of 120 levels give 0.25,
    // which is 140 of the 560 units.
    c.With<engine::UIImage>([](engine::UIImage& i) {
      i.color = economy_ui::kGreen;
      i.type = engine::ImageType::Filled;
      i.fillMethod = engine::FillMethod::Horizontal;
    });
  });
  b.Child("levelProgressDes", [](TemplateBuilder& c) {
    Place(c, {1, 0.5f}, {-110, 0}, {180, 50});
    Label(c, "", 34, economy_ui::kInk);
  });
  b.Child("sectionsCupContent", [](TemplateBuilder& c) {
    Place(c, {0, 0}, {520, 50}, {560, 60});
    // Places the cups that RefreshUI adds, without stretching them. A cup is 56 wide with 8
    // between neighbours, so eight cups take 504 of the 560 units.
    c.With<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& g) {
      g.spacing = 8;
      g.childForceExpandWidth = false;
      g.childForceExpandHeight = false;
    });
  });
  b.Do([](Object& o) {
    auto* row = o.GetComponent<GameProgressInfo>();
    row->gameIcon = Find<engine::UIImage>(o, "gameIcon");
    row->gameIconBack = Find<engine::UIImage>(o, "gameIconBack");
    row->gameTitle = Find<engine::UIText>(o, "gameTitle/Text");
    row->sectionDes = Find<engine::UIText>(o, "sectionDes/Text");
    row->progressImage = Find<engine::UIImage>(o, "progressImage");
    row->levelProgressDes = Find<engine::UIText>(o, "levelProgressDes/Text");
    row->sectionsCupContent = Find<Object>(o, "sectionsCupContent");
    // The path must equal the one RegisterHonorTemplates gives to BuildCup. RefreshUI makes no
    // cups while this template is empty.
    row->sectionCupItemPrefb = engine::Templates::Load("Prefabs/HonorCupItem");
  });
  economy_ui::UILayer(b);
}

void BuildHonorView(TemplateBuilder& b) {
  // Starts inactive; HonorView::OnEnter switches it on before filling it.
  b.Layer("UI").Stretch().With<HonorView>().Active(false);
  b.Child("Background", [](TemplateBuilder& c) {
    c.Stretch();
    Image(c, "", economy_ui::kPaper);
  });
  b.Child("TopBar", [](TemplateBuilder& bar) {
    bar.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).AnchoredPosition({0, 0}).Size({0, 240});
    Image(bar, "", economy_ui::kInk);
    bar.Child("Title", [](TemplateBuilder& c) {
      Place(c, {0.5f, 0}, {0, 80}, {600, 100});
      Label(c, "", 68, Color::White());
      // The key goes on the Text child made by Label, because that is the object holding the text
      // component.
      c.Do([](Object& o) { o.FindChild("Text")->GetOrAddComponent<MultiText>()->SetKey("str_Honors"); });
    });
    bar.Child("btnClose", [](TemplateBuilder& c) {
      Place(c, {0, 0}, {90, 80}, {110, 110});
      Image(c, "Cross", Color::White());
      OnClick<HonorView>(c, [](HonorView& v) { v.OnBtnCloseClicked(); });
    });
  });
  b.Child("viewPort", [](TemplateBuilder& port) {
    // Pivot at the left edge: the strip's local x is then its scroll position.
    port.Anchors({0, 1}, {1, 1}).Pivot({0, 1}).AnchoredPosition({0, -260}).Size({0, 440});
    port.With<engine::UIImage>([](engine::UIImage& i) { i.color = Color::FromBytes(255, 255, 255, 255); });
    port.With<engine::Mask>([](engine::Mask& m) { m.showMaskGraphic = true; });
    port.With<HonorScrollerView>();
    port.Child("content", [](TemplateBuilder& c) {
      // At local x 0 the strip's left edge meets the viewport's left edge; negative values bring
      // later ranks into sight. HonorScrollerView::OnDrag and HonorView::ScrollXFor both keep x at
      // or below 0.
      c.Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).AnchoredPosition({0, 0}).Size({HonorView::itemWidth * 16, 420});
    });
    port.Do([](Object& o) {
      if (Object* c = o.FindChild("content")) o.GetComponent<HonorScrollerView>()->content = c->handle();
    });
  });
  b.Child("passed", [](TemplateBuilder& p) {
    Place(p, {0.5f, 1}, {0, -780}, {900, 90});
    p.Child("honorDes", [](TemplateBuilder& c) {
      Place(c, {0.5f, 0.5f}, {-30, 0}, {800, 90});
      Label(c, "", 42, economy_ui::kInk);
    });
    p.Child("riseUpIcon", [](TemplateBuilder& c) {
      Place(c, {1, 0.5f}, {-20, 0}, {60, 60});
      Image(c, "riseUp", Color::White());
    });
  });
  b.Child("games", [](TemplateBuilder& g) {
    // Fills the rest of the screen below the strip and the text. The top edge is 860 below the
    // parent's top and the height is the parent's less 900, which leaves 40 at the bottom: a
    // parent 1920 high gives an area of 1020.
    g.Anchors({0, 0}, {1, 1}).Pivot({0.5f, 1}).AnchoredPosition({0, -860}).Size({0, -900});
    // The rows of every game are taller than a phone's screen: they scroll under a mask.
    g.With<engine::UIImage>([](engine::UIImage& i) { i.color = Color::White(); });
    // The image on this object only gives the mask its shape and is not drawn, unlike the strip's,
    // whose white shows behind the cells.
    g.With<engine::Mask>([](engine::Mask& m) { m.showMaskGraphic = false; });
    g.With<engine::ScrollRect>([](engine::ScrollRect& scroll) {
      scroll.horizontal = false;
      scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    });
    g.Child("gamesProgressInfoContent", [](TemplateBuilder& c) {
      // The height stays 0 until HonorView::init has placed the rows and sets 240 for each; the
      // scroll range depends on it.
      c.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).AnchoredPosition({0, 0}).Size({0, 0});
    });
    g.Do([](Object& o) {
      if (Object* c = o.FindChild("gamesProgressInfoContent")) o.GetComponent<engine::ScrollRect>()->content = c->rectTransform();
    });
  });
  b.Do([](Object& o) {
    auto* view = o.GetComponent<HonorView>();
    view->content = Find<Object>(o, "viewPort/content");
    view->viewPort = Find<Object>(o, "viewPort");
    // The cells are parented to the very object that scrolls, so moving content moves them all.
    view->honorItemsContent = view->content;
    view->honorScrollerView = Find<HonorScrollerView>(o, "viewPort");
    view->honorDes = Find<engine::UIText>(o, "passed/honorDes/Text");
    view->riseUpIcon = Find<engine::UIImage>(o, "passed/riseUpIcon");
    view->gamesProgressInfoContent = Find<Object>(o, "games/gamesProgressInfoContent");
    // Both paths must match those in RegisterHonorTemplates; init leaves out the cells or the rows
    // whose template is empty.
    view->honorItemPrefb = engine::Templates::Load("View/HonorItem");
    view->gameProgressInfoPrefb = engine::Templates::Load("View/GameProgressInfo");
  });
}

// Builds the badge for both places it appears in. The two differ in isGameView alone, which
// decides whether RefreshUI shows the stored rank or the current one, and what a click reports as
// its source.
void BuildHonorButton(TemplateBuilder& b, bool gameView) {
  // The flag has to be set before the badge is enabled, since OnEnable already reads it through
  // RefreshUI.
  b.Layer("UI").Size({150, 150}).With<HonorButton>([gameView](HonorButton& h) { h.isGameView = gameView; });
  b.Child("lightBg", [](TemplateBuilder& c) {
    Place(c, {0.5f, 0.5f}, {0, 0}, {220, 220});
    Image(c, "Circle", Color::FromBytes(255, 240, 160, 160));
  });
  // Groups what swells and turns in the change effect. lightBg and honorChangeParticle stay
  // outside it, so they neither scale nor rotate with the badge.
  b.Child("honorBtn", [](TemplateBuilder& body) {
    body.Stretch();
    body.Child("honor", [](TemplateBuilder& c) {
      c.Stretch();
      Image(c, "honor_0", Color::White());
    });
    body.Child("knifeLight", [](TemplateBuilder& c) {
      Place(c, {0.5f, 0.5f}, {0, 0}, {30, 170});
      Image(c, "", Color::FromBytes(255, 255, 255, 160));
      // The tilt belongs to the streak itself. ResetVisuals resets the rotation of honorBtn only,
      // so the 30 degrees survive it.
      c.Rotation({0, 0, 30});
    });
  });
  // Hidden until showHonorChangedAnimIfNeed finds a new rank.
  b.Child("honorChangeParticle", [](TemplateBuilder& c) {
    Place(c, {0.5f, 0.5f}, {0, 0}, {200, 200});
    Image(c, "Ring", economy_ui::kGold);
    c.Active(false);
  });
  OnClick<HonorButton>(b, [](HonorButton& h) { h.onHonorClicked(); });
  b.Do([](Object& o) {
    auto* button = o.GetComponent<HonorButton>();
    button->honor = Find<engine::UIImage>(o, "honorBtn/honor");
    button->lightBg = Find<engine::UIImage>(o, "lightBg");
    button->knifeLight = Find<engine::UIImage>(o, "honorBtn/knifeLight");
    button->honorBtn = Find<Object>(o, "honorBtn");
    button->honorChangeParticle = Find<Object>(o, "honorChangeParticle");
  });
  economy_ui::UILayer(b);
}

}  // namespace

// Ties each path to its builder. The cell, row and cup paths are repeated as strings in the Load
// calls above, so a path changed in one place must be changed in the other.
void EconomyTemplates::RegisterHonorTemplates() {
  engine::Templates::Register(UIType::HonorView.Path(), BuildHonorView);
  engine::Templates::Register("View/HonorItem", BuildHonorItem);
  engine::Templates::Register("View/GameProgressInfo", BuildGameRow);
  engine::Templates::Register("Prefabs/HonorCupItem", BuildCup);
  // The lambda fixes the second argument, as a registered builder receives just the
  // TemplateBuilder.
  engine::Templates::Register(std::string(kHonorButtonPath), [](TemplateBuilder& b) { BuildHonorButton(b, false); });
  engine::Templates::Register(std::string(kGameHonorButtonPath), [](TemplateBuilder& b) { BuildHonorButton(b, true); });
}
