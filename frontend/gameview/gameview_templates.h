// The templates of the shell's views: "View/GameView" (the top bar and the game-button row),
// "View/Dialogs/PauseView", "View/LevelSettleMentView" and "View/Dialogs/FreeHintView".
// Register once where the app registers its templates (after the economy's: the bars hold
// its coin widget).
#pragma once

class GameViewTemplates {
 public:
  static void Register();
};
