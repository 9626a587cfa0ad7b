// The contexts of the front end's screens and dialogs, in one place below all of them: the
// home, section and level views, the unlock dialogs, the settings and the new-feature notice
// open one another (home -> section -> level -> home, the game view's pause -> level list),
// so their contexts sit here, where every opener can make them without depending on the
// view it opens.
#pragma once

#include <string>
#include <vector>

#include "app/core/game_type.h"
#include "app/views/base_context.h"
#include "app/views/ui_type.h"

struct ResponseGameInfo;

// The home view. `gameInfos` is the catalogue's list of games shown (shared with the content
// store), taken when the context is made.
class HomeViewContext : public BaseContext {
 public:
  HomeViewContext();
  std::vector<const ResponseGameInfo*> gameInfos;
};

// The section list of the level manager's current game. `newAchSectionId`: a section completed
// for the first time, celebrated on entry (-1: none). `isExtend`: callers pass false.
class SectionSelectViewContext : public BaseContext {
 public:
  SectionSelectViewContext(int achSectionId, bool extend)
      : BaseContext(UIType::SectionSelectView), newAchSectionId(achSectionId), isExtend(extend) {}
  int newAchSectionId = -1;
  bool isExtend = false;
};

// The level list of the level manager's current game and section.
class LevelSelectViewContext : public BaseContext {
 public:
  LevelSelectViewContext() : BaseContext(UIType::LevelSelectView) {}
};

// Unlocking the level manager's current game. `IsTempUnlock`: its trial has ended.
class UnLockGameViewContext : public BaseContext {
 public:
  explicit UnLockGameViewContext(bool tempUnlock) : BaseContext(UIType::UnLockGameView), IsTempUnlock(tempUnlock) {}
  bool IsTempUnlock = false;
};

// Unlocking one section of the current game. The section id is shared by every instance: the
// constructor overwrites it.
class UnLockSectionViewContext : public BaseContext {
 public:
  UnLockSectionViewContext(int sectionId, bool tempUnlock)
      : BaseContext(UIType::UnLockSectionView), IsTempUnlock(tempUnlock) {
    SectinID = sectionId;
  }
  static inline int SectinID = 0;
  bool IsTempUnlock = false;
};

// The announcement of a newly unlocked game. Making it also makes that game the level
// manager's current one (FLOW for a text that names no game type).
class UnLockNewGameViewContext : public BaseContext {
 public:
  explicit UnLockNewGameViewContext(std::string gameName);
  std::string GameName;
};

class SettingViewContext : public BaseContext {
 public:
  SettingViewContext() : BaseContext(UIType::SettingView) {}
};

class NewFeaturesViewContext : public BaseContext {
 public:
  NewFeaturesViewContext() : BaseContext(UIType::NewFeaturesView) {}
};

// The test information view behind the settings' hidden entry.
class TestInfoViewContext : public BaseContext {
 public:
  TestInfoViewContext() : BaseContext(UIType::TestInfoView) {}
};
