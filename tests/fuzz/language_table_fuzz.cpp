// A language table ("localization/bytes/<code>"): parsed, then every key it holds looked up.
#include "app/locale/localization_table.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  LanguageFontList table = LocalizationTable::Parse(fuzz::Text(data, size));
  for (const LanguageString& entry : table.languages) {
    // The first entry of a key is the one found.
    const LanguageString* found = table.Find(entry.Key);
    if (found == nullptr || found->Key != entry.Key) __builtin_trap();
  }
  (void)table.GetFontNames();
  (void)table.ToString();
  return 0;
}
