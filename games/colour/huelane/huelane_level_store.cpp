/*
 * Turns one level line into a checked level in two stages, parsing and then CheckLevel; the first
 * that fails supplies the refusal's text.
 */
#include "games/colour/huelane/huelane_level_store.h"

namespace Huelane {

kit::Parsed<HuelaneLevel> HuelaneLevelStore::ParseLevel(const kit::LevelSource& source) {
  std::string error;
  std::optional<HuelaneLevel> level = HuelaneLevel::Parse(source.line, &error);
  if (!level) return kit::Parsed<HuelaneLevel>::Refuse(error);
  if (std::string why = CheckLevel(*level); !why.empty()) return kit::Parsed<HuelaneLevel>::Refuse(why);
  return {std::move(level), {}};
}

}  // namespace Huelane
