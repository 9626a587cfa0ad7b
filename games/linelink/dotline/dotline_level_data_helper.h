// The developer's dot-line level file in the app's data folder, which the authoring board's
// saved levels are appended to ("DotLine_levels/DotLine_section_.json", a {"list": [...]} pack).
#pragma once

#include <string>

#include "data/content/level_preview.h"
#include "games/linelink/dotline/model/dotline_level.h"

class DotLineLevelDataHelper : public BaseLevelDataHelper<DotLine::DotLineLevel> {
 public:
  static inline const char* const kFileName = "DotLine_levels/DotLine_section_.json";
  std::string GetLevelDataName() override { return kFileName; }
};
