/*
 * Passes level parsing to the model and keeps the tools' chapter files in the data folder. Saving
 * and loading build the file name through ChapterPath, so they agree on it for the same chapter
 * index.
 */
#include "games/shapes/blocks/blocks_level_store.h"

#include "engine/io/data_folder.h"

kit::Parsed<Blocks::BlocksLevelData> BlocksLevelStore::ParseLevel(const kit::LevelSource& source) {
  return Blocks::ParseLevel(source);
}

const Blocks::BlocksLevelData* BlocksLevelStore::GetLevel(int chapter, int level) { return GetSection(chapter).Get(level); }

// Index 3 gives "Blocks/BlocksChapterData_3.json".
std::string BlocksLevelStore::ChapterPath(int chapterIndex) {
  return GENEARTOR_PATH + std::to_string(chapterIndex) + CHAPTER_DATA_FILE_SUFIX;
}

bool BlocksLevelStore::SaveGeneratedChapter(const Blocks::BlocksChapterData& chapterData) {
  return engine::DataFolder::Default().WriteText(ChapterPath(chapterData.chapterIndex), Blocks::WriteChapter(chapterData));
}

std::optional<Blocks::BlocksChapterData> BlocksLevelStore::LoadGeneratedChapter(int chapterIndex, std::string* reason) {
  engine::DataFolder& folder = engine::DataFolder::Default();
  const std::string path = ChapterPath(chapterIndex);
  std::optional<std::string> text = folder.ReadText(path);
  // A missing file leaves `reason` untouched; it is filled only for a file that does not parse,
  // which lets a caller tell the two apart.
  if (!text) return std::nullopt;
  std::string why;
  auto chapter = Blocks::ParseChapter(*text, &why);
  if (!chapter) {
    // Kept aside, not lost: the developer can look at it, and the next save starts afresh.
    const std::string aside = path + ".bad";
    // The original is deleted only after its copy has been written, so a failed write leaves the
    // text where it was.
    if (folder.WriteText(aside, *text)) folder.DeleteFile(path);
    DebugLog::LogError("blocks: " + path + " does not parse (" + why + "); kept as " + aside);
    if (reason) *reason = path + ": " + why;
    return std::nullopt;
  }
  return chapter;
}

std::unique_ptr<ILevelLoader> MakeBlocksLevelStore() { return std::make_unique<BlocksLevelStore>(); }
