/*
 * Builds the dialogs, the video buttons and the share picture in code, and registers them with two
 * painted sprites. Small helpers place, paint and label objects; Dialog wraps them into a veil, a
 * panel and an animation for one view type. Clicks go through OnClick, which finds the view above
 * the button and calls one of its methods. Parts that a view or button must reach later are stored
 * in its fields by Do steps, which find them by child name. Register has to run before any of
 * these paths is loaded.
 */
#include "frontend/services/services_templates.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "app/views/context_manager.h"
#include "app/views/view_templates.h"
#include "engine/core/object.h"
#include "engine/render/color.h"
#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "app/locale/multi_text.h"
#include "services/playtime/facebook_follow_logic.h"
#include "services/share/share_manager.h"
#include "frontend/services/prompt_views.h"
#include "frontend/services/video_ad_button.h"
#include "frontend/services/video_views.h"

namespace {

using engine::Color;
using engine::TemplateBuilder;
using engine::Vector2;

const Color kInk = Color::FromBytes(71, 75, 79);
const Color kPaper = Color::FromBytes(246, 246, 246);
const Color kAccent = Color::FromBytes(89, 175, 172);
const Color kGold = Color::FromBytes(255, 190, 40);
const Color kGrey = Color::FromBytes(190, 194, 200);
const Color kRed = Color::FromBytes(235, 87, 87);
// An alpha of 150 out of 255 covers the screen to about 59 percent.
const Color kVeil = Color::FromBytes(0, 0, 0, 150);
const Color kFollowBlue = Color::FromBytes(66, 103, 178);

void Place(TemplateBuilder& b, Vector2 anchor, Vector2 position, Vector2 size) {
  // Both anchors are the same point, so size is the real size. Objects that follow their parent's
  // size set Anchors or Stretch themselves.
  b.Anchors(anchor, anchor).AnchoredPosition(position).Size(size);
}

void Image(TemplateBuilder& b, std::string_view sprite, Color color) {
  b.With<engine::UIImage>([&](engine::UIImage& image) {
    image.sprite = std::string(sprite);
    image.color = color;
    // The rounded sprites are drawn in slices, so their corners keep their shape on wide buttons
    // and tall panels. A new sprite with such corners has to be added here.
    if (sprite == "RoundedRect" || sprite == "RoundedFrame") image.type = engine::ImageType::Sliced;
  });
}

// A text that fills its object, shown in the player's language from `key` (empty: as given).
void Label(TemplateBuilder& b, std::string_view key, std::string_view text, float size, Color color,
           engine::Alignment alignment = engine::Alignment::MiddleCenter) {
  // The text lets taps through to the button below it, and shrinks when a translation is longer
  // than its box.
  b.With<engine::UIText>([&](engine::UIText& label) {
    label.text = std::string(text);
    label.fontSize = size;
    label.color = color;
    label.alignment = alignment;
    label.raycastTarget = false;
    label.ShrinkToFit();
  });
  // With an empty key no MultiText is added, so nothing replaces a text that code sets later, such
  // as the coin text or the share picture's titles.
  if (!key.empty()) {
    b.With<MultiText>([&](MultiText& multi) { multi.MultiKey = std::string(key); });
  }
}

// A button whose click calls `onClick` with the view of type V above it.
template <class V>
void OnClick(TemplateBuilder& b, std::function<void(V&)> onClick) {
  b.With<engine::Button>();
  // The view is looked up in a Do step, when the button already hangs below it. Without a V above,
  // the button stays but its click does nothing. The listener belongs to the view and also holds a
  // handle to it, so a click after the view is gone calls nothing.
  b.Do([onClick = std::move(onClick)](engine::Object& o) {
    auto* button = o.GetComponent<engine::Button>();
    V* view = o.GetComponentInParent<V>();
    if (button == nullptr || view == nullptr) return;
    button->onClick.Add(*view, [h = view->template HandleAs<V>(), onClick] {
      if (V* v = h.Get()) onClick(*v);
    });
  });
}

// The text colour defaults to white, which suits the strong button colours. A pale button has to
// pass a dark ink.
template <class V>
void TextButton(TemplateBuilder& panel, const std::string& name, Vector2 position, Vector2 size, Color color,
                std::string_view key, std::function<void(V&)> onClick, Color ink = Color::White()) {
  panel.Child(name, [&](TemplateBuilder& c) {
    Place(c, {0.5f, 0.5f}, position, size);
    Image(c, "RoundedRect", color);
    OnClick<V>(c, onClick);
    c.Child("Text", [&](TemplateBuilder& t) {
      t.Stretch();
      Label(t, key, "", 54, ink);
    });
  });
}

template <class V>
void CloseCross(TemplateBuilder& panel, Vector2 panelSize, std::function<void(V&)> onClick) {
  panel.Child("btnClose", [&](TemplateBuilder& c) {
    // The cross sits 70 in from the panel's top right corner. On a panel of 860 by 880 that is
    // (430 - 70, 440 - 70) = (360, 370), and at 90 wide it ends at 405, which leaves 25 to the
    // edge.
    Place(c, {0.5f, 0.5f}, {panelSize.x / 2 - 70, panelSize.y / 2 - 70}, {90, 90});
    Image(c, "Cross", kGrey);
    OnClick<V>(c, onClick);
  });
}

// A dialog of view V: a veil over the screen and a panel of `size` in the middle.
// Prompts show themselves on enter and start hidden; the other dialogs start shown.
template <class V>
void Dialog(TemplateBuilder& b, Vector2 size, const std::function<void(TemplateBuilder&)>& fill) {
  // Decided from the view's type at compile time: a view derived from PromptView switches itself
  // on in OnEnter and so starts hidden. The follow view derives from AnimateView and does no such
  // thing, so it must start shown.
  b.Layer("UI").Stretch().template With<V>().Active(!std::is_base_of_v<PromptView, V>);
  // Comes before the content, so the panel lies over the veil.
  b.Child("Backdrop", [](TemplateBuilder& c) {
    c.Stretch();
    Image(c, "White", kVeil);
  });
  b.Child("Content", [&](TemplateBuilder& content) {
    content.Stretch();
    content.Child("Panel", [&](TemplateBuilder& panel) {
      Place(panel, {0.5f, 0.5f}, {0, 0}, size);
      Image(panel, "RoundedRect", Color::White());
      fill(panel);
    });
  });
  ViewTemplates::AddViewAnimation(b);
}

void Title(TemplateBuilder& panel, Vector2 size, std::string_view key, std::string_view text) {
  panel.Child("Title", [&](TemplateBuilder& c) {
    // The title ends 130 inside each panel edge, while the cross begins 70 + 45 = 115 inside. That
    // keeps them 15 apart at any panel width, which matters because they overlap in height.
    Place(c, {0.5f, 1}, {0, -110}, {size.x - 260, 110});
    Label(c, key, text, 60, kInk);
  });
}

void Body(TemplateBuilder& panel, Vector2 position, Vector2 size, std::string_view key, std::string_view text) {
  panel.Child("Body", [&](TemplateBuilder& c) {
    Place(c, {0.5f, 0.5f}, position, size);
    Label(c, key, text, 46, kInk);
  });
}

void Icon(TemplateBuilder& panel, Vector2 position, float side, std::string_view sprite, Color color) {
  panel.Child("Icon", [&](TemplateBuilder& c) {
    Place(c, {0.5f, 0.5f}, position, {side, side});
    Image(c, sprite, color);
  });
}

// ---- the video dialogs ----

void BuildVideoPromo(TemplateBuilder& b) {
  const Vector2 size{860, 880};
  Dialog<VideoADPromoView>(b, size, [&](TemplateBuilder& panel) {
    Title(panel, size, "str_Watchvideofo", "Watch videos for free coins");
    Icon(panel, {0, 120}, 260, "Coin", Color::White());
    panel.Child("textCoin", [](TemplateBuilder& c) {
      Place(c, {0.5f, 0.5f}, {0, -110}, {760, 120});
      // Starts empty and without a key, because the view writes this text through the textCoin
      // field set in the next step.
      Label(c, "", "", 50, kInk);
      c.Do([](engine::Object& o) {
        if (auto* view = o.GetComponentInParent<VideoADPromoView>()) view->textCoin = o.GetComponent<engine::UIText>();
      });
    });
    panel.Child("btnWatch", [](TemplateBuilder& c) {
      Place(c, {0.5f, 0.5f}, {0, -300}, {520, 140});
      Image(c, "RoundedRect", kAccent);
      OnClick<VideoADPromoView>(c, [](VideoADPromoView& v) { v.WatchVideoAd(); });
      c.Child("Play", [](TemplateBuilder& p) {
        Place(p, {0, 0.5f}, {90, 0}, {80, 80});
        Image(p, "Play", Color::White());
      });
      c.Child("Text", [](TemplateBuilder& t) {
        // On the 520 wide button the text gets 520 - 170 = 350, from 150 to 500. The play sign
        // covers 50 to 130.
        t.Anchors({0, 0}, {1, 1}).Pivot({0, 0.5f}).AnchoredPosition({150, 0}).Size({-170, 0});
        Label(t, "str_Free", "Free", 56, Color::White());
      });
    });
    CloseCross<VideoADPromoView>(panel, size, [](VideoADPromoView& v) { v.Close(); });
  });
}

void BuildVideoLoading(TemplateBuilder& b) {
  const Vector2 size{700, 620};
  Dialog<VideoLoadingView>(b, size, [&](TemplateBuilder& panel) {
    panel.Child("loadingImage", [](TemplateBuilder& c) {
      Place(c, {0.5f, 0.5f}, {0, 70}, {220, 220});
      Image(c, "Refresh", kAccent);
      // Gives the picture to the view, which has no other link to it.
      c.Do([](engine::Object& o) {
        if (auto* view = o.GetComponentInParent<VideoLoadingView>()) view->loadingImage = o.GetComponent<engine::UIImage>();
      });
    });
    Body(panel, {0, -150}, {600, 100}, "str_Loading", "Loading...");
    CloseCross<VideoLoadingView>(panel, size, [](VideoLoadingView& v) { v.OnClose(); });
  });
}

// ---- the prompts ----

void BuildHavingFun(TemplateBuilder& b) {
  const Vector2 size{880, 900};
  Dialog<HavingFunView>(b, size, [&](TemplateBuilder& panel) {
    Title(panel, size, "str_HavingFun", "Having fun?");
    Icon(panel, {0, 150}, 240, "Heart", kRed);
    Body(panel, {0, -40}, {760, 120}, "str_HavingFunText", "Are you enjoying the puzzles?");
    TextButton<HavingFunView>(panel, "btnRateus", {0, -200}, {560, 130}, kAccent, "str_YesLoveIt",
                              [](HavingFunView& v) { v.OnBtnRateusClicked(); });
    // The near-white button takes dark ink, since the default white text would hardly show on it.
    TextButton<HavingFunView>(panel, "btnNotReally", {0, -350}, {560, 110}, kPaper, "str_NotReally",
                              [](HavingFunView& v) { v.OnBtnNotReallyClicked(); }, kInk);
    CloseCross<HavingFunView>(panel, size, [](HavingFunView& v) { v.OnBtnCloseClicked(); });
  });
}

void BuildRateus(TemplateBuilder& b) {
  const Vector2 size{880, 860};
  Dialog<RateusView>(b, size, [&](TemplateBuilder& panel) {
    Title(panel, size, "str_RateUs", "Rate us");
    // The stars stand 150 apart from -300 to 300. At 130 wide they leave gaps of 20 and reach 365
    // to either side, inside the panel's 440.
    for (int i = 0; i < 5; ++i) {
      panel.Child("Star" + std::to_string(i), [&](TemplateBuilder& c) {
        Place(c, {0.5f, 0.5f}, {-300.0f + 150.0f * static_cast<float>(i), 150}, {130, 130});
        Image(c, "Star", kGold);
      });
    }
    Body(panel, {0, -20}, {760, 150}, "str_RateusText", "If you enjoy the game, please give it five stars!");
    TextButton<RateusView>(panel, "btnRateus", {0, -250}, {560, 130}, kAccent, "str_RateUs",
                           [](RateusView& v) { v.OnBtnRateusClicked(); });
    CloseCross<RateusView>(panel, size, [](RateusView& v) { v.OnBtnCloseClicked(); });
  });
}

void BuildFollow(TemplateBuilder& b) {
  const Vector2 size{880, 860};
  Dialog<FaceboolFollowView>(b, size, [&](TemplateBuilder& panel) {
    Title(panel, size, "str_FollowUs", "Follow us");
    panel.Child("Badge", [](TemplateBuilder& c) {
      Place(c, {0.5f, 0.5f}, {0, 140}, {230, 230});
      Image(c, "Circle", kFollowBlue);
      c.Child("Thumb", [](TemplateBuilder& t) {
        Place(t, {0.5f, 0.5f}, {0, 0}, {130, 130});
        Image(t, "Heart", Color::White());
      });
    });
    Body(panel, {0, -60}, {760, 150}, "str_FollowText", "Follow our page for news, tips and new puzzles!");
    // Liking does not close this dialog, so the cross is the way out of it.
    TextButton<FaceboolFollowView>(panel, "btnLike", {0, -260}, {560, 130}, kFollowBlue, "str_Like",
                                   [](FaceboolFollowView& v) { v.onLikeClicked(); });
    CloseCross<FaceboolFollowView>(panel, size, [](FaceboolFollowView& v) { v.onCloseClicked(); });
  });
}

void BuildSuggestion(TemplateBuilder& b) {
  const Vector2 size{900, 1260};
  Dialog<UserSuggestionView>(b, size, [&](TemplateBuilder& panel) {
    Title(panel, size, "str_Suggestions", "Suggestions");
    // The keys, the texts and the slots below are matched by index, so a new row needs an entry in
    // all three and a higher loop limit.
    const char* keys[] = {"str_SugMoreLevels", "str_SugMoreGames", "str_SugEasier", "str_SugHarder"};
    const char* texts[] = {"More levels", "More games", "Easier levels", "Harder levels"};
    for (int i = 0; i < 4; ++i) {
      panel.Child("sug" + std::to_string(i + 1), [&](TemplateBuilder& row) {
        // The rows lie at 380, 260, 140 and 20. The last one ends at -30, and the text field
        // begins at -215 + 150 = -65.
        Place(row, {0.5f, 0.5f}, {0, 380.0f - 120.0f * static_cast<float>(i)}, {740, 100});
        row.Child("Box", [](TemplateBuilder& box) {
          Place(box, {0, 0.5f}, {45, 0}, {80, 80});
          Image(box, "RoundedFrame", kAccent);
          box.Child("Check", [](TemplateBuilder& check) {
            check.Stretch();
            Image(check, "Check", kAccent);
            check.Active(false);
          });
        });
        row.Child("Label", [&](TemplateBuilder& t) {
          // In the 740 wide row the label gets 740 - 130 = 610, from 120 to 730. The box covers 5
          // to 85.
          t.Anchors({0, 0}, {1, 1}).Pivot({0, 0.5f}).AnchoredPosition({120, 0}).Size({-130, 0});
          Label(t, keys[i], texts[i], 48, kInk, engine::Alignment::MiddleLeft);
        });
        // The whole row takes the tap, not only its box.
        row.With<engine::UIImage>([](engine::UIImage& hit) { hit.color = engine::Color::Clear(); });
        row.With<engine::Toggle>();
        row.Do([i](engine::Object& o) {
          auto* toggle = o.GetComponent<engine::Toggle>();
          // The tick's object starts inactive, so the listener switches the object itself on and
          // off with the value.
          if (engine::Object* check = o.FindChild("Box/Check")) {
            toggle->graphic = check->GetComponent<engine::UIImage>();
            toggle->onValueChanged.Add(*check, [h = check->handle()](bool on) {
              if (engine::Object* c = h.Get()) c->SetActive(on);
            });
          }
          if (auto* view = o.GetComponentInParent<UserSuggestionView>()) {
            // Row i fills the field with the same number as its name: i = 2 is "sug3" and goes to
            // view->sug3.
            engine::Handle<engine::Toggle>* slots[] = {&view->sug1, &view->sug2, &view->sug3, &view->sug4};
            *slots[i] = toggle;
          }
        });
      });
    }
    panel.Child("suggestionText", [](TemplateBuilder& c) {
      Place(c, {0.5f, 0.5f}, {0, -215}, {740, 300});
      Image(c, "RoundedRect", kPaper);
      // Hint and typed text have the same box, 740 - 60 = 680 by 300 - 40 = 260, so the first
      // letter appears where the hint began.
      c.Child("Placeholder", [](TemplateBuilder& t) {
        t.Anchors({0, 0}, {1, 1}).Size({-60, -40});
        Label(t, "str_SugHint", "Tell us what you think...", 44, kGrey, engine::Alignment::UpperLeft);
      });
      c.Child("Text", [](TemplateBuilder& t) {
        t.Anchors({0, 0}, {1, 1}).Size({-60, -40});
        Label(t, "", "", 44, kInk, engine::Alignment::UpperLeft);
      });
      c.With<engine::InputField>([](engine::InputField& field) { field.characterLimit = 500; });
      // The field works on the two texts it is given here and does not search for them. The view
      // receives the field itself, so it can read what was typed.
      c.Do([](engine::Object& o) {
        auto* field = o.GetComponent<engine::InputField>();
        if (engine::Object* text = o.FindChild("Text")) field->textComponent = text->GetComponent<engine::UIText>();
        if (engine::Object* hint = o.FindChild("Placeholder")) field->placeholder = hint->GetComponent<engine::UIText>();
        if (auto* view = o.GetComponentInParent<UserSuggestionView>()) view->suggestionText = field;
      });
    });
    TextButton<UserSuggestionView>(panel, "btnSubmit", {0, -480}, {560, 130}, kAccent, "str_Submit",
                                   [](UserSuggestionView& v) { v.onSubmitClicked(); });
    CloseCross<UserSuggestionView>(panel, size, [](UserSuggestionView& v) { v.onCloseClicked(); });
  });
}

// ---- the video buttons ----

void BuildVideoButton(TemplateBuilder& b, VideoFrom from) {
  // Matches the size of the slots that the demo screen keeps for these buttons.
  b.Size({420, 150});
  // Shop is the special case here. Any other source gets the accent colour and, further down, the
  // hint text.
  Image(b, "RoundedRect", from == VideoFrom::shop ? kGold : kAccent);
  b.With<engine::Button>();
  // The shine sweeps inside the button's face only; the count badge stands out of it.
  b.Child("shine", [](TemplateBuilder& area) {
    // The rounded picture gives the mask its shape and stays undrawn itself.
    area.Stretch().With<engine::Mask>([](engine::Mask& m) { m.showMaskGraphic = false; });
    Image(area, "RoundedRect", Color::White());
    // The shine covers the whole button, so neither it nor the light may take the tap. The step
    // follows Image, which adds the component it changes.
    area.Do([](engine::Object& o) { o.GetComponent<engine::UIImage>()->raycastTarget = false; });
    area.Child("light", [](TemplateBuilder& c) {
      // Starts well outside the button, whose left edge is at -210, so the mask hides it until it
      // moves. Tilted by 20 degrees, the 220 long strip still covers the full height of 150.
      Place(c, {0.5f, 0.5f}, {-500, 0}, {70, 220});
      Image(c, "White", Color{1, 1, 1, 0.35f});
      c.Do([](engine::Object& o) { o.GetComponent<engine::UIImage>()->raycastTarget = false; });
      c.Rotation({0, 0, -20}).With<UIAdsLight>();
    });
  });
  b.Child("video", [](TemplateBuilder& c) {
    Place(c, {0, 0.5f}, {80, 0}, {90, 90});
    Image(c, "Play", Color::White());
  });
  b.Child("txtFreeHint", [from](TemplateBuilder& c) {
    // The text gets 420 - 180 = 240, from 140 to 380, and starts after the play sign, which ends
    // at 125.
    c.Anchors({0, 0}, {1, 1}).Pivot({0, 0.5f}).AnchoredPosition({140, 0}).Size({-180, 0});
    if (from == VideoFrom::shop) {
      Label(c, "str_FreeCoins", "Free coins", 46, Color::White(), engine::Alignment::MiddleLeft);
    } else {
      Label(c, "str_FreeHint", "Free hint", 46, Color::White(), engine::Alignment::MiddleLeft);
    }
    // The outline is for the in-game button, and so is the txtFreeHint field set further down. On
    // the shop button that field stays unset.
    if (from == VideoFrom::gamepage) {
      c.Do([](engine::Object& o) {
        if (auto* text = o.GetComponent<engine::UIText>()) text->outlineWidth = 3;
      });
    }
  });
  b.Child("imgVideoCount", [](TemplateBuilder& c) {
    // The badge's middle lies 20 inside the corner and its half width is 35, so it sticks out by
    // 15. Inside the masked area it would be cut off.
    Place(c, {1, 1}, {-20, -20}, {70, 70});
    Image(c, "Circle", kRed);
    c.Child("txtVideoCount", [](TemplateBuilder& t) {
      t.Stretch();
      Label(t, "", "0", 38, Color::White());
    });
  });
  // The source is stored in the component first, then the next step links the button and the parts
  // that show the count.
  b.With<VideoADButton>([from](VideoADButton& button) { button.videoFrom = from; });
  b.Do([from](engine::Object& o) {
    auto* button = o.GetComponent<VideoADButton>();
    button->videoButton = o.GetComponent<engine::Button>();
    if (engine::Object* c = o.FindChild("imgVideoCount")) button->imgVideoCount = c->GetComponent<engine::UIImage>();
    if (engine::Object* c = o.FindChild("imgVideoCount/txtVideoCount")) button->txtVideoCount = c->GetComponent<engine::UIText>();
    if (from == VideoFrom::gamepage) {
      if (engine::Object* c = o.FindChild("txtFreeHint")) button->txtFreeHint = c->GetComponent<engine::UIText>();
    }
  });
}

// ---- the share picture ----

void BuildSharePicture(TemplateBuilder& b) {
  // Camera and canvas are siblings, so the canvas can start switched off while the camera object
  // stays on. Whoever takes the picture has to switch the canvas on.
  b.Child("Camera", [](TemplateBuilder& c) {
    c.With<ShareRenderCamera>([](ShareRenderCamera& camera) { camera.backgroundColor = kPaper; });
  });
  b.Child("Canvas", [](TemplateBuilder& c) {
    c.Layer("UI").Size({1080, 1920}).With<engine::Canvas>().With<engine::CanvasScaler>().Active(false);
    c.Child("Image", [](TemplateBuilder& image) {
      // The size comes from the shared constants. The card and the texts inside use fixed numbers
      // and do not follow when those constants change.
      Place(image, {0.5f, 0.5f}, {0, 0},
            {ServicesTemplates::kSharePictureWidth, ServicesTemplates::kSharePictureHeight});
      Image(image, "White", kAccent);
      image.Child("Card", [](TemplateBuilder& card) {
        Place(card, {0.5f, 0.5f}, {0, -40}, {840, 940});
        Image(card, "RoundedRect", Color::White());
        card.Child("Check", [](TemplateBuilder& check) {
          Place(check, {0.5f, 1}, {0, -210}, {260, 260});
          Image(check, "Check", kAccent);
        });
      });
      image.Child("txtTitle", [](TemplateBuilder& t) {
        Place(t, {0.5f, 1}, {0, -90}, {860, 120});
        Label(t, "", "Cogmere", 84, Color::White());
      });
      // This text and the next start empty, for the game's name and the line under it. Both lie on
      // the card, which reaches from 430 down to -510: the name covers -70 to -190 and the lower
      // text -220 to -440.
      image.Child("txtGameName", [](TemplateBuilder& t) {
        Place(t, {0.5f, 0.5f}, {0, -130}, {800, 120});
        Label(t, "", "", 80, kInk);
      });
      image.Child("txtDiff", [](TemplateBuilder& t) {
        Place(t, {0.5f, 0.5f}, {0, -330}, {800, 220});
        Label(t, "", "", 60, kAccent);
      });
    });
  });
}

// The built-in invitation picture: a board of coloured tiles with a link between two of them.
void PaintInvite(engine::PictureCanvas& canvas) {
  // All measures are fractions of this unit, so the picture keeps its proportions at any size.
  const float u = canvas.Unit();
  canvas.Fill(kAccent);
  canvas.FillRoundedRect({u * 0.08f, u * 0.08f, u * 0.84f, u * 0.84f}, u * 0.08f, Color::White());
  const Color tiles[] = {Color::FromBytes(90, 200, 255), Color::FromBytes(255, 160, 80), Color::FromBytes(120, 220, 130),
                         Color::FromBytes(240, 110, 150), kGold, Color::FromBytes(170, 130, 250)};
  // Nine tiles in rows of three: i % 3 is the column and i / 3 the row, so i = 5 lands at x = 0.17
  // + 0.46 = 0.63 and y = 0.17 + 0.23 = 0.40. Tiles of 0.2 at steps of 0.23 leave gaps of 0.03 and
  // end at 0.83, so the block has 0.09 to the board on each side.
  for (int i = 0; i < 9; ++i) {
    const float x = u * (0.17f + 0.23f * static_cast<float>(i % 3));
    const float y = u * (0.17f + 0.23f * static_cast<float>(i / 3));
    // There are six colours for nine tiles, so the last row repeats the first three.
    canvas.FillRoundedRect({x, y, u * 0.2f, u * 0.2f}, u * 0.04f, tiles[i % 6]);
  }
  // Runs from the middle of the first tile, 0.17 + 0.1 = 0.27, to the middle of the last, 0.63 +
  // 0.1 = 0.73. It is painted after the tiles so that it lies on top, and the circles round off
  // its ends.
  canvas.Stroke({u * 0.27f, u * 0.27f}, {u * 0.73f, u * 0.73f}, u * 0.05f, kInk);
  canvas.FillCircle({u * 0.27f, u * 0.27f}, u * 0.05f, kInk);
  canvas.FillCircle({u * 0.73f, u * 0.73f}, u * 0.05f, kInk);
}

// The shop's video mark: a film screen with a play sign.
void PaintShopVideo(engine::PictureCanvas& canvas) {
  const float u = canvas.Unit();
  // The screen is centred, from 0.06 to 0.94 across and 0.18 to 0.82 in height. Nothing is painted
  // outside it, unlike the invitation picture, which fills its whole canvas first.
  canvas.FillRoundedRect({u * 0.06f, u * 0.18f, u * 0.88f, u * 0.64f}, u * 0.12f, Color::White());
  // The corners average to (0.40 + 0.40 + 0.70) / 3 = 0.50 across, so the sign looks centred
  // although its box is not.
  canvas.FillPolygon({{u * 0.40f, u * 0.32f}, {u * 0.40f, u * 0.68f}, {u * 0.70f, u * 0.50f}}, kGold);
}

}  // namespace

engine::Template ServicesTemplates::VideoButton(VideoFrom from) {
  // Every source other than shop gets the in-game button, the same split that BuildVideoButton
  // makes for its colour.
  return engine::Templates::Load(from == VideoFrom::shop ? kShopVideoButtonPath : kGameVideoButtonPath);
}

void ServicesTemplates::Register() {
  // Dialogs are registered under the path of their view type, the same type that their contexts
  // carry.
  engine::Templates::Register(UIType::VideoADPromoView.Path(), BuildVideoPromo);
  engine::Templates::Register(UIType::VideoLoadingView.Path(), BuildVideoLoading);
  engine::Templates::Register(UIType::HavingFunView.Path(), BuildHavingFun);
  engine::Templates::Register(UIType::RateusView.Path(), BuildRateus);
  engine::Templates::Register(UIType::FaceboolFollowView.Path(), BuildFollow);
  engine::Templates::Register(UIType::UserSuggestionView.Path(), BuildSuggestion);
  // One builder serves both buttons. The wrappers fix the source, because a registered builder
  // receives nothing but the TemplateBuilder.
  engine::Templates::Register(std::string(kGameVideoButtonPath), [](TemplateBuilder& b) { BuildVideoButton(b, VideoFrom::gamepage); });
  engine::Templates::Register(std::string(kShopVideoButtonPath), [](TemplateBuilder& b) { BuildVideoButton(b, VideoFrom::shop); });
  engine::Templates::Register(ShareManager::shareLevelPrefabPath, BuildSharePicture);
  engine::SpriteRegistry::Instance().Register("share", engine::SpriteInfo{512, 512, {}, PaintInvite});
  engine::SpriteRegistry::Instance().Register(VideoADButton::kShopVideoSprite, engine::SpriteInfo{64, 64, {}, PaintShopVideo});
  // The follow logic opens its prompt through this hook and so needs no knowledge of the views.
  // Each call pushes a new context, in which likeClicked starts as false.
  FacebookFollowLogic::openView = [] { ContextManager::Instance().Push(std::make_shared<FaceboolFollowViewContext>()); };
}
