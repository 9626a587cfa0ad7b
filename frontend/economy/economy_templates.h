// Template parts shared by the economy's views, and the templates of the coin widget and the
// fly-coin overlays.
//
//   EconomyTemplates::Register();                 // once, where the app registers templates
//   b.Child("GoldInfo", EconomyTemplates::GoldInfo());   // a coin widget in a top bar
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/templates.h"
#include "engine/render/color.h"

namespace economy_ui {

// The house colours of the economy's views.
inline const engine::Color kInk = engine::Color::FromBytes(71, 75, 79);
inline const engine::Color kPaper = engine::Color::FromBytes(246, 246, 246);
inline const engine::Color kGold = engine::Color::FromBytes(255, 190, 40);
inline const engine::Color kAccent = engine::Color::FromBytes(90, 200, 255);
inline const engine::Color kGreen = engine::Color::FromBytes(100, 205, 120);
inline const engine::Color kGrey = engine::Color::FromBytes(190, 194, 200);
inline const engine::Color kVeil = engine::Color::FromBytes(0, 0, 0, 150);

// Anchors at `anchor`, placed at `position` from it, `size` canvas units.
void Place(engine::TemplateBuilder& b, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
// An image of a sprite (empty: a flat rectangle), sliced for the rounded shapes.
void Image(engine::TemplateBuilder& b, std::string_view sprite, engine::Color color);
// A text that fills its object.
void Label(engine::TemplateBuilder& b, std::string_view text, float size, engine::Color color,
           bool centered = true);
// How a single-reward presentation's panel looks: its picture, the picture's side, and how far
// below the middle the caption and above the top the fly-to point lie.
struct OneSpriteLook {
  std::string_view sprite;
  float imageSide = 256;
  float captionY = -140;
  float endY = -260;
};
// The single-reward presentation's panel "panelOneSprite" (picture "oneSpriteImage", caption
// "oneSpriteDes", fly-to point "oneSpriteEndPos"), hidden.
void OneSpritePanel(engine::TemplateBuilder& b, const OneSpriteLook& look);
// Puts the whole tree built so far on the UI layer (a template's children start on "Default",
// which the UI camera does not draw). Call it last in a template that is instantiated alone.
void UILayer(engine::TemplateBuilder& b);
// A button on the object whose click calls `onClick` with the view of type V above it.
template <class V>
void OnClick(engine::TemplateBuilder& b, std::function<void(V&)> onClick);

}  // namespace economy_ui

class EconomyTemplates {
 public:
  static constexpr std::string_view kGoldInfoPath = "Prefabs/GoldInfo";
  // The mission button with its badge, for the home and game views' top bars.
  static constexpr std::string_view kMissionButtonPath = "Prefabs/MissionButton";
  // The honour badges of the home view and of the game view.
  static constexpr std::string_view kHonorButtonPath = "Prefabs/HonorButton";
  static constexpr std::string_view kGameHonorButtonPath = "Prefabs/HonorButtonGame";
  // The home view's gift button, and the settlement's lucky wheel with its entry button.
  static constexpr std::string_view kGiftButtonPath = "Prefabs/GiftButton";
  static constexpr std::string_view kLuckyWheelPath = "Prefabs/LuckyWheel";
  // Coin sprites of the small, middle and large bursts.
  static constexpr std::array<int, 3> kBurstCoins = {6, 10, 16};

  // Registers the coin widget and the two fly-coin overlays (again: replaces them). A test
  // may give bursts of other sizes.
  static void Register(std::array<int, 3> burstCoins = kBurstCoins);
  // The mission view, its items, the prop animation, the mission button and the player level
  // dialog (part of Register).
  static void RegisterMissionTemplates();
  // The economy's pictures: coin piles, reward icons, rank icons and flags (part of Register).
  static void RegisterSprites();
  // The honours view, its cells and rows, and the badge (part of Register).
  static void RegisterHonorTemplates();
  // The reward dialogs, the gift button and the lucky wheel (part of Register).
  static void RegisterRewardTemplates();

  // The coin widget: a pill with the coin icon and the balance, 300 x 100 canvas units.
  static engine::Template GoldInfo();
};

#include "frontend/economy/economy_templates_inl.h"
