/*
 * Turns JSON into one-stroke model data along two paths. ParseLevel vets single records for the
 * kit's loader, while GetLevel takes its record from GetChapter, which hands the content manager a
 * parse function and gets the chapter back. The generated chapter functions stand apart from both
 * and read and write the designer's files in the data folder.
 */
#include "games/pathdraw/onestroke/onestroke_level_store.h"

#include <any>

#include "app/base/debug_log.h"
#include "data/content/game_content_manager.h"
#include "engine/io/data_folder.h"

kit::Parsed<OneStroke::OneStrokeLevelData> OneStrokeLevelStore::ParseLevel(const kit::LevelSource& source) {
  using Parsed = kit::Parsed<OneStroke::OneStrokeLevelData>;
  if (source.json == nullptr) return Parsed::Refuse("the level is no JSON record");
  std::string error;
  // The record goes back to text because the model's parser takes a string.
  std::optional<OneStroke::OneStrokeLevelData> level = OneStroke::ParseLevelRecord(source.json->dump(), &error);
  if (!level) return Parsed::Refuse(error);
  if (std::string why = OneStroke::CheckLevel(*level); !why.empty()) return Parsed::Refuse(why);
  return {std::move(level), ""};
}

std::shared_ptr<const OneStroke::OneStrokeChapterData> OneStrokeLevelStore::GetChapter(int chapterIndex) {
  auto parse = [chapterIndex](const std::string& text) -> std::any {
    std::string error;
    std::optional<OneStroke::OneStrokeChapterData> chapter = OneStroke::ParseChapter(text, &error);
    if (!chapter) {
      DebugLog::LogError("one-stroke: chapter " + std::to_string(chapterIndex) + " is refused: " + error);
      // std::any matches by exact type, so a refusal returns a null pointer of the same shared_ptr
      // type as the success below.
      return std::shared_ptr<OneStroke::OneStrokeChapterData>();
    }
    return std::make_shared<OneStroke::OneStrokeChapterData>(std::move(*chapter));
  };
  return GameContentManager::Instance().GetSectionObject<OneStroke::OneStrokeChapterData>(GameType::ONESTROKE,
                                                                                          chapterIndex, parse);
}

std::optional<OneStroke::OneStrokeLevelData> OneStrokeLevelStore::GetLevel(int chapter, int level) {
  std::shared_ptr<const OneStroke::OneStrokeChapterData> data = GetChapter(chapter);
  if (!data) return std::nullopt;
  const OneStroke::OneStrokeLevelData* record = OneStroke::FindLevel(*data, level);
  if (record == nullptr) return std::nullopt;
  // FindLevel points into the chapter that data keeps alive, so the level is copied out before
  // data goes.
  return *record;
}

std::string OneStrokeLevelStore::GeneratedChapterPath(int chapterIndex) {
  return GENEARTOR_PATH + std::to_string(chapterIndex) + CHAPTER_DATA_FILE_SUFIX;
}

// The file name follows the chapterIndex inside the data, so two chapters with index 4 share one
// file.
bool OneStrokeLevelStore::SaveGeneratedChapter(const OneStroke::OneStrokeChapterData& chapterData) {
  return engine::DataFolder::Default().WriteText(GeneratedChapterPath(chapterData.chapterIndex),
                                                 OneStroke::WriteChapter(chapterData));
}

std::optional<OneStroke::OneStrokeChapterData> OneStrokeLevelStore::LoadGeneratedChapter(int chapterIndex) {
  engine::DataFolder& folder = engine::DataFolder::Default();
  const std::string path = GeneratedChapterPath(chapterIndex);
  std::optional<std::string> text = folder.ReadText(path);
  if (!text) return std::nullopt;
  std::string error;
  std::optional<OneStroke::OneStrokeChapterData> chapter = OneStroke::ParseChapter(*text, &error);
  if (!chapter) {
    DebugLog::LogError("one-stroke: " + path + " is no chapter (" + error + "); kept as " + path + ".bad");
    // The original is deleted only once the copy is written; if that fails, it stays in place.
    if (folder.WriteText(path + ".bad", *text)) folder.DeleteFile(path);
  }
  return chapter;
}
