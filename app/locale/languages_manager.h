// LanguagesManager: the player's language choice, the table of the language shown, and the
// subscribers told when the language changes.
//
// The choice is kept in the preferences under "KEY_LANGUAGETYPE" as the language code ("fr",
// or "system" to follow the device) and is never cached: every read goes to the preferences,
// so the shown language is always the stored choice resolved against the device language now.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/base/component_singleton.h"
#include "app/locale/en_language.h"
#include "app/locale/localization_table.h"

class LanguagesManager : public ComponentSingleton<LanguagesManager> {
 public:
  static constexpr std::string_view PRE_LANGUAGE_KEY = "KEY_LANGUAGETYPE";

  using Handler = std::function<void(EnLanguage from, EnLanguage to)>;
  // A handler is known by its owner (a component or any object address) so that it can be
  // removed; adding a second handler for the same owner replaces the first and moves it last.
  struct Subscription {
    const void* owner = nullptr;
    Handler handler;
  };

  // The stored choice (may be `system`); a text that is no language code reads as `system`.
  static EnLanguage LanguageType();
  static void SetLanguageType(EnLanguage value);

  // `inputLanguage` itself, or the device language for `system`.
  static EnLanguage GetLanguageType(EnLanguage inputLanguage);
  // The language shown: the stored choice resolved.
  static EnLanguage GetLanguageType() { return GetLanguageType(LanguageType()); }

  // Stores the choice, loads the shown language's table and notifies (old choice, new
  // choice), also when nothing changed.
  void ChangeLanguage(EnLanguage enLanguage);
  void ReloadLanguageConfig();
  void ReloadLanguageConfig(EnLanguage enLanguage);
  void Initialize();

  // The entry of `key` in the shown language's table, or nullptr. Loads the table first when
  // no table was loaded yet.
  const LanguageString* GetLanguage(std::string_view key);

  // Subscribers that may outlive the manager during shutdown use these: both do nothing while
  // the app quits, so no manager is made then. Removing never makes a manager either: without
  // one there is nothing to remove from.
  static void RegisterEvent(const void* owner, Handler action);
  static void UnRegisterEvent(const void* owner);

  void AddHandler(const void* owner, Handler action);
  void RemoveHandler(const void* owner);
  void NotifyLanguageChanged(EnLanguage from, EnLanguage to);
  int HandlerCount() const { return static_cast<int>(OnLanguageChangedEvent.size()); }

  void OnWake() override;
  // True while the app quits: nothing may make a manager then.
  static bool IsQuitting() { return IsQuit(); }

  const LocalizationTable* languagesData() const { return languagesData_.get(); }

 private:
  // The registered instance while it lives, without finding or making one.
  static engine::Handle<LanguagesManager>& Existing();

  std::unique_ptr<LocalizationTable> languagesData_;
  std::vector<Subscription> OnLanguageChangedEvent;
};
