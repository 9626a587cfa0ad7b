/*
 * Builds the object trees of the home screen, its game card, its last-played card and the new-game
 * dialog, and registers the builders under the paths the views are loaded by. A builder first lays
 * out named children with anchors, sizes and pictures, then a closing step looks some of them up
 * by path and stores their components in the view's fields. The child names are therefore a
 * contract, both with those lookups and with the home view, which fills a card's texts and sprites
 * by path. Parts that depend on the player's state start hidden and are switched on by the view.
 */
#include <string>

#include "app/views/view_templates.h"
#include "frontend/economy/economy_templates.h"
#include "frontend/economy/gold_info_ui.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "frontend/dialogs/front_templates.h"
#include "frontend/home/game_icons.h"
#include "frontend/home/home_view.h"
#include "frontend/home/new_features.h"
#include "frontend/home/new_game_view.h"

namespace {

using engine::Color;
using engine::TemplateBuilder;
using engine::Vector2;
using front_ui::Localized;
using front_ui::Picture;
using front_ui::Place;
using front_ui::Text;

// The top bar: the player strip, the coins and the settings in its first row; the honour
// badge, the missions and the gift in the row under it.
constexpr float kTopBar = 500;
// Taken from kTopBar this leaves 500 - 300 = 200 for the second row, whose middle line is then 100
// above the bar's lower edge.
constexpr float kTopRow = 300;

// A button of the economy's, instantiated in the middle of the object being built.
void EconomyButton(TemplateBuilder& b, std::string_view path) {
  // The step captures a view of the path and not a copy, so the text behind it has to outlive the
  // step. The callers pass named constants of EconomyTemplates.
  b.Do([path](engine::Object& o) {
    engine::Object* button = engine::Instantiate(path, &o);
    // A button that cannot be made is left out, and the rest of the bar is still built.
    if (button == nullptr) return;
    button->rectTransform()->SetAnchoredPosition({0, 0});
  });
}
constexpr Vector2 kCard{470, 570};

// A bar of `size` whose fill follows a slider.
void Bar(TemplateBuilder& b, Color back, Color fill) {
  b.Child("Background", [&](TemplateBuilder& c) {
    c.Stretch();
    Picture(c, "RoundedRect", back);
  });
  b.Child("Fill Area", [&](TemplateBuilder& area) {
    area.Stretch();
    area.Child("Fill", [&](TemplateBuilder& f) {
      f.Stretch();
      Picture(f, "RoundedRect", fill);
    });
  });
  // The slider serves as a progress display here, so the player must not be able to drag it.
  b.With<engine::Slider>([](engine::Slider& slider) { slider.SetInteractable(false); });
  b.Do([](engine::Object& o) {
    auto* slider = o.GetComponent<engine::Slider>();
    // The slider moves whatever rectangle fillRect points at, so this path has to follow any
    // renaming of the two children above. Without the link the value changes and the bar does not.
    if (engine::Object* f = o.FindChild("Fill Area/Fill")) slider->fillRect = f->rectTransform();
    slider->SetValueWithoutNotify(0);
  });
}

// The card is a blank that HomeView::BuildGameList fills per game: it finds the children by the
// paths given here, so a renamed child quietly stops being updated. The same template also serves
// as the coming-soon card, with contUnlock and cont hidden and contComming shown. The order of the
// children matters, as the lock has to cover the picture and the button has to lie over both.
void BuildCard(TemplateBuilder& b) {
  b.Size(kCard).With<GameItem>();
  b.Child("bgcolor", [](TemplateBuilder& c) {
    c.Stretch();
    Picture(c, "RoundedRect", Color::FromBytes(85, 192, 82));
  });
  b.Child("contUnlock", [](TemplateBuilder& u) {
    u.Stretch();
    u.Child("contIcon", [](TemplateBuilder& c) {
      Place(c, {0.5f, 0.5f}, {0, 50}, {320, 320});
      // This picture fills the 320 square while imgIcon takes 220 in its middle, so a margin of 50
      // stays around the icon.
      c.Child("imgShow", [](TemplateBuilder& s) {
        s.Stretch();
        Picture(s, "", Color::White());
      });
      c.Child("imgIcon", [](TemplateBuilder& i) {
        Place(i, {0.5f, 0.5f}, {0, 0}, {220, 220});
        Picture(i, "", Color::White());
      });
    });
    u.Child("imgLastPlay", [](TemplateBuilder& c) {
      Place(c, {0, 1}, {24, -24}, {96, 96});
      Picture(c, "Circle", Color::White());
      c.Child("Play", [](TemplateBuilder& p) {
        Place(p, {0.5f, 0.5f}, {6, 0}, {56, 56});
        Picture(p, "Play", front_ui::kGreen);
      });
      // Hidden until BuildGameList finds that this card's game is the one played last.
      c.Active(false);
    });
  });
  b.Child("Diban", [](TemplateBuilder& d) {
    // The anchors span the card's width, so the 0 in the size means no difference from it: the
    // band is 470 wide and 120 tall.
    d.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).AnchoredPosition({0, 0}).Size({0, 120});
    Picture(d, "RoundedRect", Color::FromBytes(0, 0, 0, 60));
    d.Child("txtGameName", [](TemplateBuilder& t) {
      t.Stretch();
      Text(t, "", 54, Color::White());
    });
  });
  b.Child("contComming", [](TemplateBuilder& c) {
    c.Stretch();
    c.Child("Text", [](TemplateBuilder& t) {
      t.Stretch();
      Localized(t, "str_ComingSoon", 60, Color::White());
    });
    c.Active(false);
  });
  // Over the picture part of the card; the name band below stays readable.
  b.Child("contLock", [](TemplateBuilder& l) {
    // The size is relative to the card because the anchors stretch: 570 - 120 = 450 tall. With the
    // pivot at the top the missing 120 come off the bottom, which is exactly the height of Diban,
    // and the two numbers have to change together.
    l.Anchors({0, 0}, {1, 1}).Pivot({0.5f, 1}).AnchoredPosition({0, 0}).Size({0, -120});
    Picture(l, "RoundedRect", Color::FromBytes(70, 74, 86, 250));
    l.Child("imgLabelLock", [](TemplateBuilder& c) {
      Place(c, {0.5f, 0.5f}, {0, -10}, {300, 300});
      c.Child("imgIcon", [](TemplateBuilder& i) {
        Place(i, {0.5f, 0.5f}, {0, 0}, {220, 220});
        // The icon is faint so that the lock drawn after it stands out while the game can still be
        // recognised.
        Picture(i, "", Color::White().WithAlpha(0.35f));
      });
      c.Child("Lock", [](TemplateBuilder& i) {
        Place(i, {0.5f, 0.5f}, {0, 0}, {150, 150});
        Picture(i, "Lock", Color::White());
      });
    });
  });
  b.Child("imgNewGame", [](TemplateBuilder& c) {
    Place(c, {1, 1}, {-18, -22}, {190, 76});
    Picture(c, "RoundedRect", front_ui::kRed);
    c.Child("Text", [](TemplateBuilder& t) {
      t.Stretch();
      Localized(t, "str_NewGame", 34, Color::White());
    });
    c.Active(false);
  });
  // The progress lines sit in the gap under the card.
  b.Child("cont", [](TemplateBuilder& c) {
    // The pivot at the top hangs this block below the card's lower edge: 8 of gap plus 130 of
    // height end at 138, inside the 150 that the grid leaves between rows. A third line would need
    // more spacing there.
    c.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 1}).AnchoredPosition({0, -8}).Size({0, 130});
    c.Child("desc", [](TemplateBuilder& d) {
      d.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).AnchoredPosition({0, 0}).Size({0, 60});
      d.Child("imgBadge", [](TemplateBuilder& i) {
        Place(i, {0, 0.5f}, {20, 0}, {48, 48});
        Picture(i, "Star", front_ui::kGold);
      });
      d.Child("txtBadge", [](TemplateBuilder& t) {
        // The text fills what is left of the left half: it starts at 78, past the star that ends
        // at 68, and is 235 - 78 = 157 wide on a card of 470, so it stops at the middle.
        t.Anchors({0, 0}, {0.5f, 1}).Pivot({0, 0.5f}).AnchoredPosition({78, 0}).Size({-78, 0});
        Text(t, "0/0", 40, front_ui::kInk, engine::Alignment::MiddleLeft);
        front_ui::SkinText(t, "normal_text");
      });
      d.Child("imgLevel", [](TemplateBuilder& i) {
        Place(i, {0.5f, 0.5f}, {10, 0}, {44, 44});
        Picture(i, "Check", front_ui::kGreen);
      });
      d.Child("txtLevelProgress", [](TemplateBuilder& t) {
        // The same arithmetic in the right half: the text starts at 235 + 66 = 301 and its width
        // of 235 - 66 = 169 ends at the card's edge.
        t.Anchors({0.5f, 0}, {1, 1}).Pivot({0, 0.5f}).AnchoredPosition({66, 0}).Size({-66, 0});
        Text(t, "0/0", 40, front_ui::kInk, engine::Alignment::MiddleLeft);
        front_ui::SkinText(t, "normal_text");
      });
    });
    c.Child("desc_ex", [](TemplateBuilder& d) {
      // The second line begins 62 down, just under the first one's 60, and ends at 118 of the 130
      // available. BuildGameList hides it for a game without extra sections.
      d.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).AnchoredPosition({0, -62}).Size({0, 56});
      d.Child("imgBadge", [](TemplateBuilder& i) {
        Place(i, {0, 0.5f}, {20, 0}, {44, 44});
        Picture(i, "Star", front_ui::kBlue);
      });
      d.Child("txtBadge", [](TemplateBuilder& t) {
        t.Anchors({0, 0}, {1, 1}).Pivot({0, 0.5f}).AnchoredPosition({78, 0}).Size({-78, 0});
        Text(t, "0/0", 36, front_ui::kInk, engine::Alignment::MiddleLeft);
        front_ui::SkinText(t, "normal_text");
      });
    });
  });
  b.Child("btn_Start", [](TemplateBuilder& c) {
    c.Stretch();
    // The clear picture gives the button a surface over the entire card without hiding it. It also
    // covers contLock, so a locked card can still be tapped, which is how OnGameClicked gets to
    // offer the unlocking.
    Picture(c, "White", Color::Clear(), true);
    c.With<engine::Button>();
  });
  ViewTemplates::AddViewAnimation(b);
}

void BuildLastPlay(TemplateBuilder& b) {
  Place(b, {0.5f, 0}, {0, 60}, {980, 200});
  b.With<LastPlayOnHome>();
  Picture(b, "RoundedRect", Color::White(), true);
  b.Child("imageGame", [](TemplateBuilder& c) {
    Place(c, {0, 0.5f}, {30, 0}, {140, 140});
    Picture(c, "RoundedRect", front_ui::kGreen);
  });
  b.Child("textLastLevel", [](TemplateBuilder& c) {
    // Measured against the 980 by 200 card this is 520 wide and 120 tall. It starts at 200, clear
    // of the picture that ends at 170, and is raised by 20 to leave room for the countdown below.
    c.Anchors({0, 0}, {1, 1}).Pivot({0, 0.5f}).AnchoredPosition({200, 20}).Size({-460, -80});
    Text(c, "", 44, front_ui::kInk, engine::Alignment::MiddleLeft);
  });
  b.Child("textCountdown", [](TemplateBuilder& c) {
    c.Anchors({0, 0}, {1, 0.5f}).Pivot({0, 0.5f}).AnchoredPosition({200, 0}).Size({-460, 0});
    Text(c, "", 36, front_ui::kInk.WithAlpha(0.6f), engine::Alignment::MiddleLeft);
  });
  b.Child("btnContinue", [](TemplateBuilder& c) {
    Place(c, {1, 0.5f}, {-90, 0}, {220, 110});
    front_ui::CaptionButton<HomeView>(c, "str_Continue", front_ui::kGreen, [](HomeView& v) { v.OnLastPlayContinueClick(); });
  });
  b.Child("btnClose", [](TemplateBuilder& c) {
    Place(c, {1, 1}, {-10, -10}, {60, 60});
    Picture(c, "Cross", front_ui::kInk, true);
    // The click is bound to the home view, so the card is reached through the view's handle, which
    // may be empty and is checked.
    front_ui::OnClick<HomeView>(c, [](HomeView& v) {
      v.OnLastPlayCloseClick();
      if (LastPlayOnHome* card = v.lastPlay.Get()) card->Close();
    });
  });
  b.Do([](engine::Object& o) {
    auto* card = o.GetComponent<LastPlayOnHome>();
    if (engine::Object* c = o.FindChild("imageGame")) card->imageGame = c->GetComponent<engine::UIImage>();
    if (engine::Object* c = o.FindChild("textLastLevel")) card->textLastLevel = c->GetComponent<engine::UIText>();
    if (engine::Object* c = o.FindChild("textCountdown")) card->textCountdown = c->GetComponent<engine::UIText>();
  });
  // Nothing fills the card in this game, so it starts hidden.
  b.Active(false);
}

void BuildHome(TemplateBuilder& b) {
  // The home starts inactive; HomeView::OnEnter switches it on when the view is entered.
  b.Layer("UI").Stretch().With<HomeView>().Active(false);
  b.Child("Background", [](TemplateBuilder& c) {
    c.Stretch();
    Picture(c, "White", Color::FromBytes(246, 246, 246), true);
    front_ui::SkinImage(c, "BIG_BG");
  });
  b.Child("Content", [](TemplateBuilder& content) {
    content.Stretch();
    content.Child("ScrollView", [](TemplateBuilder& s) {
      // Moving the area down by the bar's 500 and making it 500 shorter keeps its lower edge on
      // the screen's lower edge, so the list takes exactly the space under the bar.
      s.Anchors({0, 0}, {1, 1}).Pivot({0.5f, 1}).AnchoredPosition({0, -kTopBar}).Size({0, -kTopBar});
      s.Child("Viewport", [](TemplateBuilder& vp) {
        vp.Stretch();
        Picture(vp, "White", Color::White(), true);
        // The mask clips by the shape of the white picture above, so that picture has to exist;
        // this keeps it from being drawn itself.
        vp.With<engine::Mask>([](engine::Mask& mask) { mask.showMaskGraphic = false; });
        vp.Child("Grid", [](TemplateBuilder& g) {
          // The height of 2000 is provisional: BuildGameList replaces it with the one computed
          // from the number of games.
          g.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).AnchoredPosition({0, 0}).Size({0, 2000});
          g.With<engine::GridLayoutGroup>([](engine::GridLayoutGroup& grid) {
            grid.cellSize = kCard;
            // ComputeHomeLayout adds the same 150 to the card height for a row, so a change here
            // alone would make the scrolled height wrong. The gap also has to hold a card's
            // progress lines.
            grid.spacing = {40, 150};
            grid.constraint = engine::GridConstraint::FixedColumnCount;
            // ComputeHomeLayout divides by this same 2 when it counts rows. Two cards and the gap
            // take 470 + 40 + 470 = 980 across.
            grid.constraintCount = 2;
            grid.childAlignment = engine::Alignment::UpperCenter;
            grid.padding.top = 40;
          });
        });
      });
      s.With<engine::ScrollRect>([](engine::ScrollRect& scroll) {
        scroll.horizontal = false;
        scroll.vertical = true;
        scroll.movementType = engine::ScrollRect::MovementType::Clamped;
      });
    });
    content.Child("TopBar", [](TemplateBuilder& top) {
      top.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).AnchoredPosition({0, 0}).Size({0, kTopBar});
      top.Child("PlayerInfo", [](TemplateBuilder& p) {
        Place(p, {0, 1}, {40, -(kTopRow / 2 - 85 + 10)}, {460, 170});
        p.With<PlayerInfoUI>();
        // The whole strip opens the player level dialog.
        Picture(p, "White", Color::Clear(), true);
        front_ui::OnClick<HomeView>(p, [](HomeView& v) { v.OnBtnPlayerExpClicked(); });
        p.Child("imgLevel", [](TemplateBuilder& c) {
          Place(c, {0, 0.5f}, {0, 0}, {150, 150});
          Picture(c, "Circle", front_ui::kBlue);
          c.Child("txtLevel", [](TemplateBuilder& t) {
            t.Stretch();
            Text(t, "1", 64, Color::White());
          });
        });
        front_ui::InkLocalized(p, "caption", {0, 0.5f}, {180, 36}, {270, 60}, "str_PlayerLevel", 40,
                               engine::Alignment::MiddleLeft);
        p.Child("sliderPlayerExp", [](TemplateBuilder& c) {
          Place(c, {0, 0.5f}, {180, -30}, {270, 36});
          Bar(c, Color::FromBytes(222, 224, 228), front_ui::kBlue);
        });
      });
      top.Child("GoldInfo", [](TemplateBuilder& g) {
        Place(g, {1, 1}, {-190, -(kTopRow / 2 - 50 + 10)}, {300, 100});
        g.Do([](engine::Object& o) {
          engine::Object* widget = engine::Instantiate(EconomyTemplates::GoldInfo(), &o);
          if (widget == nullptr) return;
          widget->rectTransform()->SetAnchoredPosition({0, 0});
        });
      });
      top.Child("btnSetting", [](TemplateBuilder& c) {
        Place(c, {1, 1}, {-40, -(kTopRow / 2 - 60 + 10)}, {120, 120});
        Picture(c, "Gear", Color::FromBytes(150, 155, 165), true);
        front_ui::OnClick<HomeView>(c, [](HomeView& v) { v.OnBtnSettingClicked(); });
      });
      // The second row, its buttons centred on the row's middle line.
      constexpr float kRowMiddle = (kTopBar - kTopRow) / 2;
      top.Child("HonorButton", [](TemplateBuilder& c) {
        // Half the button's height is taken off the row's middle: 100 - 75 = 25. The taller gift
        // button subtracts 100 instead, which puts it at 0 with the same centre.
        Place(c, {0, 0}, {40, kRowMiddle - 75}, {150, 150});
        EconomyButton(c, EconomyTemplates::kHonorButtonPath);
      });
      top.Child("MissionButton", [](TemplateBuilder& c) {
        Place(c, {1, 0}, {-250, kRowMiddle - 75}, {150, 150});
        EconomyButton(c, EconomyTemplates::kMissionButtonPath);
      });
      top.Child("GiftButton", [](TemplateBuilder& c) {
        Place(c, {1, 0}, {-40, kRowMiddle - 100}, {170, 200});
        EconomyButton(c, EconomyTemplates::kGiftButtonPath);
      });
    });
    // An invisible marker in the middle of the screen, from which OnPlayerCoinChanged lets the
    // coins fly.
    content.Child("startPoint", [](TemplateBuilder& c) { Place(c, {0.5f, 0.5f}, {0, 0}, {10, 10}); });
    content.Child("LastPlay", BuildLastPlay);
  });
  ViewTemplates::AddViewAnimation(b);
  // The wiring comes last because it needs the children built above. A part that is not found
  // leaves its field unset, and the view tests its handles before using them.
  b.Do([](engine::Object& o) {
    auto* view = o.GetComponent<HomeView>();
    auto find = [&](const char* path) { return o.FindChild(path); };
    if (engine::Object* c = find("Content/ScrollView/Viewport/Grid")) view->group = c->GetComponent<engine::GridLayoutGroup>();
    if (engine::Object* c = find("Content/ScrollView")) {
      auto* scroll = c->GetComponent<engine::ScrollRect>();
      view->scrollRect = scroll;
      if (engine::Object* vp = c->FindChild("Viewport")) scroll->viewport = vp->rectTransform();
      if (engine::Object* g = c->FindChild("Viewport/Grid")) scroll->content = g->rectTransform();
    }
    if (engine::Object* c = find("Content/TopBar/PlayerInfo")) {
      auto* panel = c->GetComponent<PlayerInfoUI>();
      view->playerInfoUI = panel;
      if (engine::Object* s = c->FindChild("sliderPlayerExp")) {
        // The strip and the view keep handles to the same slider and label, so a refresh through
        // either one updates what the player sees.
        panel->sliderPlayerExp = s->GetComponent<engine::Slider>();
        view->sliderPlayerExp = panel->sliderPlayerExp;
      }
      if (engine::Object* t = c->FindChild("imgLevel/txtLevel")) {
        panel->txtLevel = t->GetComponent<engine::UIText>();
        view->txtLevel = panel->txtLevel;
      }
    }
    if (engine::Object* g = find("Content/TopBar/GoldInfo")) {
      if (auto* gold = g->GetComponentInChildren<GoldInfoUI>(true)) {
        view->goldInfoUI = gold;
        // The view counts coins into the widget's label itself; coins land on its icon.
        view->txtCoin = gold->HandOverText();
        if (view->playerInfoUI) view->playerInfoUI->txtCoin = view->txtCoin;
        // Coins fly to the gold icon, or to the widget itself when it has no icon.
        view->endPoint = gold->goldImage ? gold->goldImage->object().handle() : gold->object().handle();
      }
    }
    if (engine::Object* c = find("Content/startPoint")) view->startPoint = c->handle();
    if (engine::Object* c = find("Content/LastPlay")) view->lastPlay = c->GetComponent<LastPlayOnHome>();
  });
}

void BuildNewGame(TemplateBuilder& b) {
  b.Layer("UI").Stretch().With<UnLockNewGameView>().Active(false);
  front_ui::DialogFrame(b, {880, 1000}, [](TemplateBuilder& p) {
    front_ui::InkLocalized(p, "Title", {0.5f, 1}, {0, -130}, {760, 110}, "str_NewGameUnlocked", 60);
    p.Child("IconBack", [](TemplateBuilder& c) {
      Place(c, {0.5f, 0.5f}, {0, 50}, {320, 320});
      Picture(c, "RoundedRect", front_ui::kGreen);
      c.Child("icon", [](TemplateBuilder& i) {
        Place(i, {0.5f, 0.5f}, {0, 0}, {240, 240});
        Picture(i, "", Color::White());
      });
    });
    front_ui::InkText(p, "txtGameName", {0.5f, 0.5f}, {0, -170}, {800, 100}, "", 62);
    p.Child("btnPlay", [](TemplateBuilder& c) {
      Place(c, {0.5f, 0}, {0, 70}, {520, 150});
      front_ui::CaptionButton<UnLockNewGameView>(c, "str_play", front_ui::kGreen,
                                                 [](UnLockNewGameView& v) { v.OnBtnPlayGameClicked(); });
    });
    p.Child("btnClose", [](TemplateBuilder& c) {
      Place(c, {1, 1}, {-30, -30}, {90, 90});
      Picture(c, "Cross", Color::FromBytes(150, 155, 165), true);
      front_ui::OnClick<UnLockNewGameView>(c, [](UnLockNewGameView& v) { v.OnBtnCloseClicked(); });
    });
  });
  ViewTemplates::AddViewAnimation(b);
  // These paths begin with Content/Panel, the objects under which DialogFrame puts what the
  // callback above builds, so they depend on the frame's structure as well as on the names given
  // here.
  b.Do([](engine::Object& o) {
    auto* view = o.GetComponent<UnLockNewGameView>();
    if (engine::Object* c = o.FindChild("Content/Panel/txtGameName")) view->txtGameName = c->GetComponent<engine::UIText>();
    if (engine::Object* c = o.FindChild("Content/Panel/IconBack")) view->iconBack = c->GetComponent<engine::UIImage>();
    if (engine::Object* c = o.FindChild("Content/Panel/IconBack/icon")) view->icon = c->GetComponent<engine::UIImage>();
  });
}

}  // namespace

void RegisterHomeTemplates() {
  RegisterGameIcons();
  // Registration stores the builder under a path. BuildGameList loads this one by the same
  // constant, so the two sides cannot drift apart.
  engine::Templates::Register(HomeView::kCardTemplate, BuildCard);
  engine::Templates::Register(UIType::HomeView.Path(), BuildHome);
  engine::Templates::Register(UIType::UnLockNewGameView.Path(), BuildNewGame);
  RegisterNewFeaturesTemplate();
}
