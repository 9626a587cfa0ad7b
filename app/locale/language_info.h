// LanguageInfo: the fixed table of supported languages, each with its name in its own
// language, and the mapping from the device language to the language shown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/locale/en_language.h"

struct LanguageEntry {
  EnLanguage enLanguage = EnLanguage::system;
  // The device language the row stands for ("English", "ChineseSimplified", ...). Only
  // informational: GetDeviceLanguage holds the mapping that counts.
  std::string systemLanguage;
  std::string localDisplayName;
};

class LanguageInfo {
 public:
  // Every language in the order the pickers list them, `system` first.
  static const std::vector<LanguageEntry>& configs();

  // The language for the device's language (the platform's device facts).
  static EnLanguage GetDeviceLanguage();
  // The same for a device-language name; anything the game is not translated into is `en`.
  static EnLanguage LanguageForSystemLanguage(std::string_view systemLanguage);

  // The language's own name, or "UNKNOWN" for a value outside the table.
  static std::string GetLocalDisplayName(EnLanguage enLanguage);
  // The own names of every row in table order (11, `system` included); the same array on
  // every call.
  static const std::vector<std::string>& GetDisplayNames();
};
