// The colour-flood game's level loader: a section's pack is a JSON level list
// {"list": [{"ci", "h", "cs"}, ...]}, read once per run by the kit's checked loader. Every level
// is checked when it is read (a palette that exists, one digit 0..5 per cell, every hint move a
// colour 1..5 on a cell of the board); a refused level, a missing one or an empty section is
// logged and the player goes back to the section list. The scene is the registry row's
// ("InkfoldGame"); a level of the running scene is rebuilt in place.
#pragma once

#include <memory>

#include "games/colour/inkfold/model/inkfold_level.h"
#include "games/kit/checked_loader.h"

class InkfoldLevelLoader : public kit::CheckedLoader<InkfoldLevelLoader, Inkfold::InkfoldLevelZip> {
 public:
  static constexpr GameType kType = GameType::INKFOLD;
  static constexpr const char* kLevelName = "colour-flood";

  static kit::Parsed<Inkfold::InkfoldLevelZip> ParseLevel(const kit::LevelSource& source);
  // The game scene, "InkfoldGame" by the registry row, and the reload of a running level
  // (the kit's LoadLevel uses both).
  std::string GetSceneName() const { return SceneName(); }
  bool ReloadLevel() { return BaseGameController::RefreshLevelData(); }
};

std::unique_ptr<ILevelLoader> MakeInkfoldLevelLoader();
