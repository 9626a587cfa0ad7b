#include "games/shapes/tangram/model/tangram_chapter_files.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace Tangram {

namespace fs = std::filesystem;

fs::path TangramChapterFiles::PathOf(int chapterIndex) const {
  return folder_ / (CHAPTER_DATA_FILE_NAME + std::to_string(chapterIndex) + CHAPTER_DATA_FILE_SUFIX);
}

std::optional<TangramChapterData> TangramChapterFiles::LoadGeneratedChapter(int chapterIndex, std::string* error) const {
  const fs::path path = PathOf(chapterIndex);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path.string() + ": no such file";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  in.close();
  std::string why;
  std::optional<TangramChapterData> chapter = ReadChapterFile(text.str(), &why);
  if (chapter) return chapter;
  fs::path aside = path;
  aside += ".broken";
  for (int n = 1; fs::exists(aside) && n < 1000; ++n) {
    aside = path;
    aside += ".broken" + std::to_string(n);
  }
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (error) *error = path.string() + ": " + why + (ec ? "" : "; kept aside as " + aside.filename().string());
  return std::nullopt;
}

bool WriteFileAtomically(const fs::path& path, const std::string& text, std::string* error) {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  if (ec) {
    if (error) *error = path.parent_path().string() + ": " + ec.message();
    return false;
  }
  fs::path temp = path;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) {
      if (error) *error = temp.string() + ": cannot write";
      out.close();
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, path, ec);
  if (ec) {
    if (error) *error = path.string() + ": " + ec.message();
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

bool TangramChapterFiles::SaveGeneratedChapter(const TangramChapterData& chapterData, std::string* error) const {
  return WriteFileAtomically(PathOf(chapterData.chapterIndex), WriteChapter(chapterData), error);
}

}  // namespace Tangram
