/*
 * Shows the player's level while its view is open: entering activates the object and writes the
 * text, and only the end of the exit animation hides it.
 */
#include "frontend/economy/player_level_view.h"

#include <string>

#include "data/player/game_data.h"

void PlayerLevelView::OnEnter(BaseContext* context) {
  SetActive(true);
  AnimateView::OnEnter(context);
  if (engine::UIText* text = playerLevel.Get()) text->SetText(std::to_string(GameData::GetPlayerData().Level()));
}

void PlayerLevelView::OnExit(BaseContext* context) { AnimateView::OnExit(context); }

void PlayerLevelView::OnExitAnimEnd(BaseContext* context) {
  (void)context;
  SetActive(false);
}
