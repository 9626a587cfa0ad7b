/*
 * A looping one-second timer drives the counters, and the dialog queue reads the prompt time they
 * build up. The rating and privacy actions both set that time back to zero and raise a flag that
 * keeps the tick from adding to it again. The timer exists only between OnStart and OnDestroy, and
 * pausing the app pauses it.
 */
#include "services/playtime/game_play_time_logic.h"

#include "app/base/common_utils.h"
#include "app/base/debug_log.h"
#include "app/views/scene_manager.h"
#include "data/player/game_data.h"
#include "data/player/prefs_store.h"
#include "engine/base/checked_math.h"
#include "engine/core/handle.h"
#include "engine/platform/platform.h"
#include "engine/time/wall_clock.h"

bool GamePlayTimeLogic::NeedShow() { return GameData::SingleGamePlayTime() >= kPromptSeconds && SceneManager::IsGame(); }

bool GamePlayTimeLogic::Show() { return NeedShow(); }

void GamePlayTimeLogic::DoRateUs() {
  GameData::SetIsRateus(true);
  GameData::SetSingleGamePlayTime(0);
}

void GamePlayTimeLogic::DoPrivacy() {
  // Set before the link is checked, so the prompt time stops counting even when the address is
  // refused.
  GameData::IsPrivacy = true;
  GameData::SetSingleGamePlayTime(0);
  if (!engine::IsOpenableUrl(privacyPolicyUrl)) {
    DebugLog::LogError("GamePlayTimeLogic: the privacy page address is not a link");
    return;
  }
  engine::Platform::Urls().Open(privacyPolicyUrl);
}

void GamePlayTimeLogic::ResetSingleGamePlayTime() { GameData::SetSingleGamePlayTime(0); }

void GamePlayTimeLogic::OnSecondTick() {
  ++singleTime;
  // The stored counts stop at the largest int rather than wrapping.
  PrefsStore::Set(PrefsStore::KEY_GAME_PLAYTIME, engine::SaturatingAdd(GameData::GamePlayTime(), 1));
  if (!GameData::IsRateus() && !GameData::IsPrivacy) GameData::SetSingleGamePlayTime(GameData::SingleGamePlayTime() + 1);
  const engine::DateTime now = engine::WallClock::Now();
  // The restart comes before the addition below, so the first tick of a new day stores 1, not 0.
  if (CommonUtils::DaysBetween(now, GameData::TodayOnlineMoment()) >= 1) {
    GameData::SetTodayOnlineTime(0);
    GameData::SetTodayOnlineMoment(now);
  }
  GameData::SetTodayOnlineTime(engine::SaturatingAdd(GameData::TodayOnlineTime(), 1));
}

void GamePlayTimeLogic::OnStart() {
  // The count is static and would otherwise carry over from an earlier instance.
  singleTime = 0;
  // The timer holds a handle instead of a bare pointer, so a tick that comes after the component
  // is gone finds null and does nothing.
  engine::Handle<GamePlayTimeLogic> self(this);
  gameTimeTimer = Timer::Register(
      1.0f, [self] {
        if (GamePlayTimeLogic* logic = self.Get()) logic->OnSecondTick();
      },
      {}, /*isLooped=*/true, /*useRealTime=*/false);
}

void GamePlayTimeLogic::OnDestroy() {
  if (gameTimeTimer) gameTimeTimer->Cancel();
}

void GamePlayTimeLogic::OnAppPause(bool paused) {
  if (!gameTimeTimer) return;
  if (paused) {
    gameTimeTimer->Pause();
  } else {
    gameTimeTimer->Resume();
  }
}

void GamePlayTimeLogic::OnAppFocus(bool /*hasFocus*/) { GameData::GetActiveData().UpdateLastOnlineTime(); }
