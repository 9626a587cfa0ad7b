// A game's icon as the rows of the honours and missions show it: the icon, drawn in white, on
// a tile in the colour of the game's home card, so it shows on the rows' white.
#pragma once

#include "app/core/game_type.h"
#include "engine/ui/image.h"

// Without a picture for the game, the tile stays in the template's colour and the icon shows
// nothing.
void ShowGameIcon(GameType game, engine::UIImage* icon, engine::UIImage* tile);
