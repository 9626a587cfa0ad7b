/*
 * Turns a JSON level source into checked level data, or into a refusal carrying the reason
 * ReadLevel wrote to why, and points the level tools at their chapter folder.
 */
#include "games/shapes/tangram/tangram_level_store.h"

#include "engine/io/data_folder.h"

kit::Parsed<Tangram::LevelData> TangramLevelStore::ParseLevel(const kit::LevelSource& source) {
  if (source.json == nullptr) return kit::Parsed<Tangram::LevelData>::Refuse("the level is not a JSON record");
  std::string why;
  std::optional<Tangram::LevelData> level = Tangram::ReadLevel(*source.json, &why);
  if (!level) return kit::Parsed<Tangram::LevelData>::Refuse(why);
  return {std::move(level), {}};
}

Tangram::TangramChapterFiles TangramLevelStore::GeneratedChapters() {
  return Tangram::TangramChapterFiles(engine::DataFolder::Default().Root() / GENEARTOR_PATH_DIR);
}
