// TangramLevelStore: the tangram game's level loader, the kit's checked loader over chapter
// packs ({"chapterIndex": n, "levels": [...]}). Every level is read and checked once, when its
// section is first needed: a level with no pieces, a triangle index or centre cell out of
// range, a vertex off the grid or a grid size out of range is refused with its reason, and the
// player goes back to the section list. A good level loads the scene "TangramLevelLoader", or
// rebuilds the running one in place.
//
// The level tools' chapter files live in the data folder, under "Tangram/"
// ("ChapterData_" + the chapter number + ".json").
#pragma once

#include <filesystem>
#include <memory>

#include "games/kit/checked_loader.h"
#include "games/shapes/tangram/model/tangram_chapter_files.h"
#include "games/shapes/tangram/model/tangram_level.h"

class TangramLevelStore : public kit::CheckedLoader<TangramLevelStore, Tangram::LevelData> {
 public:
  static constexpr GameType kType = GameType::TANGRAM;
  static constexpr const char* kLevelName = "tangram";
  static inline const std::string GENEARTOR_PATH_DIR = "Tangram";

  static kit::Parsed<Tangram::LevelData> ParseLevel(const kit::LevelSource& source);

  // The tools' chapter files in the app's data folder.
  static Tangram::TangramChapterFiles GeneratedChapters();
};
