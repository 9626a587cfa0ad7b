// Fills the seams that the level manager and the player data leave for the missions:
//   a level completed for the first time -> TaskDataLevelComplete, then TaskDataDailyLevelComplete
//   one player level step               -> TaskDataLevelUp
//   a game added to a record of games   -> TaskDataUnlock
// The start-up sequence calls Install() once, before the save data is initialised (which
// unlocks the games of the player's level and so already tells the unlock missions).
#pragma once

class MissionHooks {
 public:
  static void Install();
};
