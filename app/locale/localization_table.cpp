/*
 * Turns a language's text resource into a list of entries that can be searched by key.
 * LoadLanguage fetches the text, Parse cuts it into lines and fields, and Add stores each row and
 * indexes its key; GetEntry later goes from language to table to row. The helpers up to SplitTabs
 * work on views into the source text, and strings are copied only when a row is built. Returned
 * entry pointers belong to the table, so they last only as long as it does.
 */
#include "app/locale/localization_table.h"

#include <exception>
#include <unordered_set>

#include <fmt/format.h>

#include "app/base/debug_log.h"
#include "engine/base/utf8.h"
#include "engine/io/resources.h"

namespace {

// The byte length of a white-space character (ASCII or Unicode) at the start or the end of
// `s`, or 0.
constexpr std::string_view kUnicodeSpaces[] = {
    "\u00A0", "\u0085", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004",
    "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u2028", "\u2029",
    "\u202F", "\u205F", "\u3000",
};
// The range from '\t' to '\r' is codes 9 to 13, which takes in line feed, vertical tab and form
// feed as well.
bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// `s` must not be empty, since front() has no character to read then; Trim checks before each
// call. The result is in bytes, so a Unicode space is removed whole: 2 for U+00A0, 3 for U+3000.
size_t LeadingSpace(std::string_view s) {
  if (IsAsciiSpace(s.front())) return 1;
  for (std::string_view space : kUnicodeSpaces) {
    if (s.starts_with(space)) return space.size();
  }
  return 0;
}
size_t TrailingSpace(std::string_view s) {
  if (IsAsciiSpace(s.back())) return 1;
  for (std::string_view space : kUnicodeSpaces) {
    if (s.ends_with(space)) return space.size();
  }
  return 0;
}

// Returns a narrower view of the same bytes, so the result is valid only while the source text
// lives. White space inside the text stays.
std::string_view Trim(std::string_view s) {
  while (!s.empty()) {
    size_t n = LeadingSpace(s);
    if (n == 0) break;
    s.remove_prefix(n);
  }
  while (!s.empty()) {
    size_t n = TrailingSpace(s);
    if (n == 0) break;
    s.remove_suffix(n);
  }
  return s;
}

// Scans left to right and never looks again at what it inserted. `from` must not be empty, or
// `pos` would stop advancing and the loop would not end.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (true) {
    size_t hit = text.find(from, pos);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(pos, hit - pos));
    out.append(to);
    pos = hit + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

// Splits into at most the first three fields; `count` is the total number of fields.
struct Fields {
  // Views into the split line; slots beyond the number of fields stay empty.
  std::string_view f[3];
  size_t count = 0;
};
// A line "a\tb" gives count 2, and "a\tb\tc\td" gives count 4 with a, b and c kept. An empty line
// still counts as one empty field.
Fields SplitTabs(std::string_view line) {
  Fields fields;
  size_t start = 0;
  while (true) {
    size_t tab = line.find('\t', start);
    // For the last field `tab` is npos, which as a length means the rest of the line.
    std::string_view field = line.substr(start, tab == std::string_view::npos ? tab : tab - start);
    if (fields.count < 3) fields.f[fields.count] = field;
    ++fields.count;
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  return fields;
}

}  // namespace

std::string LanguageString::ToString() const { return fmt::format("{}-{}-{}", Key, Str, FontName); }

void LanguageFontList::Add(LanguageString entry) {
  // The size before the push is the index the new entry is about to get. try_emplace leaves an
  // existing key alone, which is what makes the first line win. Rows pushed into `languages`
  // directly would not be found by Find.
  index_.try_emplace(entry.Key, languages.size());
  languages.push_back(std::move(entry));
}

// The pointer goes into the vector, so a later Add may invalidate it.
const LanguageString* LanguageFontList::Find(std::string_view key) const {
  auto it = index_.find(std::string(key));
  return it == index_.end() ? nullptr : &languages[it->second];
}

std::vector<std::string> LanguageFontList::GetFontNames() const {
  std::vector<std::string> names;
  std::unordered_set<std::string> seen;
  for (const LanguageString& entry : languages) {
    if (seen.insert(entry.FontName).second) names.push_back(entry.FontName);
  }
  return names;
}

std::string LanguageFontList::ToString() const {
  std::string out;
  for (const LanguageString& entry : languages) {
    out += entry.ToString();
    out += '\n';
  }
  out += "===========fonts==============\n";
  for (const std::string& name : GetFontNames()) {
    out += name;
    out += '\n';
  }
  return out;
}

std::string LocalizationTable::GetAssetPath(EnLanguage language) {
  return fmt::format("localization/bytes/{}", EnumText(language));
}

LanguageFontList LocalizationTable::Parse(std::string_view str) {
  LanguageFontList list;
  // A table saved with a byte-order mark reads as if it had none.
  if (str.starts_with("\xEF\xBB\xBF")) str.remove_prefix(3);
  size_t pos = 0;
  int lineNumber = 0;
  while (pos < str.size()) {
    size_t end = str.find_first_of("\r\n", pos);
    std::string_view line = str.substr(pos, end == std::string_view::npos ? end : end - pos);
    if (end == std::string_view::npos) {
      pos = str.size();
    } else {
      // `pos` moves on before the line is examined, so every `continue` below still makes
      // progress. CRLF is stepped over as one ending: in "a\r\nb" `end` is 1 and `pos` becomes 3,
      // with no empty line between.
      pos = end + ((str[end] == '\r' && end + 1 < str.size() && str[end + 1] == '\n') ? 2 : 1);
    }
    // Empty and skipped lines count too, so the logged number is the line's position in the
    // resource, starting at 1.
    ++lineNumber;
    if (!line.empty() && line.front() == '\0') break;
    try {
      std::string_view trimmed = Trim(line);
      if (trimmed.empty()) continue;
      if (!engine::utf8::IsValid(trimmed)) {
        throw std::runtime_error(fmt::format("line {} is not valid UTF-8", lineNumber));
      }
      Fields fields = SplitTabs(trimmed);
      if (fields.count < 3) continue;
      // Line breaks are expanded only after the rows are cut, so "a{newline}b" stays one entry
      // whose text spans two lines.
      list.Add(LanguageString(std::string(fields.f[0]), ReplaceAll(fields.f[1], "{newline}", "\n"),
                              std::string(fields.f[2])));
    } catch (const std::exception& e) {
      DebugLog::LogError(fmt::format("{} {}", line, e.what()));
    }
  }
  return list;
}

bool LocalizationTable::LoadLanguage(EnLanguage language) {
  std::optional<std::string> text = engine::Resources::Default().LoadText(GetAssetPath(language));
  if (!text) {
    DebugLog::LogError(fmt::format(
        "LoadLanguage config failured,because of the {} language config was not found!",
        EnumText(language)));
    return false;
  }
  // The new list is complete before it takes the old one's place. Text without a single usable row
  // still counts as loaded and replaces the earlier table with an empty one.
  languages[language] = std::make_shared<const LanguageFontList>(Parse(*text));
  return true;
}

// The raw pointer does not keep the table alive; a caller that must hold it across a reload copies
// the shared pointer from `languages`.
const LanguageFontList* LocalizationTable::GetTable(EnLanguage language) const {
  auto it = languages.find(language);
  return it == languages.end() ? nullptr : it->second.get();
}

const LanguageString* LocalizationTable::GetEntry(EnLanguage language, std::string_view key) const {
  const LanguageFontList* table = GetTable(language);
  return table ? table->Find(key) : nullptr;
}
