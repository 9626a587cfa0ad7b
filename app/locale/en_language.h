// EnLanguage: the languages the game is translated into. The value names are the language
// codes of the stored choice ("KEY_LANGUAGETYPE") and of the table resources
// ("localization/bytes/fr"); `system` means "follow the device language".
#pragma once

#include <string>

#include "app/base/collections.h"
#include "app/core/enum_names.h"

enum class EnLanguage {
  system = 0,
  id = 1,  // Indonesian
  de = 2,
  en = 3,
  es = 4,
  fr = 5,
  pt = 6,
  ru = 7,
  tr = 8,
  zh = 9,  // Chinese, simplified script
  zf = 10, // Chinese, traditional script
};

inline constexpr EnumEntry<EnLanguage> kEnLanguageEntries[] = {
    {EnLanguage::system, "system"}, {EnLanguage::id, "id"}, {EnLanguage::de, "de"},
    {EnLanguage::en, "en"},         {EnLanguage::es, "es"}, {EnLanguage::fr, "fr"},
    {EnLanguage::pt, "pt"},         {EnLanguage::ru, "ru"}, {EnLanguage::tr, "tr"},
    {EnLanguage::zh, "zh"},         {EnLanguage::zf, "zf"},
};

// A text that names no language reads as `system`, so a damaged stored choice follows the
// device instead of showing nothing.
constexpr EnumInfo<EnLanguage> DescribeEnum(EnLanguage) {
  return {"EnLanguage", kEnLanguageEntries, EnLanguage::system};
}

// A language -> text map as settings assets store it (the font name per language of a
// MultiFontConfig).
class EnLanguageStringDictionary : public SerializableDictionary<EnLanguage, std::string> {};
