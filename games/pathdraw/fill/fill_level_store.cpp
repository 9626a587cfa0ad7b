/*
 * Parses one source line into a level record or refuses it with the parser's error, and builds a
 * separate graph from the current record on each request.
 */
#include "games/pathdraw/fill/fill_level_store.h"

kit::Parsed<fill::FillGraphBuilder> FillLevelStore::ParseLevel(const kit::LevelSource& source) {
  std::string error;
  auto record = fill::ParseFillLevel(source.line, &error);
  if (!record) return kit::Parsed<fill::FillGraphBuilder>::Refuse(error);
  return {std::move(record), {}};
}

std::unique_ptr<fill::FillGraph> FillLevelStore::GetLevel() {
  const fill::FillGraphBuilder* level = CurrentLevel();
  return level ? fill::FillGraphBuilder::Build(*level) : nullptr;
}
