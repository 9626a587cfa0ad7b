/*
 * Builds the object trees of the coin widget and of the two fly-coin overlays, and registers each
 * builder under its path. Small helpers set anchors, sprites and labels; the builders nest them,
 * and a closing Do step looks up the finished children by name and stores handles to them in the
 * widget or the controller. The names given to Child are therefore a contract with these lookups
 * and with the button path in FlyPanelController. Wiring follows the children it searches for, and
 * the UI layer step comes last so that it reaches the whole tree.
 */
#include "frontend/economy/economy_templates.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/views/ui_manager.h"
#include "frontend/economy/fly_panel_controller.h"
#include "engine/core/layers.h"
#include "frontend/economy/gold_info_ui.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace economy_ui {

using engine::TemplateBuilder;

// Both anchors are the same point, so `size` is a plain width and height that does not follow the
// parent. Rects that stretch, such as txtGold, set their anchors themselves.
void Place(TemplateBuilder& b, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
  b.Anchors(anchor, anchor).AnchoredPosition(position).Size(size);
}

void Image(TemplateBuilder& b, std::string_view sprite, engine::Color color) {
  b.With<engine::UIImage>([&](engine::UIImage& image) {
    image.sprite = std::string(sprite);
    image.color = color;
    // These two shapes are used at many sizes; slicing keeps their corners from being stretched
    // with the rest. Other sprites keep the image's default type.
    if (sprite == "RoundedRect" || sprite == "RoundedFrame") image.type = engine::ImageType::Sliced;
  });
}

void Label(TemplateBuilder& b, std::string_view text, float size, engine::Color color, bool centered) {
  // The text sits in a child of its own, which is why lookups go through "txtGold/Text" and not
  // "txtGold".
  b.Child("Text", [&](TemplateBuilder& t) {
    t.Stretch().With<engine::UIText>([&](engine::UIText& label) {
      label.text = std::string(text);
      label.fontSize = size;
      label.color = color;
      label.alignment = centered ? engine::Alignment::MiddleCenter : engine::Alignment::MiddleLeft;
      // The text covers its whole parent and would otherwise take the taps meant for it.
      label.raycastTarget = false;
      label.ShrinkToFit();
    });
  });
}

void OneSpritePanel(TemplateBuilder& b, const OneSpriteLook& look) {
  // The look is copied into the lambdas, but its sprite is a string_view: the characters must live
  // until Image has made its own string of them.
  b.Child("panelOneSprite", [look](TemplateBuilder& p) {
    p.Stretch();
    p.Child("oneSpriteImage", [look](TemplateBuilder& c) {
      Place(c, {0.5f, 0.5f}, {0, 80}, {look.imageSide, look.imageSide});
      Image(c, look.sprite, engine::Color::White());
    });
    p.Child("oneSpriteDes", [look](TemplateBuilder& c) {
      Place(c, {0.5f, 0.5f}, {0, look.captionY}, {800, 90});
      c.With<engine::UIText>([](engine::UIText& t) {
        t.fontSize = 60;
        t.color = engine::Color::White();
        t.alignment = engine::Alignment::MiddleCenter;
        t.text = "";
        t.ShrinkToFit();
      });
    });
    // Measured from the top edge, unlike the caption, which is measured from the middle: the
    // default endY of -260 lies 260 units below the panel's top.
    p.Child("oneSpriteEndPos", [look](TemplateBuilder& c) { Place(c, {0.5f, 1}, {0, look.endY}, {10, 10}); });
    p.Active(false);
  });
}

void UILayer(TemplateBuilder& b) {
  b.Do([](engine::Object& o) { UIManager::SetLayerRecursively(&o, engine::Layers::UI); });
}

}  // namespace economy_ui

namespace {

using economy_ui::Image;
using economy_ui::Place;
using engine::TemplateBuilder;
using engine::Vector2;

constexpr float kCoinSize = 90;

// One burst: `count` coin sprites in rings around the burst's centre, all hidden until used.
void Burst(TemplateBuilder& b, int count) {
  b.Stretch();
  int placed = 0;
  for (int ring = 0; placed < count; ++ring) {
    // Ring r holds up to 6 + 6r coins and the last ring takes the remainder: 16 coins become 6 at
    // radius 70 and 10 at radius 150; 10 coins become 6 and 4. A count of zero builds no coin.
    const int inRing = ring == 0 ? std::min(count, 6) : std::min(count - placed, 6 + ring * 6);
    const float radius = 70.0f + 80.0f * static_cast<float>(ring);
    for (int k = 0; k < inRing; ++k, ++placed) {
      // A ring's coins share the full turn evenly, so a ring that is not full stays balanced: 4
      // coins stand 90 degrees apart. Each ring is turned 0.4 radians further than the one inside
      // it.
      const float angle = 6.2831853f * static_cast<float>(k) / static_cast<float>(inRing) + 0.4f * ring;
      b.Child("coin" + std::to_string(placed), [&](TemplateBuilder& c) {
        // These places are more than layout: showAnim reads them as the landing points of the
        // jumps.
        Place(c, {0.5f, 0.5f}, {radius * std::cos(angle), radius * std::sin(angle)}, {kCoinSize, kCoinSize});
        Image(c, "Coin", engine::Color::White());
        // A flying coin must not take a tap meant for the view under it, above all in the in-panel
        // burst, which has no canvas of its own.
        c.Do([](engine::Object& o) {
          if (auto* image = o.GetComponent<engine::UIImage>()) image->raycastTarget = false;
        });
        c.Active(false);
      });
    }
  }
}

// The burst content shared by both overlays: the three bursts and the single sprite.
void BurstContent(TemplateBuilder& content, const std::array<int, 3>& coins) {
  content.Stretch();
  content.Child("panelLevel1", [&](TemplateBuilder& p) { Burst(p, coins[0]); });
  content.Child("panelLevel2", [&](TemplateBuilder& p) { Burst(p, coins[1]); });
  content.Child("panelLevel3", [&](TemplateBuilder& p) { Burst(p, coins[2]); });
  // showOneSpriteJumpAndFadeOut sets the sprite and its native size and shows the object when its
  // sequence starts, so the picture and the 160 x 160 given here do not last.
  content.Child("oneSprite", [](TemplateBuilder& c) {
    Place(c, {0.5f, 0.5f}, {0, 0}, {160, 160});
    Image(c, "", engine::Color::White());
    c.Active(false);
  });
}

// Finds the named parts of a built overlay for its controller.
void WireController(engine::Object& root, const std::string& contentPath) {
  auto* controller = root.GetComponent<FlyPanelController>();
  if (controller == nullptr) return;
  // The overlays keep their bursts at different depths, hence the path prefix. A part that is not
  // found leaves its handle empty, and the controller checks for that before use.
  auto find = [&](const std::string& name) { return root.FindChild(contentPath + "/" + name); };
  if (engine::Object* o = find("panelLevel1")) controller->panelLevel1 = o->handle();
  if (engine::Object* o = find("panelLevel2")) controller->panelLevel2 = o->handle();
  if (engine::Object* o = find("panelLevel3")) controller->panelLevel3 = o->handle();
  if (engine::Object* o = find("oneSprite")) controller->oneSprite = o->GetComponent<engine::UIImage>();
  // The in-panel burst has no counter, so there these three handles stay empty.
  if (engine::Object* o = root.FindChild("goldTabPanel")) {
    controller->goldTabPanel = o->handle();
    if (engine::Object* end = o->FindChild("goldEndPos")) controller->goldEndPos = end->handle();
    if (engine::Object* text = o->FindChild("txtGold/Text")) controller->goldText = text->GetComponent<engine::UIText>();
  }
}

void BuildGoldInfo(TemplateBuilder& b) {
  b.Layer("UI").Size({300, 100}).With<GoldInfoUI>();
  Image(b, "RoundedRect", engine::Color::FromBytes(0, 0, 0, 70));
  b.Child("goldImage", [](TemplateBuilder& c) {
    Place(c, {0, 0.5f}, {50, 0}, {96, 96});
    Image(c, "Coin", engine::Color::White());
  });
  b.Child("txtGold", [](TemplateBuilder& c) {
    // With stretched anchors the size is a difference from the parent: 300 - 130 leaves 170 units,
    // from x = 110 to 280. The icon ends at 98, so the number never runs under it.
    c.Anchors({0, 0}, {1, 1}).Pivot({0, 0.5f}).AnchoredPosition({110, 0}).Size({-130, 0});
    economy_ui::Label(c, "0", 54, engine::Color::White(), false);
  });
  b.Do([](engine::Object& o) {
    auto* widget = o.GetComponent<GoldInfoUI>();
    if (widget == nullptr) return;
    if (engine::Object* icon = o.FindChild("goldImage")) widget->goldImage = icon->GetComponent<engine::UIImage>();
    if (engine::Object* text = o.FindChild("txtGold/Text")) widget->txtGold = text->GetComponent<engine::UIText>();
  });
  economy_ui::UILayer(b);
}

}  // namespace

engine::Template EconomyTemplates::GoldInfo() { return engine::Templates::Load(kGoldInfoPath); }

void EconomyTemplates::Register(std::array<int, 3> burstCoins) {
  RegisterSprites();
  RegisterMissionTemplates();
  RegisterHonorTemplates();
  RegisterRewardTemplates();
  engine::Templates::Register(std::string(kGoldInfoPath), BuildGoldInfo);

  // The burst sizes are captured by copy because the builder outlives this call and its parameter.
  engine::Templates::Register(std::string(FlyPanelController::kFlyLevelsPanelPath), [burstCoins](TemplateBuilder& b) {
    b.Layer("UI").Stretch().With<FlyPanelController>();
    b.Child("content", [&](TemplateBuilder& content) { BurstContent(content, burstCoins); });
    b.Do([](engine::Object& o) { WireController(o, "content"); });
    economy_ui::UILayer(b);
  });

  engine::Templates::Register(std::string(FlyPanelController::kFlyPanelPath), [burstCoins](TemplateBuilder& b) {
    // Drawn over every view and never hit: the player may go on tapping while coins fly.
    b.Layer("UI").Stretch().With<engine::Canvas>([](engine::Canvas& canvas) {
      canvas.sortingLayerName = "ForwardUI";
      canvas.sortingOrder = 30000;
    });
    b.With<engine::CanvasScaler>([](engine::CanvasScaler& scaler) {
      scaler.referenceResolution = {1080, 1920};
      scaler.screenMatchMode = engine::ScreenMatchMode::Expand;
    });
    b.With<FlyPanelController>();
    b.Child("goldTabPanel", [](TemplateBuilder& tab) {
      // Over the top bars' own coin widget (top right), so that one counter counts up there.
      Place(tab, {1, 1}, {-340, -160}, {300, 100});
      Image(tab, "RoundedRect", engine::Color::FromBytes(0, 0, 0, 110));
      // Both the counter's visible icon and the landing point that showFlyAnimWithGold reads.
      tab.Child("goldEndPos", [](TemplateBuilder& c) {
        Place(c, {0, 0.5f}, {50, 0}, {96, 96});
        Image(c, "Coin", engine::Color::White());
      });
      tab.Child("txtGold", [](TemplateBuilder& c) {
        c.Anchors({0, 0}, {1, 1}).Pivot({0, 0.5f}).AnchoredPosition({110, 0}).Size({-130, 0});
        economy_ui::Label(c, "0", 54, engine::Color::White(), false);
      });
      // Stays hidden until showFlyAnimWithGold turns it on.
      tab.Active(false);
    });
    b.Child("FlyLevelsPanel", [&](TemplateBuilder& panel) {
      panel.Stretch();
      panel.Child("content", [&](TemplateBuilder& content) {
        BurstContent(content, burstCoins);
        // On the coin icon of the overlay's counter (and of the top bars' coin widget under
        // it), where the coins land: not over the settings gear beside the widget.
        content.Child("btnGold", [](TemplateBuilder& c) {
          // The tab is 300 wide and centred at -340, so its left edge is at -490 and goldEndPos,
          // 50 further in, is centred at -440, the same point as here. Move one and the other must
          // follow.
          Place(c, {1, 1}, {-440, -160}, {96, 96});
          Image(c, "Coin", engine::Color::White());
        });
      });
    });
    b.Do([](engine::Object& o) { WireController(o, "FlyLevelsPanel/content"); });
    economy_ui::UILayer(b);
  });
}
