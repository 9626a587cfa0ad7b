/*
 * Builds the object trees of four screens in code: the in-game bar, the pause dialog, the
 * free-hint notice and the level settlement. Each builder lays out named children, then a last
 * step on the finished root finds them by path and stores them in the view's fields, so child
 * names and look-up paths must change together. The settlement extends the shared view animation
 * with a fold for pause and resume, and gives its reward panel a pop with turning lights.
 * GameViewTemplates::Register ties the builders to their view paths.
 */
#include "frontend/gameview/gameview_templates.h"

#include <algorithm>
#include <functional>
#include <string>

#include "app/locale/multi_text.h"
#include "app/views/view_templates.h"
#include "frontend/economy/economy_templates.h"
#include "frontend/economy/economy_templates_inl.h"
#include "frontend/economy/gold_info_ui.h"
#include "frontend/economy/honor_view.h"
#include "frontend/economy/reward_views.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/motion/state_animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "frontend/dialogs/switch_knob.h"
#include "frontend/gameview/game_view.h"
#include "frontend/gameview/hint_views.h"
#include "frontend/gameview/level_settlement_view.h"
#include "frontend/gameview/pause_view.h"

namespace {

using economy_ui::Image;
using economy_ui::Label;
using economy_ui::Place;
using engine::Color;
using engine::TemplateBuilder;
using engine::Vector2;

const Color kInk = economy_ui::kInk;
const Color kPaper = economy_ui::kPaper;
const Color kAccent = economy_ui::kAccent;
const Color kGold = economy_ui::kGold;
const Color kGreen = economy_ui::kGreen;
const Color kRed = Color::FromBytes(240, 80, 70);
// An alpha of 235 out of 255 lets about 8 % of the game scene show through the bar.
const Color kBar = Color::FromBytes(255, 255, 255, 235);

// Adapts a view's member function to the economy helper, which hands its callback a reference to
// the view. V is deduced from the handler, so call sites need not name it.
template <class V>
void Click(TemplateBuilder& b, void (V::*handler)()) {
  economy_ui::OnClick<V>(b, [handler](V& v) { (v.*handler)(); });
}

// A round icon button; `path` names the object for the view's look-ups.
void IconButton(TemplateBuilder& b, const char* icon, Color tile, float size = 150) {
  // This sets the size again after a caller's Place, so both numbers have to agree, as with 180
  // and 180 for the hint button.
  b.Size({size, size});
  Image(b, "Circle", tile);
  b.With<engine::Button>();
  // The icon takes 55 % of the tile, so a 180 button gets a 99 icon. It does not catch rays, so a
  // tap on it goes to the tile that carries the button.
  b.Child("Icon", [&](TemplateBuilder& c) {
    Place(c, {0.5f, 0.5f}, {0, 0}, {size * 0.55f, size * 0.55f});
    Image(c, icon, Color::White());
    c.Do([](engine::Object& o) { o.GetComponent<engine::UIImage>()->raycastTarget = false; });
  });
}

// The given size is the largest one used: ShrinkToFit lowers it when a longer text does not fit
// the box. The label does not catch rays, so a tap on it reaches the button beneath.
void Text(TemplateBuilder& b, const std::string& text, float size, Color color) {
  b.With<engine::UIText>([&](engine::UIText& t) {
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.alignment = engine::Alignment::MiddleCenter;
    t.raycastTarget = false;
    t.ShrinkToFit();
  });
}

// A round button with the two bars of a pause sign.
void PauseButton(TemplateBuilder& b) {
  b.Size({150, 150});
  Image(b, "Circle", kAccent);
  b.With<engine::Button>();
  // The bars are 22 wide with their middles at -18 and 18, so they cover -29 to -7 and 7 to 29,
  // leaving a gap of 14.
  for (int i = 0; i < 2; ++i) {
    b.Child(i == 0 ? "BarLeft" : "BarRight", [i](TemplateBuilder& c) {
      Place(c, {0.5f, 0.5f}, {i == 0 ? -18.0f : 18.0f, 0}, {22, 70});
      Image(c, "White", Color::White());
      c.Do([](engine::Object& o) { o.GetComponent<engine::UIImage>()->raycastTarget = false; });
    });
  }
}

// GameView gets this dot through the path btnPause/redDot and shows it when
// PauseView::IsNeedRedDot says so, so the child's name has to stay.
void RedDot(TemplateBuilder& b) {
  b.Child("redDot", [](TemplateBuilder& c) {
    Place(c, {1, 1}, {-18, -18}, {40, 40});
    Image(c, "Circle", kRed);
    c.Do([](engine::Object& o) { o.GetComponent<engine::UIImage>()->raycastTarget = false; });
  });
}

// The economy's coin widget as the child "GoldInfo", placed at `position` from `anchor`.
void GoldInfo(TemplateBuilder& b, Vector2 anchor, Vector2 position) {
  b.Child("GoldInfo", EconomyTemplates::GoldInfo());
  // Runs after the child has been added. The widget is placed from outside its own template, which
  // lets the game bar and the settlement use the same widget in different spots.
  b.Do([anchor, position](engine::Object& o) {
    engine::Object* gold = o.FindChild("GoldInfo");
    if (gold == nullptr) return;
    auto* rect = gold->rectTransform();
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta({300, 100});
    // Coins land on the widget's coin icon.
    engine::Object* end = engine::Object::CreateUI("endPoint", gold);
    // The marker takes over the icon's anchors and position, as both lie under the same parent. If
    // the widget has no goldImage, the marker stays at its default place.
    if (engine::Object* icon = gold->FindChild("goldImage")) {
      end->rectTransform()->SetAnchors(icon->rectTransform()->anchorMin(), icon->rectTransform()->anchorMax());
      end->rectTransform()->SetAnchoredPosition(icon->rectTransform()->anchoredPosition());
    }
  });
}

// Returns null both for a missing child and for a child without the component, so a renamed child
// shows up as an empty field and not as an error while building.
template <class T>
T* Find(engine::Object& root, const char* path) {
  engine::Object* o = root.FindChild(path);
  return o ? o->GetComponent<T>() : nullptr;
}

// ---- Game view ----

void BuildGameView(TemplateBuilder& b) {
  // The root starts inactive and GameView::OnEnter switches it on. The component is added first,
  // but its part pointers stay null until the last step below, when the children exist.
  b.Layer("UI").Stretch().With<GameView>().Active(false);
  b.Child("Content", [](TemplateBuilder& content) {
    content.Stretch();
    // Two rows: the buttons and the coins, then the level label across the whole width.
    content.Child("TopBar", [](TemplateBuilder& bar) {
      // The anchors span the full width, so the 0 in Size adds nothing to the parent's width, and
      // 330 is the height below the top edge.
      bar.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).AnchoredPosition({0, 0}).Size({0, 330});
      Image(bar, "White", kBar);
      bar.Child("btnHome", [](TemplateBuilder& c) {
        Place(c, {0, 1}, {110, -110}, {150, 150});
        IconButton(c, "Home", kAccent);
      });
      bar.Child("btnPause", [](TemplateBuilder& c) {
        Place(c, {0, 1}, {280, -110}, {150, 150});
        PauseButton(c);
        RedDot(c);
      });
      bar.Child("txtLevel", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0}, {0, 65}, {1000, 100});
        Text(c, "", 60, kInk);
        // Wrapping is off so that a long section name shrinks on one line instead of breaking into
        // a second.
        c.Do([](engine::Object& o) { o.GetComponent<engine::UIText>()->wrap = false; });
      });
      GoldInfo(bar, {1, 1}, {-190, -110});
      // The player's honour badge, between the buttons and the coins.
      bar.Child("honorButton", engine::Templates::Load(EconomyTemplates::kGameHonorButtonPath));
      bar.Do([](engine::Object& o) {
        if (engine::Object* honor = o.FindChild("honorButton")) {
          honor->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
          honor->rectTransform()->SetAnchoredPosition({0, -110});
          honor->rectTransform()->SetSizeDelta({130, 130});
        }
      });
    });
    // Coins gained during a game fly from this spot in the middle of the screen to the endPoint in
    // the coin widget; GameView::OnCoinChanged reads both positions.
    content.Child("startPoint", [](TemplateBuilder& c) { Place(c, {0.5f, 0.5f}, {0, 0}, {10, 10}); });
    content.Child("buttons", [](TemplateBuilder& row) {
      row.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).AnchoredPosition({0, 60}).Size({0, 220});
      row.Child("btnReset", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0.5f}, {-320, 0}, {180, 180});
        IconButton(c, "Refresh", kAccent, 180);
      });
      row.Child("btnUndo", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0.5f}, {0, 0}, {180, 180});
        IconButton(c, "Arrow", kAccent, 180);
        // Turns the whole button half round so that its arrow points the other way; the round tile
        // looks the same.
        c.Do([](engine::Object& o) { o.transform().SetLocalEulerAngles({0, 0, 180}); });
        // Undo stays hidden until UI_Enable_GameViewUndoButton arrives. The view keeps this one
        // object in two fields, btnUndo for taps and goUndoButton for visibility.
        c.Active(false);
      });
      row.Child("btnHint", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0.5f}, {320, 0}, {180, 180});
        IconButton(c, "Question", kGold, 180);
        c.With<HintAnimController>();
        c.Child("price", [](TemplateBuilder& p) {
          Place(p, {0.5f, 0}, {0, -30}, {200, 64});
          Image(p, "RoundedRect", kInk);
          p.Child("hintCoin", [](TemplateBuilder& i) {
            Place(i, {0, 0.5f}, {40, 0}, {50, 50});
            Image(i, "Coin", Color::White());
          });
          p.Child("txtHintCoint", [](TemplateBuilder& t) {
            Place(t, {0.5f, 0.5f}, {22, 0}, {120, 60});
            // The 30 here and the 15 in the badge are starting texts: GameView::ShowPrices writes
            // the real prices on entry.
            Text(t, "30", 44, Color::White());
          });
          p.Child("txtFree", [](TemplateBuilder& t) {
            t.Stretch();
            t.With<engine::UIText>([](engine::UIText& x) {
              x.fontSize = 44;
              x.color = kGreen;
              x.alignment = engine::Alignment::MiddleCenter;
              x.raycastTarget = false;
              x.ShrinkToFit();
            });
            t.With<MultiText>([](MultiText& m) { m.MultiKey = "str_Free"; });
            t.Active(false);
          });
        });
        // This badge and contFreeTip take the same spot on the hint button, so they would cover
        // each other. GameView::SetFreeHintBadge hides this one when it marks the hint as free.
        c.Child("contHalfTip", [](TemplateBuilder& h) {
          Place(h, {0.5f, 1}, {0, 40}, {240, 70});
          Image(h, "RoundedRect", kRed);
          h.Child("txtHalftHintCoint", [](TemplateBuilder& t) {
            Place(t, {0, 0.5f}, {40, 0}, {70, 60});
            Text(t, "15", 40, Color::White());
          });
          h.Child("txtHalfCountDown", [](TemplateBuilder& t) {
            Place(t, {1, 0.5f}, {-80, 0}, {150, 60});
            Text(t, "", 30, Color::White());
          });
          h.Active(false);
        });
        c.Child("contFreeTip", [](TemplateBuilder& h) {
          Place(h, {0.5f, 1}, {0, 40}, {240, 70});
          Image(h, "RoundedRect", kGreen);
          h.Child("txtFreeTipCountDown", [](TemplateBuilder& t) {
            t.Stretch();
            Text(t, "", 34, Color::White());
          });
          h.Active(false);
        });
      });
    });
    // Sits outside the buttons row, because it is shown while that row is hidden and as a child
    // would vanish with it.
    content.Child("btnSkip", [](TemplateBuilder& c) {
      Place(c, {0.5f, 0}, {0, 170}, {420, 130});
      Image(c, "RoundedRect", kAccent);
      c.With<engine::Button>();
      c.Child("Label", [](TemplateBuilder& t) {
        t.Stretch();
        Text(t, "Skip", 52, Color::White());
        t.With<MultiText>([](MultiText& m) { m.MultiKey = "str_Skip"; });
      });
      c.Active(false);
    });
  });
  b.Do([](engine::Object& root) {
    auto* view = root.GetComponent<GameView>();
    view->txtLevel = Find<engine::UIText>(root, "Content/TopBar/txtLevel");
    view->goldInfoUI = Find<GoldInfoUI>(root, "Content/TopBar/GoldInfo");
    // The bar counts coins into the widget's label itself.
    view->txtGold = view->goldInfoUI ? view->goldInfoUI->HandOverText() : nullptr;
    view->btnHome = Find<engine::Button>(root, "Content/TopBar/btnHome");
    view->btnPause = Find<engine::Button>(root, "Content/TopBar/btnPause");
    view->pauseRedDot = root.FindChild("Content/TopBar/btnPause/redDot");
    // The badge object fills two fields: its HonorButton plays the changed animation, and its
    // Button is the part that BindButtons and UnbindButtons switch.
    view->honorButton = Find<HonorButton>(root, "Content/TopBar/honorButton");
    view->btnHonor = Find<engine::Button>(root, "Content/TopBar/honorButton");
    view->endPoint = root.FindChild("Content/TopBar/GoldInfo/endPoint");
    view->startPoint = root.FindChild("Content/startPoint");
    view->buttons = root.FindChild("Content/buttons");
    view->btnReset = Find<engine::Button>(root, "Content/buttons/btnReset");
    view->btnUndo = Find<engine::Button>(root, "Content/buttons/btnUndo");
    view->goUndoButton = root.FindChild("Content/buttons/btnUndo");
    view->btnHint = Find<engine::Button>(root, "Content/buttons/btnHint");
    view->hintAnimController = Find<HintAnimController>(root, "Content/buttons/btnHint");
    view->hintCoin = root.FindChild("Content/buttons/btnHint/price/hintCoin");
    view->txtHintCoint = Find<engine::UIText>(root, "Content/buttons/btnHint/price/txtHintCoint");
    view->txtFree = root.FindChild("Content/buttons/btnHint/price/txtFree");
    view->contHalfTip = root.FindChild("Content/buttons/btnHint/contHalfTip");
    view->txtHalftHintCoint = Find<engine::UIText>(root, "Content/buttons/btnHint/contHalfTip/txtHalftHintCoint");
    view->txtHalfCountDown = Find<engine::UIText>(root, "Content/buttons/btnHint/contHalfTip/txtHalfCountDown");
    view->contFreeTip = root.FindChild("Content/buttons/btnHint/contFreeTip");
    view->txtFreeTipCountDown = Find<engine::UIText>(root, "Content/buttons/btnHint/contFreeTip/txtFreeTipCountDown");
    view->btnSkip = Find<engine::Button>(root, "Content/btnSkip");
    // These are the buttons that InitTopBar enables again on entry. Skip is left out, since its
    // visibility is worked out separately there.
    view->actionButtons = {view->btnHome, view->btnPause, view->btnReset, view->btnUndo, view->btnHint};
  });
  ViewTemplates::AddViewAnimation(b);
}

// ---- Pause view ----

void DialogFrame(TemplateBuilder& b, Vector2 size, const std::function<void(TemplateBuilder&)>& fill) {
  b.Child("Backdrop", [](TemplateBuilder& c) {
    c.Stretch();
    Image(c, "White", economy_ui::kVeil);
  });
  // The lambdas capture fill and size by reference, so they have to run before DialogFrame
  // returns. The caller's parts end up under Content/Panel, the prefix used in the look-ups.
  b.Child("Content", [&](TemplateBuilder& content) {
    content.Stretch();
    content.Child("Panel", [&](TemplateBuilder& panel) {
      Place(panel, {0.5f, 0.5f}, {0, 0}, size);
      Image(panel, "RoundedRect", kPaper);
      fill(panel);
    });
  });
}

// The buttons are 130 high, and the pause dialog steps y by 160, from -240 to -720, which leaves
// gaps of 30. The text is the label's starting wording, and key is handed to MultiText for the
// translation.
template <class V>
void WideButton(TemplateBuilder& panel, const char* name, float y, const char* key, const char* text, Color tile,
                void (V::*handler)()) {
  panel.Child(name, [&](TemplateBuilder& c) {
    Place(c, {0.5f, 1}, {0, y}, {640, 130});
    Image(c, "RoundedRect", tile);
    Click(c, handler);
    c.Child("Label", [&](TemplateBuilder& t) {
      t.Stretch();
      Text(t, text, 52, Color::White());
      t.With<MultiText>([&](MultiText& m) { m.MultiKey = key; });
    });
  });
}

void BuildPauseView(TemplateBuilder& b) {
  b.Layer("UI").Stretch().With<PauseView>().Active(false);
  DialogFrame(b, {820, 1180}, [](TemplateBuilder& panel) {
    panel.Child("Title", [](TemplateBuilder& c) {
      Place(c, {0.5f, 1}, {0, -90}, {700, 110});
      Text(c, "Paused", 70, kInk);
      c.With<MultiText>([](MultiText& m) { m.MultiKey = "str_Pause"; });
    });
    panel.Child("btnClose", [](TemplateBuilder& c) {
      Place(c, {1, 1}, {-70, -70}, {100, 100});
      IconButton(c, "Cross", economy_ui::kGrey, 100);
      Click(c, &PauseView::OnBtnCloseClicked);
    });
    WideButton(panel, "btnResume", -240, "str_Resume", "Resume", kGreen, &PauseView::OnBtnResumeClicked);
    WideButton(panel, "btnSection", -400, "str_Sections", "Sections", kAccent, &PauseView::OnSectionSelect);
    // WideButton gives no way to add further children, so the dot is attached to the finished
    // button, found by name. PauseView gets it through the path btnSection/sectionDot.
    panel.Do([](engine::Object& o) {
      if (engine::Object* section = o.FindChild("btnSection")) {
        engine::Object* dot = engine::Object::CreateUI("sectionDot", section);
        auto* rect = dot->rectTransform();
        rect->SetAnchors({1, 1}, {1, 1});
        rect->SetAnchoredPosition({-20, -20});
        rect->SetSizeDelta({44, 44});
        auto* image = dot->AddComponent<engine::UIImage>();
        image->sprite = "Circle";
        image->color = kRed;
        image->raycastTarget = false;
      }
    });
    WideButton(panel, "btnLevel", -560, "str_Levels", "Levels", kAccent, &PauseView::OnBtnLevelSelectClicked);
    WideButton(panel, "btnHome", -720, "str_Home", "Home", kAccent, &PauseView::OnBtnHome);
    panel.Child("sound", [](TemplateBuilder& row) {
      Place(row, {0.5f, 1}, {0, -890}, {640, 120});
      row.Child("txtSound", [](TemplateBuilder& t) {
        Place(t, {0, 0.5f}, {200, 0}, {400, 100});
        Text(t, "Sound on", 48, kInk);
        t.With<MultiText>([](MultiText& m) { m.MultiKey = "str_SoundOn"; });
      });
      // A switch that reads "on" while the sound plays: a green track with the knob at the
      // right; the toggle is on while muted, and then shows its grey track with the knob left.
      row.Child("soundToggle", [](TemplateBuilder& t) {
        Place(t, {1, 0.5f}, {-110, 0}, {200, 100});
        Image(t, "RoundedRect", kGreen);
        t.With<engine::Toggle>();
        t.Child("Check", [](TemplateBuilder& k) {
          k.Stretch();
          Image(k, "RoundedRect", economy_ui::kGrey);
          k.Do([](engine::Object& o) { o.GetComponent<engine::UIImage>()->raycastTarget = false; });
        });
        // The knob hangs by its right edge, 8 inside the track. At 84 high in a track of 100 it
        // also has 8 above and below.
        t.Child("Knob", [](TemplateBuilder& k) {
          k.Anchors({1, 0.5f}, {1, 0.5f}).Pivot({1, 0.5f}).AnchoredPosition({-8, 0}).Size({84, 84});
          Image(k, "Circle", Color::White());
          k.Do([](engine::Object& o) { o.GetComponent<engine::UIImage>()->raycastTarget = false; });
        });
        t.With<SwitchKnob>();
        t.Do([](engine::Object& o) {
          auto* knob = o.GetComponent<SwitchKnob>();
          knob->toggle = o.GetComponent<engine::Toggle>();
          knob->rightWhenToggleOn = false;
          if (engine::Object* k = o.FindChild("Knob")) knob->knob = k->handle();
        });
      });
    });
    panel.Child("btnAskFriend", [](TemplateBuilder& c) {
      Place(c, {0.5f, 1}, {0, -1060}, {640, 110});
      Image(c, "RoundedRect", kGold);
      Click(c, &PauseView::OnAskFriends);
      c.Child("Label", [](TemplateBuilder& t) {
        t.Stretch();
        Text(t, "Ask a friend", 46, kInk);
        t.With<MultiText>([](MultiText& m) { m.MultiKey = "str_AskFriend"; });
      });
    });
  });
  b.Do([](engine::Object& root) {
    auto* view = root.GetComponent<PauseView>();
    view->txtSound = Find<MultiText>(root, "Content/Panel/sound/txtSound");
    view->soundToggle = Find<engine::Toggle>(root, "Content/Panel/sound/soundToggle");
    view->sectionDot = root.FindChild("Content/Panel/btnSection/sectionDot");
    if (view->soundToggle) {
      // The check layer becomes the toggle's graphic, which shows while the toggle is on, so the
      // grey covers the green track just while the sound is muted.
      if (engine::Object* check = root.FindChild("Content/Panel/sound/soundToggle/Check")) {
        view->soundToggle->graphic = check->GetComponent<engine::UIImage>();
      }
      // The toggle keeps this callback, so it goes through a handle and ignores changes that come
      // after the view is gone.
      view->soundToggle->onValueChanged.Add([h = view->HandleAs<PauseView>()](bool on) {
        if (PauseView* v = h.Get()) v->OnToggleSoundValueChanged(on);
      });
    }
  });
}

// ---- Free-hint notice ----

void BuildFreeHintView(TemplateBuilder& b) {
  b.Layer("UI").Stretch().With<FreeHintView>().Active(false);
  DialogFrame(b, {760, 640}, [](TemplateBuilder& panel) {
    panel.Child("Coin", [](TemplateBuilder& c) {
      Place(c, {0.5f, 1}, {-90, -200}, {150, 150});
      Image(c, "Coin", Color::White());
    });
    // Lower-case content is the amount label, not the Content frame around the panel. The look-up
    // path Content/Panel/content relies on that difference.
    panel.Child("content", [](TemplateBuilder& c) {
      Place(c, {0.5f, 1}, {90, -200}, {220, 130});
      Text(c, "+0", 80, kInk);
    });
    WideButton(panel, "btnOk", -450, "str_OK", "OK", kGreen, &FreeHintView::onOkClicked);
  });
  b.Do([](engine::Object& root) {
    root.GetComponent<FreeHintView>()->content = Find<engine::UIText>(root, "Content/Panel/content");
  });
  ViewTemplates::AddViewAnimation(b);
}

// ---- Settlement ----

// Where the panel rests, from the screen's middle, and its size.
constexpr float kPanelY = 60;
constexpr Vector2 kPanelSize{900, 1300};
// Both fold samplers divide by this length, so it must stay above 0.
constexpr float kFoldLength = 0.35f;
// How far the coin widget reaches above the panel's top edge, with a margin.
constexpr float kAbovePanel = 240;

// Starts fast and slows down: 0 gives 0, 0.5 gives 0.75 and 1 gives 1. Callers keep t within 0 to
// 1, as values above 1 would turn back down.
float EaseOut(float t) { return 1 - (1 - t) * (1 - t); }

// The view's "OnPause" folds the panel: it slides down off the screen while the veil lifts, so
// the solved board shows; "OnResume" brings both back. Added to the shared enter and exit
// states (call after ViewTemplates::AddViewAnimation).
void AddFoldAnimation(TemplateBuilder& b) {
  b.Do([](engine::Object& o) {
    // Without an animator and its graph there is nothing to extend, and the view simply gets no
    // fold.
    auto* animator = o.GetComponent<engine::StateAnimator>();
    if (animator == nullptr || animator->graph() == nullptr) return;
    // The pose lives on inside the clips after this step, so it finds the panel through a handle
    // at each sample.
    engine::Handle<engine::Object> self = o.handle();
    // 0: open, 1: folded.
    auto pose = [self](float folded) {
      engine::Object* view = self.Get();
      engine::Object* panel = view ? view->FindChild("Content/Panel") : nullptr;
      engine::Object* content = view ? view->FindChild("Content") : nullptr;
      if (panel == nullptr || content == nullptr) return;
      // Far enough that the panel's top, and the coin widget above it, pass the screen's
      // bottom edge.
      const float away = content->rectTransform()->rect().height / 2 + kPanelY + kPanelSize.y / 2 + kAbovePanel;
      // For a content height of 1920, away is 960 + 60 + 650 + 240 = 1910. Fully folded, the
      // panel's middle is at 60 - 1910 = -1850 and its top at -1200, which is 240 below the
      // screen's bottom edge at -960: just the room reserved for the coin widget. With folded at 0
      // the panel is at its resting height.
      panel->rectTransform()->SetAnchoredPosition({0, kPanelY - away * folded});
      if (engine::Object* veil = view->FindChild("Backdrop")) {
        auto* image = veil->GetComponent<engine::UIImage>();
        // The veil fades with the slide, from its normal alpha when open to clear when folded, and
        // so uncovers the board.
        image->color.a = economy_ui::kVeil.a * (1 - folded);
      }
    };
    engine::MotionClip fold{std::string(AnimateView::kPauseState), kFoldLength, false, {}, {}};
    fold.sample = [pose](float time) { pose(EaseOut(std::clamp(time / kFoldLength, 0.0f, 1.0f))); };
    engine::MotionClip unfold{std::string(AnimateView::kResumeState), kFoldLength, false, {}, {}};
    // Here folded goes from 1 to 0, again fast at first: after 0.175 s, half the length, the panel
    // is already three quarters of the way back.
    unfold.sample = [pose](float time) { pose(1 - EaseOut(std::clamp(time / kFoldLength, 0.0f, 1.0f))); };
    // Works on a copy and then sets it whole, so the shared enter and exit clips stay in the graph
    // next to the two new ones.
    engine::StateGraph graph = *animator->graph();
    for (const engine::MotionClip& clip : {fold, unfold}) {
      graph.clips.push_back(clip);
      // State and clip carry the same name, the AnimateView constant for pause or resume, so the
      // state can be reached by that constant. The graph must already have a layer 0.
      graph.layers[0].states.push_back({clip.name, clip.name, 1});
    }
    animator->SetGraph(std::move(graph));
  });
}

// The settlement creates light1 to light3 to match. For a number without an object the image
// handle stays empty and that layer animates nothing.
constexpr int kLightLayers = 3;

// The reward panel's animator. Base layer, "levelupReward": the panel pops out of its box
// (the box's sound on the way). Layers 1 to 3, "xuanguangdelay": one layer of light each fades
// in after its own delay, then goes on turning ("xuanguang", looping).
void AddRewardPanelAnimation(TemplateBuilder& g) {
  g.Do([](engine::Object& panel) {
    engine::Handle<engine::Object> self = panel.handle();
    engine::StateGraph graph;
    constexpr float kPop = 0.5f;
    // The event names must equal those bound at the end of this function. onBoxFly is set at the
    // start of the pop and onBoxOpen at 0.35.
    engine::MotionClip pop{"levelupReward", kPop, false, {{0.0f, "onBoxFly"}, {0.35f, "onBoxOpen"}}, {}};
    pop.sample = [self](float time) {
      // At 0.15 s t is 0.3, and EaseOut(0.5) = 0.75 gives a scale of about 0.86; at 0.3 s it peaks
      // at 1.15, at 0.4 s it is 1.075, and at 0.5 s it is 1.
      const float t = std::clamp(time / kPop, 0.0f, 1.0f);
      // Up to 1.15 in the first 60 %, then settling at 1.
      const float scale = t < 0.6f ? 1.15f * EaseOut(t / 0.6f) : 1.15f - 0.15f * (t - 0.6f) / 0.4f;
      if (engine::Object* o = self.Get()) o->transform().SetLocalScale({scale, scale, 1});
    };
    graph.clips.push_back(pop);
    // The base layer goes in first, so that the light layers get the indices 1 to 3 and move.layer
    // = i below points at the right one.
    graph.layers.push_back({std::string(engine::StateAnimator::kBaseLayer), {{pop.name, pop.name, 1}}, ""});
    for (int i = 1; i <= kLightLayers; ++i) {
      engine::Object* light = panel.FindChild("light" + std::to_string(i));
      engine::Handle<engine::UIImage> image(light ? light->GetComponent<engine::UIImage>() : nullptr);
      // The lights start one after another: the delays are 0.15, 0.3 and 0.45 s, and the fades end
      // at 0.45, 0.6 and 0.75 s.
      const float delay = 0.15f * static_cast<float>(i);
      constexpr float kFadeIn = 0.3f;
      // Later layers are fainter: 150 / 255 is about 0.59 for the first, half of that, 0.29, for
      // the second, and 0.2 for the third.
      const float brightest = 150.0f / 255.0f / static_cast<float>(i);
      // Odd layers turn one way and the even one the other, with a full turn in 6, 8 and 10 s, so
      // the rays keep shifting against each other.
      const float turn = (i % 2 == 0 ? -1.0f : 1.0f) * 360.0f;
      const float period = 4.0f + 2.0f * static_cast<float>(i);
      const std::string n = std::to_string(i);
      engine::MotionClip in{"xuanguangdelay " + n, delay + kFadeIn, false, {}, {}};
      in.sample = [image, delay, brightest](float time) {
        if (engine::UIImage* im = image.Get()) {
          im->color.a = brightest * std::clamp((time - delay) / kFadeIn, 0.0f, 1.0f);
          // Held at angle 0 so that the spinning clip, which also starts at 0, takes over without
          // a jump.
          im->transform().SetLocalEulerAngles({0, 0, 0});
        }
      };
      engine::MotionClip spin{"xuanguang " + n, period, true, {}, {}};
      spin.sample = [image, brightest, turn, period](float time) {
        if (engine::UIImage* im = image.Get()) {
          // Repeats the end value of the fade, so the brightness does not change with the state.
          // The loop closes smoothly because a full turn ends where it began.
          im->color.a = brightest;
          im->transform().SetLocalEulerAngles({0, 0, turn * time / period});
        }
      };
      // State names repeat from layer to layer, while the clip names carry the number and stay
      // unique in the shared list. The names are read here, before both clips are moved into the
      // graph below.
      graph.layers.push_back({"Light " + n, {{"xuanguangdelay", in.name, 1}, {"xuanguang", spin.name, 1}}, ""});
      engine::StateMove move;
      move.layer = i;
      move.from = "xuanguangdelay";
      move.to = "xuanguang";
      move.atEnd = true;
      graph.transitions.push_back(move);
      graph.clips.push_back(std::move(in));
      graph.clips.push_back(std::move(spin));
    }
    auto* animator = panel.GetOrAddComponent<engine::StateAnimator>();
    animator->SetGraph(std::move(graph));
    // The reward panel component must already be on the object; otherwise the handle is empty and
    // both events do nothing.
    engine::Handle<LevelSettlementRewardPanel> box(panel.GetComponent<LevelSettlementRewardPanel>());
    animator->BindEvent("onBoxFly", [box] {
      if (LevelSettlementRewardPanel* p = box.Get()) p->onBoxFly();
    });
    animator->BindEvent("onBoxOpen", [box] {
      if (LevelSettlementRewardPanel* p = box.Get()) p->onBoxOpen();
    });
  });
}

void BuildSettlement(TemplateBuilder& b) {
  b.Layer("UI").Stretch().With<LevelSettleMentView>().Active(false);
  b.Child("Backdrop", [](TemplateBuilder& c) {
    c.Stretch();
    Image(c, "White", economy_ui::kVeil);
  });
  b.Child("Content", [](TemplateBuilder& content) {
    content.Stretch();
    content.Child("Panel", [](TemplateBuilder& panel) {
      Place(panel, {0.5f, 0.5f}, {0, kPanelY}, kPanelSize);
      Image(panel, "RoundedRect", kPaper);
      panel.Child("Title", [](TemplateBuilder& c) {
        Place(c, {0.5f, 1}, {0, -100}, {800, 130});
        Text(c, "Level complete!", 74, kInk);
        c.With<MultiText>([](MultiText& m) { m.MultiKey = "str_LevelComplete"; });
      });
      panel.Child("Star", [](TemplateBuilder& c) {
        Place(c, {0.5f, 1}, {0, -300}, {240, 240});
        Image(c, "Star", kGold);
      });
      // Small stars that burst out of the big one as the panel opens.
      panel.Child("StarBurst", [](TemplateBuilder& burst) {
        Place(burst, {0.5f, 1}, {0, -300}, {10, 10});
        // Two mirrored pairs of targets, the upper one wider than the lower: 260 against 180 to
        // either side.
        const Vector2 ends[] = {{-260, 60}, {260, 60}, {-180, -150}, {180, -150}};
        for (int i = 0; i < 4; ++i) {
          burst.Child("star" + std::to_string(i), [](TemplateBuilder& c) {
            Place(c, {0.5f, 0.5f}, {0, 0}, {70, 70});
            Image(c, "Star", kGold);
            c.Scale({0.3f, 0.3f, 1});
          });
          burst.Child("end" + std::to_string(i), [&](TemplateBuilder& c) { Place(c, {0.5f, 0.5f}, ends[i], {10, 10}); });
        }
        burst.With<StarAnim>();
        burst.Do([](engine::Object& o) {
          auto* anim = o.GetComponent<StarAnim>();
          // The two lists are filled in step, so a star and its target share an index.
          for (int i = 0; i < 4; ++i) {
            anim->stars.push_back(Find<engine::UIImage>(o, ("star" + std::to_string(i)).c_str()));
            anim->endPoints.push_back(o.FindChild("end" + std::to_string(i)));
          }
        });
      });
      // Sits 110 above the panel's top edge, which is why the fold adds kAbovePanel to its
      // distance.
      GoldInfo(panel, {1, 1}, {-160, 110});
      panel.Child("levelBg", [](TemplateBuilder& c) {
        Place(c, {0, 1}, {130, -520}, {130, 130});
        Image(c, "Circle", kAccent);
        c.Child("txtPlayerLevel", [](TemplateBuilder& t) {
          t.Stretch();
          Text(t, "1", 60, Color::White());
        });
      });
      panel.Child("sliderExp", [](TemplateBuilder& c) {
        Place(c, {0.5f, 1}, {70, -520}, {620, 50});
        Image(c, "RoundedRect", economy_ui::kGrey);
        c.Child("Fill Area", [](TemplateBuilder& area) {
          area.Stretch();
          area.Child("Fill", [](TemplateBuilder& f) {
            // The fill starts with no width at the left edge; the slider sizes it through
            // fillRect.
            f.Anchors({0, 0}, {0, 1}).Pivot({0, 0.5f}).Size({0, 0});
            Image(f, "RoundedRect", kGreen);
          });
        });
        c.With<engine::Slider>();
        c.Do([](engine::Object& o) {
          auto* slider = o.GetComponent<engine::Slider>();
          if (engine::Object* fill = o.FindChild("Fill Area/Fill")) slider->fillRect = fill->rectTransform();
          // The bar just displays experience, so the player must not be able to drag it.
          slider->SetInteractable(false);
        });
      });
      // The lucky wheel's place: its entry button in the free band under the bar, the wheel
      // itself opening over the panel when the button is tapped.
      panel.Child("contAd", [](TemplateBuilder& c) {
        Place(c, {0.5f, 1}, {0, -800}, {760, 360});
        c.Child("LuckyWheel", engine::Templates::Load(EconomyTemplates::kLuckyWheelPath));
        c.Do([](engine::Object& o) {
          if (engine::Object* wheel = o.FindChild("LuckyWheel")) {
            wheel->rectTransform()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            wheel->rectTransform()->SetAnchoredPosition({0, 250});
            // The level-up trophy stands beside the big star: the wheel's own place is taken
            // by the reward panel's buttons then.
            if (engine::Object* cup = wheel->FindChild("cup")) cup->rectTransform()->SetAnchoredPosition({270, 640});
          }
        });
      });
      panel.Child("goldPanel", [](TemplateBuilder& g) {
        Place(g, {0.5f, 1}, {0, -860}, {820, 560});
        g.With<LevelSettlementRewardPanel>();
        // The light behind the coins: three layers of rays, each turning in on its own layer.
        for (int i = 1; i <= 3; ++i) {
          // The sizes are 310, 370 and 430, so a later light reaches out beyond the earlier ones.
          g.Child("light" + std::to_string(i), [i](TemplateBuilder& c) {
            const float size = 250.0f + 60.0f * static_cast<float>(i);
            // Centred on the coin's middle.
            c.Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 0.5f}).AnchoredPosition({-80, -115}).Size({size, size});
            // The alpha is 0 so that no light shows until its fade-in clip raises it.
            Image(c, "LightRays", Color::FromBytes(255, 214, 90, 0));
            c.Do([](engine::Object& o) { o.GetComponent<engine::UIImage>()->raycastTarget = false; });
          });
        }
        g.Child("Coin", [](TemplateBuilder& c) {
          Place(c, {0.5f, 1}, {-80, -60}, {110, 110});
          Image(c, "Coin", Color::White());
        });
        g.Child("goldText", [](TemplateBuilder& c) {
          Place(c, {0.5f, 1}, {70, -60}, {200, 110});
          Text(c, "0", 70, kInk);
        });
        g.Child("goldJump", [](TemplateBuilder& c) { Place(c, {0.5f, 1}, {-80, -60}, {10, 10}); });
        g.Child("btnWatchVideo", [](TemplateBuilder& v) {
          Place(v, {0.5f, 1}, {0, -220}, {640, 130});
          v.Child("btnVideo", [](TemplateBuilder& c) {
            c.Stretch();
            Image(c, "RoundedRect", kGold);
            Click(c, &LevelSettleMentView::OnBtnWatchVideoClicked);
            c.Child("rewardBtnTxt", [](TemplateBuilder& t) {
              t.Stretch();
              Text(t, "Reward X 2", 50, kInk);
              t.With<MultiText>([](MultiText& m) { m.MultiKey = "str_Reward"; });
            });
          });
        });
        g.Child("btnNoThanks", [](TemplateBuilder& c) {
          Place(c, {0.5f, 1}, {0, -380}, {500, 110});
          Image(c, "RoundedRect", economy_ui::kGrey);
          Click(c, &LevelSettleMentView::OnNoThanksClicked);
          c.Child("Label", [](TemplateBuilder& t) {
            t.Stretch();
            Text(t, "No, thanks", 46, Color::White());
            t.With<MultiText>([](MultiText& m) { m.MultiKey = "str_NoThanks"; });
          });
        });
        // Takes the same place as btnNoThanks, so just one of the two can be shown at a time; this
        // one starts hidden.
        g.Child("btnOk", [](TemplateBuilder& c) {
          Place(c, {0.5f, 1}, {0, -380}, {500, 110});
          Image(c, "RoundedRect", kGreen);
          c.With<engine::Button>();
          c.Active(false);
        });
        // Comes after the lights and the panel component, because it looks them up while it sets
        // up the clips and events.
        AddRewardPanelAnimation(g);
        g.Active(false);
      });
      panel.Child("closeBtn", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0}, {-220, 120}, {160, 160});
        IconButton(c, "Cross", economy_ui::kGrey, 160);
        Click(c, &LevelSettleMentView::OnBtnCloseClicked);
      });
      panel.Child("nextBtn", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0}, {120, 120}, {400, 160});
        Image(c, "RoundedRect", kGreen);
        Click(c, &LevelSettleMentView::OnBtnNextClicked);
        c.Child("Label", [](TemplateBuilder& t) {
          t.Stretch();
          Text(t, "Next", 60, Color::White());
          t.With<MultiText>([](MultiText& m) { m.MultiKey = "str_Next"; });
        });
      });
      panel.Child("glodSecondPoint", [](TemplateBuilder& c) { Place(c, {0.5f, 0.5f}, {0, 0}, {10, 10}); });
    });
    content.Child("contObj", [](TemplateBuilder& c) { c.Stretch(); });
  });
  // A child of the root and not of the panel, so the fold does not carry it off the screen with
  // the rest.
  b.Child("buttonAdd", [](TemplateBuilder& c) {
    Place(c, {0.5f, 0}, {0, 200}, {160, 160});
    IconButton(c, "Star", kAccent, 160);
    Click(c, &LevelSettleMentView::OnBtnAddClicked);
    c.Active(false);
  });
  b.Do([](engine::Object& root) {
    auto* v = root.GetComponent<LevelSettleMentView>();
    v->contObj = root.FindChild("Content/contObj");
    v->buttonAdd = root.FindChild("buttonAdd");
    v->sliderExp = Find<engine::Slider>(root, "Content/Panel/sliderExp");
    v->txtPlayerLevel = Find<engine::UIText>(root, "Content/Panel/levelBg/txtPlayerLevel");
    v->levelBg = root.FindChild("Content/Panel/levelBg");
    v->contAd = root.FindChild("Content/Panel/contAd");
    v->goldInfoUI = Find<GoldInfoUI>(root, "Content/Panel/GoldInfo");
    v->textGold = v->goldInfoUI ? v->goldInfoUI->HandOverText() : nullptr;
    v->glodEndPoint = root.FindChild("Content/Panel/GoldInfo/goldImage");
    v->glodSecondPoint = root.FindChild("Content/Panel/glodSecondPoint");
    v->goldPanel = root.FindChild("Content/Panel/goldPanel");
    v->goldText = Find<engine::UIText>(root, "Content/Panel/goldPanel/goldText");
    v->goldJumpTransfrom = root.FindChild("Content/Panel/goldPanel/goldJump");
    v->rewardPanelAnimator = Find<engine::StateAnimator>(root, "Content/Panel/goldPanel");
    v->btnWatchVideo = root.FindChild("Content/Panel/goldPanel/btnWatchVideo");
    v->btnNoThanks = root.FindChild("Content/Panel/goldPanel/btnNoThanks");
    v->btnOk = root.FindChild("Content/Panel/goldPanel/btnOk");
    v->rewardBtnTxt = Find<MultiText>(root, "Content/Panel/goldPanel/btnWatchVideo/btnVideo/rewardBtnTxt");
    v->closeBtn = Find<engine::Button>(root, "Content/Panel/closeBtn");
    v->nextBtn = Find<engine::Button>(root, "Content/Panel/nextBtn");
    // The wheel drives the panel through its three calls.
    engine::Handle<LevelSettleMentView> self = v->HandleAs<LevelSettleMentView>();
    if (auto* control = root.GetComponentInChildren<LuckyWheelControl>(true)) {
      // Answers false once the view is gone, so the wheel can ask without knowing whether it still
      // exists.
      control->isLevelUp = [self] { return self && self->IsLevelUp(); };
    }
    if (auto* wheel = root.GetComponentInChildren<LuckyWheelView>(true)) {
      // The coin and next calls are passed on to the view and dropped if it no longer exists.
      wheel->flyCoin = [self](int coins) {
        if (self) self->FlyCoin(coins);
      };
      wheel->onBtnNext = [self] {
        if (self) self->OnBtnNextClicked();
      };
    }
  });
  ViewTemplates::AddViewAnimation(b);
  AddFoldAnimation(b);
}

}  // namespace

// Has to run before one of these views is first loaded, since the path is what links a view type
// to its builder.
void GameViewTemplates::Register() {
  engine::Templates::Register(UIType::GameView.Path(), BuildGameView);
  engine::Templates::Register(UIType::PauseView.Path(), BuildPauseView);
  engine::Templates::Register(UIType::FreeHintView.Path(), BuildFreeHintView);
  engine::Templates::Register(UIType::LevelSettleMentView.Path(), BuildSettlement);
}
