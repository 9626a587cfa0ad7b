// OneStrokeLevelStore: the one-stroke game's level loader and its chapters. A section's pack is
// one JSON chapter ({"chapterIndex": n, "levels": [...]}). The kit's checked loader reads it when
// the section is first needed and checks every level record (ranges, links, the stored steps
// replayed to a win); an unplayable level sends the player back to the section list. The
// controller then takes the level by its number from the chapter as the content store keeps it,
// read with its node table in the order of the text's keys (the kit's JSON has them sorted).
// The level designer's chapter files live in the data folder under "OneStroke/", one per
// chapter ("OneStrokeChapterData_3.json"), written through a temporary file and a rename.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "games/kit/checked_loader.h"
#include "games/pathdraw/onestroke/model/onestroke_level.h"

class OneStrokeLevelStore : public kit::CheckedLoader<OneStrokeLevelStore, OneStroke::OneStrokeLevelData> {
 public:
  static constexpr GameType kType = GameType::ONESTROKE;
  static constexpr const char* kLevelName = "one-stroke";
  static kit::Parsed<OneStroke::OneStrokeLevelData> ParseLevel(const kit::LevelSource& source);

  static inline const std::string CHAPTER_DATA_FILE_NAME = "OneStrokeChapterData_";
  static inline const std::string CHAPTER_DATA_FILE_SUFIX = ".json";
  // In the data folder, not the working directory.
  static inline const std::string GENEARTOR_PATH_DIR = "OneStroke/";
  static inline const std::string GENEARTOR_PATH = GENEARTOR_PATH_DIR + CHAPTER_DATA_FILE_NAME;

  // The chapter of a section; nothing (logged) when the section has no text or it is no chapter.
  static std::shared_ptr<const OneStroke::OneStrokeChapterData> GetChapter(int chapterIndex);
  // The level with that number in the chapter; nothing when the chapter or the level is missing.
  static std::optional<OneStroke::OneStrokeLevelData> GetLevel(int chapter, int level);

  // The designer's chapter file of a chapter, relative to the data folder.
  static std::string GeneratedChapterPath(int chapterIndex);
  static bool SaveGeneratedChapter(const OneStroke::OneStrokeChapterData& chapterData);
  // Nothing for a missing file. A file that does not read as a chapter is kept aside (".bad"
  // added to its name) so that the next save starts a fresh one without losing it.
  static std::optional<OneStroke::OneStrokeChapterData> LoadGeneratedChapter(int chapterIndex);
};
