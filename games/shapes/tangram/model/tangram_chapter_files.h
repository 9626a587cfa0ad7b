// The tangram tools' chapter files: "ChapterData_" + the chapter number + ".json" in one
// folder (the tools keep it as "Tangram" under the data folder). A save writes a temporary file
// and renames it over the old one, so a failed write loses nothing; a file that does not read
// as a chapter is moved aside under another name, so the next save starts a fresh one without
// destroying what was there; one that is there but cannot be read (a folder, no permission) is
// left as it is and never saved over.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "games/shapes/tangram/model/tangram_level.h"

namespace Tangram {

class TangramChapterFiles {
 public:
  static inline const std::string CHAPTER_DATA_FILE_NAME = "ChapterData_";
  static inline const std::string CHAPTER_DATA_FILE_SUFIX = ".json";

  explicit TangramChapterFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& Folder() const { return folder_; }
  std::filesystem::path PathOf(int chapterIndex) const;

  // The chapter of that number, or none when there is no such file or it does not read (the
  // unreadable file is then kept aside as "…json.broken", a number added when that name is
  // taken). `error` says why.
  std::optional<TangramChapterData> LoadGeneratedChapter(int chapterIndex, std::string* error = nullptr) const;
  // Creates the folder when missing and writes the chapter under its chapterIndex; false when
  // any step fails or the old file cannot be read (the old file is then untouched).
  bool SaveGeneratedChapter(const TangramChapterData& chapterData, std::string* error = nullptr) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace Tangram
