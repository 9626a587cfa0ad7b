/*
 * Checks levels against the default configs and this board's dimensions, and supplies the factory
 * that the game's module registers.
 */
#include "games/colour/inkfold/inkfold_level_loader.h"

#include "games/colour/inkfold/model/inkfold_board.h"

kit::Parsed<Inkfold::InkfoldLevelZip> InkfoldLevelLoader::ParseLevel(const kit::LevelSource& source) {
  return Inkfold::ParseLevel(source, Inkfold::InkfoldConfigs::Default(), Inkfold::kCellCount, Inkfold::kVerticalItemCount);
}

std::unique_ptr<ILevelLoader> MakeInkfoldLevelLoader() { return std::make_unique<InkfoldLevelLoader>(); }
