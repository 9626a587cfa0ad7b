// The dot-line game's level loader: a section's level pack is a JSON level list, read and checked
// once per run by the kit's checked loader. Every level is checked when it is read (a known mode,
// lines and a target figure, every line key and hint point inside the board); a level that fails,
// a missing level or an empty section is logged and the player goes back to the section list.
//
// The first level the player opens in each mode becomes that mode's guide level for good; its
// guide is offered until it has been played through once.
#pragma once

#include <memory>
#include <string>

#include "games/kit/checked_loader.h"
#include "games/linelink/dotline/model/dotline_level.h"

class DotLineLevelLoader : public kit::CheckedLoader<DotLineLevelLoader, DotLine::DotLineLevel> {
 public:
  static constexpr GameType kType = GameType::DOTLINE;
  static constexpr const char* kLevelName = "dot-line";
  // Levels per section in the global level index of the guide keys.
  static constexpr int kLevelsPerSection = 50;

  bool IsGuideLevel() override { return IsCurrentGuideLevel(); }
  bool NeedsGuide() override { return ShouldShowGuide(); }

  static kit::Parsed<DotLine::DotLineLevel> ParseLevel(const kit::LevelSource& source);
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
