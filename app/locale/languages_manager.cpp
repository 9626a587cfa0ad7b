/*
 * Resolves the stored language choice, loads the table of the resulting language and tells
 * subscribers about a change. A change runs in a fixed order, store, reload, notify, so a handler
 * that asks for a text is already served from the new table. Lookups resolve the choice again each
 * time instead of remembering a current language. Subscribers are held by owner address and must
 * remove themselves before that address dies.
 */
#include "app/locale/languages_manager.h"

#include <algorithm>
#include <string>

#include "app/base/parse_util.h"
#include "app/locale/language_info.h"
#include "engine/io/preferences.h"

// With nothing stored yet the default text is "system", so a first run follows the device.
EnLanguage LanguagesManager::LanguageType() {
  std::string stored = engine::Preferences::Default().GetText(PRE_LANGUAGE_KEY, "system");
  return ParseUtil::ParseEnum<EnLanguage>(stored);
}

void LanguagesManager::SetLanguageType(EnLanguage value) {
  engine::Preferences::Default().SetText(PRE_LANGUAGE_KEY, EnumText(value));
}

EnLanguage LanguagesManager::GetLanguageType(EnLanguage inputLanguage) {
  return inputLanguage == EnLanguage::system ? LanguageInfo::GetDeviceLanguage() : inputLanguage;
}

// Handlers receive the stored choices, not the resolved languages: going from `fr` to `system` on
// a German device notifies (fr, system), so a handler that needs `de` must call GetLanguageType().
void LanguagesManager::ChangeLanguage(EnLanguage enLanguage) {
  EnLanguage from = LanguageType();
  SetLanguageType(enLanguage);
  ReloadLanguageConfig();
  NotifyLanguageChanged(from, LanguageType());
}

void LanguagesManager::ReloadLanguageConfig() { ReloadLanguageConfig(GetLanguageType()); }

void LanguagesManager::ReloadLanguageConfig(EnLanguage enLanguage) {
  if (!languagesData_) languagesData_ = std::make_unique<LocalizationTable>();
  // Resolved once more because callers may pass `system`, and tables are keyed by concrete
  // languages only.
  languagesData_->LoadLanguage(GetLanguageType(enLanguage));
}

void LanguagesManager::Initialize() {
  if (!languagesData_) languagesData_ = std::make_unique<LocalizationTable>();
  ReloadLanguageConfig();
}

const LanguageString* LanguagesManager::GetLanguage(std::string_view key) {
  if (!languagesData_) ReloadLanguageConfig();
  return languagesData_->GetEntry(GetLanguageType(), key);
}

void LanguagesManager::RegisterEvent(const void* owner, Handler action) {
  if (IsQuit()) return;
  if (LanguagesManager* manager = Instance()) manager->AddHandler(owner, std::move(action));
}

void LanguagesManager::UnRegisterEvent(const void* owner) {
  if (IsQuit()) return;
  if (LanguagesManager* manager = Existing().Get()) manager->RemoveHandler(owner);
}

engine::Handle<LanguagesManager>& LanguagesManager::Existing() {
  static engine::Handle<LanguagesManager> existing;
  return existing;
}

void LanguagesManager::AddHandler(const void* owner, Handler action) {
  RemoveHandler(owner);
  OnLanguageChangedEvent.push_back({owner, std::move(action)});
}

void LanguagesManager::RemoveHandler(const void* owner) {
  std::erase_if(OnLanguageChangedEvent, [owner](const Subscription& s) { return s.owner == owner; });
}

void LanguagesManager::NotifyLanguageChanged(EnLanguage from, EnLanguage to) {
  // A handler may subscribe or unsubscribe others (a label destroyed by a view that rebuilds
  // on the change): call the list as it stood, skipping owners removed meanwhile.
  std::vector<Subscription> snapshot = OnLanguageChangedEvent;
  // Owners added during this pass are not in the snapshot and are first called at the next change.
  for (const Subscription& s : snapshot) {
    bool stillThere = std::any_of(OnLanguageChangedEvent.begin(), OnLanguageChangedEvent.end(),
                                  [&](const Subscription& live) { return live.owner == s.owner; });
    if (!stillThere || !s.handler) continue;
    // One failing handler is logged and the rest still run; this covers only exceptions derived
    // from std::exception.
    try {
      s.handler(from, to);
    } catch (const std::exception& e) {
      DebugLog::LogException(e);
    }
  }
}

void LanguagesManager::OnWake() {
  ComponentSingleton<LanguagesManager>::OnWake();
  // A duplicate destroys itself in the base wake; only the registered instance loads tables.
  if (Instance() != this) return;
  // Recorded before loading so that UnRegisterEvent can reach this instance without creating one.
  Existing() = engine::Handle<LanguagesManager>(this, lifeToken());
  Initialize();
}
