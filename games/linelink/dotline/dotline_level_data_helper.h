// The developer's dot-line level file in the app's data folder, which the authoring board's
// saved levels are appended to ("DotLine_levels/DotLine_section_.json", a {"list": [...]} pack).
// Its levels are checked as the game checks a section's, for the board the tools play on.
#pragma once

#include <string>

#include "games/kit/level_tool_file.h"
#include "games/linelink/dotline/model/dotline_level.h"

class DotLineLevelDataHelper : public BaseLevelDataHelper<DotLine::DotLineLevel> {
 public:
  static inline const char* const kFileName = "DotLine_levels/DotLine_section_.json";
  std::string GetLevelDataName() override { return kFileName; }
  std::string CheckLevel(const DotLine::DotLineLevel& level) const override {
    return DotLine::CheckLevel(level, DotLine::kDefaultCellSize);
  }
};
