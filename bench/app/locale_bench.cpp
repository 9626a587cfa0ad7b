// The cost of localized texts: one key looked up in the shown language (the stored choice
// and the device language are read on every lookup), and a language change that rewrites a
// screenful of 200 labels.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/locale/languages_manager.h"
#include "app/locale/localize_util.h"
#include "app/locale/multi_text.h"
#include "engine/base/scoped_default.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/ui/text.h"

namespace {

struct LocaleWorld {
  LocaleWorld() : prefs(engine::Preferences::OpenInMemory()), usePrefs(*prefs), resources(COGMERE_ASSET_DIR),
                  useResources(resources) {}
  std::unique_ptr<engine::Preferences> prefs;
  engine::ScopedDefault<engine::Preferences> usePrefs;
  engine::Resources resources;
  engine::ScopedDefault<engine::Resources> useResources;
  engine::Runtime runtime;
};

void BM_GetString(benchmark::State& state) {
  LocaleWorld world;
  LanguagesManager::Instance()->ChangeLanguage(EnLanguage::de);
  for (auto _ : state) benchmark::DoNotOptimize(LocalizeUtil::GetString("str_Watchavideot1"));
}
BENCHMARK(BM_GetString);

void BM_LanguageChange200Labels(benchmark::State& state) {
  LocaleWorld world;
  const char* keys[] = {"str_coins", "str_Reward", "str_Continue", "str_Watchavideot1", "str_{0}day"};
  for (int i = 0; i < 200; ++i) {
    engine::Object* o = engine::Object::CreateUI("label");
    o->AddComponent<engine::UIText>();
    o->AddComponent<MultiText>()->SetFormatText(keys[i % 5], LocalizeUtil::Args(i));
  }
  LanguagesManager& manager = *LanguagesManager::Instance();
  bool chinese = false;
  for (auto _ : state) {
    chinese = !chinese;
    manager.ChangeLanguage(chinese ? EnLanguage::zh : EnLanguage::ru);
  }
}
BENCHMARK(BM_LanguageChange200Labels)->Unit(benchmark::kMillisecond);

}  // namespace
