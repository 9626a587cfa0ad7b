/*
 * Reads a pipe level from its JSON source and has RefusalReason check the result against the index
 * the source gives for it.
 */
#include "games/pipe/plumber/plumber_level_store.h"

namespace Plumber {

kit::Parsed<PlumberLevelData> PlumberLevelStore::ParseLevel(const kit::LevelSource& source) {
  const int position = source.index;
  return kit::ReadJsonLevel<PlumberLevelData>(
      source, [position](const PlumberLevelData& level) { return RefusalReason(level, position); });
}

}  // namespace Plumber

std::unique_ptr<ILevelLoader> MakePlumberLevelStore() { return std::make_unique<Plumber::PlumberLevelStore>(); }
