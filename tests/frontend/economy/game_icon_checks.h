// The games' icons on the rows of the honours and missions: white drawings, which must sit on
// a tile in the colour of the game's home card to be seen on the white rows.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "app/base/game_const.h"
#include "engine/render/sprites.h"
#include "engine/ui/image.h"

namespace economy_test {

// The pictures are drawn by the home's icon painters; a plain white stand-in under each name
// does here.
inline void StandInGameIcons() {
  for (const auto& [game, style] : GameConst::UIGameInfo()) {
    if (engine::SpriteRegistry::Instance().Has(style.IcoName)) continue;
    engine::SpriteRegistry::Instance().Register(
        style.IcoName, {64, 64, {}, [](engine::PictureCanvas& c) { c.Fill(engine::Color::White()); }});
  }
}

inline void ExpectIconOnItsTile(GameType game, const engine::UIImage* icon, const engine::UIImage* tile) {
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(tile, nullptr);
  const GameIconStyle style = GameConst::GetGameIconStyle(game);
  EXPECT_EQ(icon->sprite, style.IcoName);
  EXPECT_EQ(icon->color, engine::Color::White());
  EXPECT_EQ(tile->color, style.BgColor);
  const engine::Color t = tile->color;
  EXPECT_GT(std::abs(t.r - 1) + std::abs(t.g - 1) + std::abs(t.b - 1), 0.5f) << "a white icon on a pale tile";
}

}  // namespace economy_test
