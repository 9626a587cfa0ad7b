/*
 * Turns a font name into a shared Font that pairs the name with a font file. LoadFont looks in
 * fonts_ first; failing that, the built-in name gets the Latin font file and other names are
 * searched for under "font/" in the resource folder. A newly resolved font is entered in
 * engine::FontTable before the caller receives it. A font that cannot be found comes back as an
 * empty pointer, through both the callback and the return value.
 */
#include "app/locale/font_loader.h"

#include <filesystem>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "app/base/debug_log.h"
#include "engine/io/relative_path.h"
#include "engine/io/resources.h"
#include "engine/render/text.h"

namespace {

// The file of a font resource, by the resource lookup rule (extensions first, then the exact
// name). Fonts must be files: the font library opens them by path.
std::optional<std::string> FontFile(const std::string& resourcePath) {
  engine::Resources& resources = engine::Resources::Default();
  if (!resources.Exists(resourcePath)) return std::nullopt;
  std::filesystem::path root = resources.Root();
  if (root.empty()) return std::nullopt;
  // With an error code, a file system failure counts as "no such file" instead of throwing.
  std::error_code ec;
  for (const std::string& extension : engine::Resources::Extensions()) {
    std::filesystem::path candidate = root / (resourcePath + extension);
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate.string();
  }
  std::filesystem::path exact = root / resourcePath;
  if (std::filesystem::is_regular_file(exact, ec)) return exact.string();
  return std::nullopt;
}

}  // namespace

FontPtr FontLoader::LoadFont(const std::string& fontName, const std::function<void(FontPtr)>& callback) {
  FontPtr font;
  if (auto it = fonts_.find(fontName); it != fonts_.end()) font = it->second;
  if (!font) {
    if (fontName == kBuiltinFontName) {
      font = std::make_shared<const Font>(Font{fontName, engine::kLatinFontFile});
      engine::FontTable::Map(fontName, engine::kLatinFontFile);
    } else {
      font = LoadFromResources(fontName);
    }
  }
  fonts_.try_emplace(fontName, font);
  // Runs before LoadFont returns, and also with an empty pointer, so callbacks must check for it.
  if (callback) callback(font);
  return font;
}

FontPtr FontLoader::LoadFromResources(const std::string& fontName) {
  std::string path = "font/" + fontName;
  std::optional<std::string> file;
  if (!fontName.empty()) {
    if (auto canonical = engine::CanonicalRelativePath(path, "FontLoader")) file = FontFile(*canonical);
  }
  if (!file) {
    // Shared by all loaders for the whole run, so a missing font is logged once per name.
    static std::set<std::string> reported;
    if (reported.insert(fontName).second) {
      DebugLog::LogError(fmt::format("FontLoader: the font '{}' was not found", fontName));
    }
    return nullptr;
  }
  engine::FontTable::Map(fontName, *file);
  return std::make_shared<const Font>(Font{fontName, *file});
}
