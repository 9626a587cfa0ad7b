// The bridge fixture with what the advertisement code needs around it: in-memory preferences,
// the built asset tree with English texts, the main-thread dispatcher and the controller.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/base/main_thread_dispatcher.h"
#include "app/locale/languages_manager.h"
#include "engine/base/scoped_default.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "services/ads/puzzle_ad_controller.h"
#include "tests/services/sdk/sdk_fixture.h"

class AdsFixture : public SdkFixture {
 protected:
  AdsFixture()
      : prefs_(engine::Preferences::OpenInMemory()),
        usePrefs_(*prefs_),
        resources_(COGMERE_ASSET_DIR),
        useResources_(resources_) {}

  // Starts the bridge over the stand-in, the dispatcher and the controller, in English.
  void Start(Osk::Native::LocalSdkSettings settings = {}) {
    StartBridge(settings);
    LanguagesManager::Instance()->ChangeLanguage(EnLanguage::en);
    MainThreadDispatcher::Instance();
    runtime().Step();
    sdk().ClearCalls();
  }

  PuzzleAdController& Ads() { return *PuzzleAdController::Instance(); }

  // The events sent to the native tracker since the last ClearCalls, as "name {json}".
  std::vector<std::string> TrackedEvents() {
    std::vector<std::string> events;
    for (const auto& call : sdk().Calls()) {
      if (call.method != "trackEvent") continue;
      events.push_back(std::get<std::string>(call.args.at(0)) + " " +
                       std::get<std::string>(call.args.at(1)));
    }
    return events;
  }

  // The other native calls, as "method arg arg".
  std::vector<std::string> AdCalls() {
    std::vector<std::string> calls;
    for (const auto& call : sdk().Calls()) {
      if (call.method == "trackEvent") continue;
      std::string line = call.method;
      for (const auto& arg : call.args) {
        line += " " + (std::holds_alternative<std::string>(arg)
                           ? std::get<std::string>(arg)
                           : std::to_string(std::get<std::int32_t>(arg)));
      }
      calls.push_back(line);
    }
    return calls;
  }

 private:
  std::unique_ptr<engine::Preferences> prefs_;
  engine::ScopedDefault<engine::Preferences> usePrefs_;
  engine::Resources resources_;
  engine::ScopedDefault<engine::Resources> useResources_;
};
