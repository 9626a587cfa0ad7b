// GamePlayTimeLogic counts play time once a second of scaled game time for the whole run: the
// run's seconds, the stored total play time, today's online time (restarted on the first tick
// of a new local calendar day) and the prompt play time that decides when the player is asked
// for a rating. It also carries the rating and privacy actions of the settings view and of the
// two rating prompts.
//
// It is an entry of the start-up dialog queue through NeedShow and Show: both hold once the
// prompt play time has reached 900 seconds while a game scene is active. Show opens no view.
// The queue's adapter (frontend/services/play_time_dialogs.h) forwards to these two.
//
// The timer is paused while the app is in the background; every focus change updates the
// player's continuous active days. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/base/component_singleton.h"
#include "app/base/timer.h"

class GamePlayTimeLogic : public BaseComponentSingleton<GamePlayTimeLogic> {
 public:
  // Prompt play time after which the rating prompt is due.
  static constexpr int kPromptSeconds = 900;
  // The privacy-policy page; the program may set another address.
  static inline std::string privacyPolicyUrl = "https://www.cogmere.example/privacy";

  bool NeedShow();
  bool Show();

  // The player chose to rate: stored for good, and the prompt play time starts over.
  void DoRateUs();
  // Opens the privacy page; the prompt play time stops counting for this run.
  void DoPrivacy();
  void ResetSingleGamePlayTime();

  // Seconds counted since the timer started in this run.
  static int SingleTime() { return singleTime; }

  void OnSecondTick();

  void OnStart() override;
  void OnDestroy() override;
  void OnAppPause(bool paused) override;
  void OnAppFocus(bool hasFocus) override;

  const std::shared_ptr<Timer>& timer() const { return gameTimeTimer; }

 private:
  std::shared_ptr<Timer> gameTimeTimer;
  static inline int singleTime = 0;
};
