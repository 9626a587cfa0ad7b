// The developer's colour-flood level file in the app's data folder, which the editor appends
// its saved levels to and the preview plays ("Inkfold_levels/Inkfold_section_.json", a
// {"list": [...]} pack of the section packs' form), its levels checked as the game checks a
// section's.
#pragma once

#include <string>

#include "games/kit/level_tool_file.h"
#include "games/colour/inkfold/model/inkfold_board.h"
#include "games/colour/inkfold/model/inkfold_level.h"

class InkfoldLevelDataHelper : public BaseLevelDataHelper<Inkfold::InkfoldLevelZip> {
 public:
  static inline const char* const kFileName = "Inkfold_levels/Inkfold_section_.json";
  std::string GetLevelDataName() override { return kFileName; }
  std::string CheckLevel(const Inkfold::InkfoldLevelZip& level) const override {
    return Inkfold::CheckLevel(level, Inkfold::InkfoldConfigs::Default(), Inkfold::kCellCount, Inkfold::kVerticalItemCount);
  }
};
