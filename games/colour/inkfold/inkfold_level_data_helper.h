// The developer's colour-flood level file in the app's data folder, which the editor appends
// its saved levels to and the preview plays ("Inkfold_levels/Inkfold_section_.json", a
// {"list": [...]} pack of the section packs' form).
#pragma once

#include <string>

#include "data/content/level_preview.h"
#include "games/colour/inkfold/model/inkfold_level.h"

class InkfoldLevelDataHelper : public BaseLevelDataHelper<Inkfold::InkfoldLevelZip> {
 public:
  static inline const char* const kFileName = "Inkfold_levels/Inkfold_section_.json";
  std::string GetLevelDataName() override { return kFileName; }
};
