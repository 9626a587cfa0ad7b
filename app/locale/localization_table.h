// The language tables: one text resource per language ("localization/bytes/" + code), each
// line a key, a TAB, the text, a TAB and the name of the font that draws the text.
//
// Parsing (LocalizationTable::Parse):
//   - lines end at LF, CR or CRLF; reading stops at the end or at a line starting with NUL;
//   - each line is trimmed of white space at both ends before it is split, so an empty
//     trailing font column vanishes with its TAB and the line is skipped as too short;
//   - a line is split at every TAB; fewer than three fields: skipped; more: the rest ignored;
//   - "{newline}" in the text column becomes a line break; key and font are taken as they are;
//   - there is no header line, and a line that cannot be read (not UTF-8) is logged and
//     skipped, so one damaged line never costs the whole table.
// A key that appears twice resolves to its first line.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/locale/en_language.h"

class LanguageString {
 public:
  LanguageString() = default;
  LanguageString(std::string key, std::string str, std::string fontName)
      : Key(std::move(key)), Str(std::move(str)), FontName(std::move(fontName)) {}

  std::string Key;
  // The text shown to the player, line breaks expanded.
  std::string Str;
  // The font that suits this text.
  std::string FontName;

  // "Key-Str-FontName".
  std::string ToString() const;
};

class LanguageFontList {
 public:
  // Every entry in file order, duplicates kept.
  std::vector<LanguageString> languages;

  void Add(LanguageString entry);
  // The first entry of that key (exact, case-sensitive), or nullptr.
  const LanguageString* Find(std::string_view key) const;
  // The distinct font names in order of first appearance.
  std::vector<std::string> GetFontNames() const;
  // Every entry's text form on its own line, then "===========fonts==============" and every
  // font name on its own line (diagnostics).
  std::string ToString() const;

 private:
  // Key -> index of its first entry in `languages`.
  std::unordered_map<std::string, size_t> index_;
};

class LocalizationTable {
 public:
  // "localization/bytes/" + the language code.
  static std::string GetAssetPath(EnLanguage language);
  static LanguageFontList Parse(std::string_view str);

  // Loads and parses the language's table resource, replacing an earlier table of it. A
  // missing resource is logged and keeps the earlier table; returns whether it loaded.
  bool LoadLanguage(EnLanguage language);

  // The loaded table of the language, or nullptr.
  const LanguageFontList* GetTable(EnLanguage language) const;
  // The entry of `key` in the language's table; nullptr without a table or without the key.
  const LanguageString* GetEntry(EnLanguage language, std::string_view key) const;

  // Concrete languages only, never `system`. Entries are shared so that a caller holding an
  // entry of an old table keeps a valid one while the table is replaced.
  std::map<EnLanguage, std::shared_ptr<const LanguageFontList>> languages;
};
