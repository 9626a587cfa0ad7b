// The number-link game's level loader: a section's level pack is a JSON level list, read and
// checked once per run by the kit's checked loader. The first two levels of the first section are guide levels, played
// from the guide resource "NumberLink_guide_level" with their scripted tutorials.
//
// A level is checked when it is read: an empty section, a missing level or a level that breaks
// the rules of the stored form (a cell outside the board, side counts outside 0..2, partners
// that disagree, ...) is logged and the player is taken back to the section list.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/kit/checked_loader.h"
#include "games/linelink/numberlink/model/level_data.h"

class NumberLinkLevelLoader : public kit::CheckedLoader<NumberLinkLevelLoader, NumberLink::NumberLinkLevel> {
 public:
  static constexpr GameType kType = GameType::NUMBERLINK;
  static constexpr const char* kLevelName = "number-link";
  static inline const std::string kGuideResource = "NumberLink_guide_level";

  NumberLinkLevelLoader();

  bool IsGuideLevel() override { return IsCurrentGuideLevel(); }
  bool NeedsGuide() override { return ShouldShowGuide(); }

  static kit::Parsed<NumberLink::NumberLinkLevel> ParseLevel(const kit::LevelSource& source);
  // Why a level breaks the rules of the stored form; empty when it does not.
  static std::string RefuseLevel(const NumberLink::NumberLinkLevel& level);

  static int GetCurrentLevelIndex();
  static void LoadGuideLevels();
  // The guide level of the current level index; none outside the guide list.
  static std::optional<NumberLink::NumberLinkLevel> GetGuideLevel();
  static bool IsCurrentGuideLevel();
  static bool ShouldShowGuide();
  static void MarkGuideShown();

  // The guide questions of the level manager and the save data.
  // The guide resource's text (registered in the resource overlay by the loader).
  static const std::string& GuideLevelText();
  // Forgets the guide list (tests).
  static void ResetGuideLevels();

 private:
  static std::optional<std::vector<NumberLink::NumberLinkLevel>>& guideLevelList();
};

// The factory the games registry hands to the level manager for NUMBERLINK.
std::unique_ptr<ILevelLoader> MakeNumberLinkLevelLoader();
