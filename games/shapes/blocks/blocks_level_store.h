// BlocksLevelStore: the block-fitting game's level loader. A section's pack is a chapter
// ({"chapterIndex": n, "levels": [...]}) read through the kit's checked loader: every level is
// checked once (a square grid, -1 or piece indices only, at least one piece, each piece in one
// part), a refused one sends the player back to the section list with its reason, and a good
// one loads the scene "BlocksLevelLoader" or rebuilds the running one. The development
// operations read and write the level tools' chapter files, "Blocks/BlocksChapterData_<n>.json"
// in the data folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/core/game_type.h"
#include "games/kit/checked_loader.h"
#include "games/shapes/blocks/model/blocks_level.h"

class BlocksLevelStore : public kit::CheckedLoader<BlocksLevelStore, Blocks::BlocksLevelData> {
 public:
  static constexpr GameType kType = GameType::BLOCKS;
  static constexpr const char* kLevelName = "blocks";

  static inline const std::string CHAPTER_DATA_FILE_NAME = "BlocksChapterData_";
  static inline const std::string CHAPTER_DATA_FILE_SUFIX = ".json";
  // The tools' folder in the data folder.
  static inline const std::string GENEARTOR_PATH_DIR = "Blocks/";
  static inline const std::string GENEARTOR_PATH = GENEARTOR_PATH_DIR + CHAPTER_DATA_FILE_NAME;

  static kit::Parsed<Blocks::BlocksLevelData> ParseLevel(const kit::LevelSource& source);

  // The level of a section; nothing when the section or the level cannot be had or is refused.
  static const Blocks::BlocksLevelData* GetLevel(int chapter, int level);

  // The tools' chapter files. A save replaces the file through a temporary file; a load gives
  // nothing for a missing file, and sets a file that does not parse aside under "<name>.bad"
  // (reported in `reason`) so that the next save starts afresh.
  static bool SaveGeneratedChapter(const Blocks::BlocksChapterData& chapterData);
  static std::optional<Blocks::BlocksChapterData> LoadGeneratedChapter(int chapterIndex, std::string* reason = nullptr);
  static std::string ChapterPath(int chapterIndex);
};

// The factory the game's module hands to the level manager.
std::unique_ptr<ILevelLoader> MakeBlocksLevelStore();
