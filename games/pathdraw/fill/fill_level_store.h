// FillLevelStore: the fill game's level loader, the kit's checked loader over one JSON record
// per line. Every line of a section is read and checked when the section is first needed; a
// refused line, a missing level or an empty section sends the player back to the section list
// with the reason logged. The scene "FillGame" is loaded, or the running level rebuilt.
#pragma once

#include <memory>

#include "games/kit/checked_loader.h"
#include "games/pathdraw/fill/model/fill_level.h"

class FillLevelStore : public kit::CheckedLoader<FillLevelStore, fill::FillGraphBuilder> {
 public:
  static constexpr GameType kType = GameType::FILL;
  static constexpr const char* kLevelName = "fill";
  static kit::Parsed<fill::FillGraphBuilder> ParseLevel(const kit::LevelSource& source);

  // A new, unshared board of the level prepared by the last LoadLevel; none without one.
  static std::unique_ptr<fill::FillGraph> GetLevel();
};
