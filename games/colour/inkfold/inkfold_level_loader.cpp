#include "games/colour/inkfold/inkfold_level_loader.h"

#include "games/colour/inkfold/model/inkfold_board.h"

kit::Parsed<Inkfold::InkfoldLevelZip> InkfoldLevelLoader::ParseLevel(const kit::LevelSource& source) {
  if (source.json == nullptr) return kit::Parsed<Inkfold::InkfoldLevelZip>::Refuse("the level is not a JSON record");
  std::string error;
  auto level = Inkfold::ReadLevelRecord(*source.json, &error);
  if (!level) return kit::Parsed<Inkfold::InkfoldLevelZip>::Refuse(error);
  error = Inkfold::CheckLevel(*level, Inkfold::InkfoldConfigs::Default(), Inkfold::kCellCount,
                              Inkfold::kVerticalItemCount);
  if (!error.empty()) return kit::Parsed<Inkfold::InkfoldLevelZip>::Refuse(error);
  return {std::move(level), ""};
}

std::unique_ptr<ILevelLoader> MakeInkfoldLevelLoader() { return std::make_unique<InkfoldLevelLoader>(); }
