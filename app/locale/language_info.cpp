/*
 * Answers which language the device asks for and what each language is called, from two constant
 * tables. Device names go through their own mapping list, while picker names come from configs(),
 * so supporting a further language takes a row in both. The player's stored choice plays no part
 * here; callers resolve `system` before or after asking.
 */
#include "app/locale/language_info.h"

#include <optional>

#include "engine/platform/platform.h"

const std::vector<LanguageEntry>& LanguageInfo::configs() {
  // The Russian name starts with the Latin capital P (U+0050), as the game has always shown it.
  static const std::vector<LanguageEntry> table = {
      {EnLanguage::system, "English", "系统默认"},
      {EnLanguage::id, "Indonesian", "Bahasa indonesia"},
      {EnLanguage::de, "German", "Deutsch"},
      {EnLanguage::en, "English", "English"},
      {EnLanguage::es, "Spanish", "Español"},
      {EnLanguage::fr, "French", "Français"},
      {EnLanguage::pt, "Portuguese", "Português"},
      {EnLanguage::ru, "Russian", "Pусский"},
      {EnLanguage::tr, "Turkish", "Türk dili"},
      {EnLanguage::zh, "ChineseSimplified", "中文简体"},
      {EnLanguage::zf, "ChineseTraditional", "中文繁体"},
  };
  return table;
}

EnLanguage LanguageInfo::LanguageForSystemLanguage(std::string_view systemLanguage) {
  struct Mapping {
    std::string_view device;
    EnLanguage language;
  };
  static constexpr Mapping kMappings[] = {
      {"Chinese", EnLanguage::zh},    {"ChineseSimplified", EnLanguage::zh},
      {"ChineseTraditional", EnLanguage::zf}, {"French", EnLanguage::fr},
      {"German", EnLanguage::de},     {"Indonesian", EnLanguage::id},
      {"Portuguese", EnLanguage::pt}, {"Russian", EnLanguage::ru},
      {"Spanish", EnLanguage::es},    {"Turkish", EnLanguage::tr},
  };
  // Names match whole and case-sensitively: "French" gives `fr`, while "french" or "Japanese" runs
  // off the end and gives `en`. "English" needs no row, because the fallback already yields `en`.
  for (const Mapping& m : kMappings) {
    if (m.device == systemLanguage) return m.language;
  }
  return EnLanguage::en;
}

EnLanguage LanguageInfo::GetDeviceLanguage() {
  return LanguageForSystemLanguage(engine::Platform::Device().Facts().systemLanguage);
}

std::string LanguageInfo::GetLocalDisplayName(EnLanguage enLanguage) {
  for (const LanguageEntry& entry : configs()) {
    if (entry.enLanguage == enLanguage) return entry.localDisplayName;
  }
  return "UNKNOWN";
}

const std::vector<std::string>& LanguageInfo::GetDisplayNames() {
  // Built once from configs() and in its order, so an index into this array is also the index of
  // the row: index 3 is "English" here and `en` there. Reordering the table moves both together.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const LanguageEntry& entry : configs()) out.push_back(entry.localDisplayName);
    return out;
  }();
  return names;
}
