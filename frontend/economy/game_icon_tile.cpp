/*
 * Looks the game up in the style table and paints its sprite and tile colour, touching neither
 * image when the entry or its sprite is missing; either pointer may be null.
 */
#include "frontend/economy/game_icon_tile.h"

#include "app/base/game_const.h"
#include "engine/render/sprites.h"

void ShowGameIcon(GameType game, engine::UIImage* icon, engine::UIImage* tile) {
  auto style = GameConst::UIGameInfo().find(game);
  if (style == GameConst::UIGameInfo().end() || !engine::SpriteRegistry::Instance().Has(style->second.IcoName)) return;
  if (icon != nullptr) {
    icon->SetSprite(style->second.IcoName);
    icon->color = engine::Color::White();
  }
  if (tile != nullptr) tile->color = style->second.BgColor;
}
