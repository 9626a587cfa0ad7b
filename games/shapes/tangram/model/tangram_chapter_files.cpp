/*
 * Keeps each chapter in its own numbered file and reports failure as an empty result or false,
 * with the reason in `error` when the caller passes one. Loading and saving both read the file
 * first and stop if it cannot be read; loading also renames a file whose text does not parse.
 */
#include "games/shapes/tangram/model/tangram_chapter_files.h"

#include <system_error>

#include "games/kit/cli/cli_args.h"

namespace Tangram {

namespace fs = std::filesystem;

fs::path TangramChapterFiles::PathOf(int chapterIndex) const {
  return folder_ / (CHAPTER_DATA_FILE_NAME + std::to_string(chapterIndex) + CHAPTER_DATA_FILE_SUFIX);
}

std::optional<TangramChapterData> TangramChapterFiles::LoadGeneratedChapter(int chapterIndex, std::string* error) const {
  const fs::path path = PathOf(chapterIndex);
  const kit::cli::FileRead read = kit::cli::ReadFile(path);
  if (read.state == kit::cli::FileRead::State::Missing) {
    if (error) *error = path.string() + ": no such file";
    return std::nullopt;
  }
  if (read.state == kit::cli::FileRead::State::Unreadable) {
    if (error) *error = "cannot read " + path.string() + ": " + read.problem + "; nothing is saved over it";
    return std::nullopt;
  }
  std::string why;
  std::optional<TangramChapterData> chapter = ReadChapterFile(read.text, &why);
  if (chapter) return chapter;
  fs::path aside = path;
  aside += ".broken";
  // Each try starts again from `path`, so suffixes do not pile up: chapter 3 tries
  // ChapterData_3.json.broken, then .broken1, then .broken2.
  for (int n = 1; fs::exists(aside) && n < 1000; ++n) {
    aside = path;
    aside += ".broken" + std::to_string(n);
  }
  // The error code keeps a failed rename from throwing; the message then leaves out the new name.
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (error) *error = path.string() + ": " + why + (ec ? "" : "; kept aside as " + aside.filename().string());
  return std::nullopt;
}

bool TangramChapterFiles::SaveGeneratedChapter(const TangramChapterData& chapterData, std::string* error) const {
  const fs::path path = PathOf(chapterData.chapterIndex);
  // A chapter file that is there but cannot be read is the designer's: nothing replaces it.
  if (const kit::cli::FileRead read = kit::cli::ReadFile(path); read.state == kit::cli::FileRead::State::Unreadable) {
    if (error) *error = "cannot read " + path.string() + ": " + read.problem + "; nothing is saved over it";
    return false;
  }
  // A missing file gets here too, as does one whose text is not a chapter, since the contents are
  // not parsed.
  std::string why;
  if (kit::cli::WriteOutput(path, WriteChapter(chapterData), why)) return true;
  if (error) *error = why;
  return false;
}

}  // namespace Tangram
