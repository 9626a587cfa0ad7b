// The dot-line game's level loader: a section's level pack is a JSON level list, read once per
// run by the base loader. Every level is checked when it is read (a known mode, lines and a
// target figure, every line key and hint point inside the board); a level that fails, a missing
// level or an empty section is logged and the player goes back to the section list.
//
// The first level the player opens in each mode becomes that mode's guide level for good; its
// guide is offered until it has been played through once.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/content/level_loader.h"
#include "games/kit/model/game_registry.h"
#include "games/linelink/dotline/model/dotline_level.h"

class DotLineLevelLoader : public CheckedLevelLoader<DotLineLevelLoader, DotLine::DotLineLevel> {
 public:
  static inline const std::string kSceneName{games::SceneNameOf(GameType::DOTLINE)};
  // Levels per section in the global level index of the guide keys.
  static constexpr int kLevelsPerSection = 50;

  DotLineLevelLoader();

  std::string GetSceneName() const override { return kSceneName; }
  bool ReloadLevel() override;
  bool IsGuideLevel() override { return IsCurrentGuideLevel(); }
  bool NeedsGuide() override { return ShouldShowGuide(); }


  static constexpr const char* kLevelName = "dot-line";
  // Why a level cannot be played on the game's board; empty when it can.
  static std::string RefuseLevel(const DotLine::DotLineLevel& level);

  static int GetGlobalLevelIndex();
  static DotLine::DotLineMode GetCurrentMode();
  static bool IsCurrentGuideLevel();
  static bool ShouldShowGuide();
  static void MarkGuideShown();
};

// The factory the games registry hands to the level manager for DOTLINE.
std::unique_ptr<ILevelLoader> MakeDotLineLevelLoader();
