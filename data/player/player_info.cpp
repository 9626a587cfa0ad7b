/*
 * Applies coin and experience changes to the player record and tells the rest of the app about
 * them. A change updates the fields first, then reaches the value-changed handlers, the UI event
 * bus and analytics, in an order that differs by method. AddExp turns experience into level steps
 * through LevelUp, with costs read from the remote settings. Handlers run inside the call that
 * made the change, so they can see intermediate states such as a new level while more steps are
 * still to come.
 */
#include "data/player/player_info.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "app/base/analytics_manager.h"
#include "app/base/debug_log.h"
#include "app/base/timer.h"
#include "app/base/ui_event_center.h"
#include "data/content/game_content_manager.h"
#include "data/content/level_manager.h"
#include "data/player/player_hooks.h"
#include "engine/base/checked_math.h"

namespace {

std::string CurrentSectionName() {
  const ResponseSection* section = LevelManager::GetCurrentSection();
  return section ? section->GetEnglishName() : "UNKNOWN";
}

int LevelExp(int level) {
  const ServerData* settings = PlayerSettings::Current();
  return settings && settings->userLevel ? settings->userLevel->GetLevelExp(level) : 0;
}

}  // namespace

std::string ExpChange::ToString() const {
  return fmt::format("exp:{}->{},currentLevel:{},OldCoin:{}", BeforeValue, AfterValue, CurrentLevel, OldCoin);
}

std::shared_ptr<ServerData>& PlayerSettings::Slot() {
  // Built on first use, so code that runs during static start-up can call it too.
  static std::shared_ptr<ServerData> settings;
  return settings;
}

const ServerData* PlayerSettings::Current() {
  // Settings given through Use go first. The plain pointer does not keep the settings alive, and a
  // later Use may free them, so fetch it anew rather than storing it.
  if (Slot()) return Slot().get();
  return ServerConfig::Instance().GetServerData().get();
}

void PlayerInfo::SetMaxLevel(int maxLevel) {
  int held = std::clamp(maxLevel, 1, kHighestLevel);
  if (held != maxLevel) DebugLog::LogError(fmt::format("max level {} out of range, {} used", maxLevel, held));
  mMaxLevel = held;
}

void PlayerInfo::OnDeserialized() {
  int level = std::clamp(_level, 0, kHighestLevel);
  if (level != _level) {
    DebugLog::LogError(fmt::format("stored Level {} out of range, {} used", _level, level));
    _level = level;
  }
  if (_exp < 0) {
    DebugLog::LogError(fmt::format("stored Exp {} out of range, 0 used", _exp));
    _exp = 0;
  }
  // A price is only taken when the balance covers it, so a stored balance below 0 is damage.
  if (_coin < 0) {
    DebugLog::LogError(fmt::format("stored Coin {} out of range, 0 used", _coin));
    _coin = 0;
  }
}

void PlayerInfo::SetValues(int level, std::int64_t exp, int coin) {
  _level = level;
  _exp = exp;
  _coin = coin;
}

int PlayerInfo::AddValueChangedHandler(ValueChangedHandler handler) {
  // Ids count up and are not handed out again, so removing with an old id cannot hit a newer
  // handler.
  int id = nextHandlerId++;
  onValueChanged.emplace_back(id, std::move(handler));
  return id;
}

void PlayerInfo::RemoveValueChangedHandler(int id) {
  std::erase_if(onValueChanged, [id](const auto& entry) { return entry.first == id; });
}

void PlayerInfo::RaiseValueChanged() {
  // A handler may add or remove handlers; the call goes to the list as it stood.
  auto handlers = onValueChanged;
  for (auto& [id, handler] : handlers) {
    // Calling an empty std::function would throw, so it is skipped.
    if (handler) handler(*this);
  }
}

void PlayerInfo::ChangeCoin(int coin, CoinChangeType type, CoinChangeMissionType missionType, bool needEvent,
                            float delayDispatchEvent) {
  int oldCoin = _coin;
  _coin = engine::SaturatingAdd(_coin, coin);
  if (needEvent) {
    // The balances are captured now: going from 100 to 150 is reported as 100 and 150 even if
    // other changes happen before a delayed event is sent.
    UIEventParams params;
    params.int_param1 = oldCoin;
    params.int_param2 = _coin;
    params.bool_param1 = needEvent;
    params.float_param1 = delayDispatchEvent;
    params.enCoinChangeType = type;
    if (delayDispatchEvent > 0) {
      // With a delay the handlers run now and the event follows later; without one the event goes
      // out first and the handlers run after it.
      RaiseValueChanged();
      // params is captured by copy because the local is gone by the time the timer fires.
      Timer::Register(delayDispatchEvent, [params] {
        UIEventCenter::Instance().SendEventWithParams(UIEventType::Data_PlayerCoin_Changed, params);
      });
    } else {
      UIEventCenter::Instance().SendEventWithParams(UIEventType::Data_PlayerCoin_Changed, params);
      RaiseValueChanged();
    }
  } else {
    RaiseValueChanged();
  }

  // A change of 0 still notifies the handlers and the views, but is not reported to analytics.
  if (coin == 0) return;
  AnalyticsParams analytics;
  if (coin > 0) analytics["number"] = coin;
  if (type == CoinChangeType::mission) analytics["missiontype"] = missionType;
  if (coin > 0) {
    analytics["from"] = type;
  } else {
    // For a price, "type" holds the reason and "from" the current game; for a gain, "from" holds
    // the reason.
    analytics["type"] = type;
    analytics["from"] = LevelManager::gameType;
    if (type == CoinChangeType::hint || type == CoinChangeType::hint_half) {
      analytics["section"] = CurrentSectionName();
      analytics["level"] = LevelManager::currentLevel + 1;
    } else if (type == CoinChangeType::unlock_section) {
      std::string name = "UNKNOWN";
      if (const auto& sectionId = PlayerHooks::Get().unlockSectionViewSectionId) {
        if (const ResponseSection* section = GameContentManager::Instance().GetSection(LevelManager::gameType, sectionId())) {
          name = section->GetEnglishName();
        }
      }
      analytics["section"] = name;
    }
  }
  // The amount is sent without its sign, as the choice of event already tells a gain from a price.
  AnalyticsManager::SendEvent(coin > 0 ? AnalyticsEvent::gameplay_AddCoin : AnalyticsEvent::gameplay_CostCoin,
                              static_cast<float>(std::abs(coin)), analytics);
}

void PlayerInfo::AddExp(int exp, XpChangeType type) {
  AnalyticsParams analytics{{"number", exp}};
  if (type == XpChangeType::level_complete) {
    analytics["from"] = LevelManager::gameType;
    analytics["section"] = CurrentSectionName();
    analytics["level"] = LevelManager::currentLevel + 1;
  } else {
    analytics["from"] = type;
  }
  AnalyticsManager::SendEvent(AnalyticsEvent::gameplay_AddXp, static_cast<float>(exp), analytics);

  std::int64_t old = _exp;
  _exp = engine::SaturatingAdd<std::int64_t>(old, exp);
  UIEventParams log;
  // Sent before any level step, so it carries the old level and the full sum before costs are
  // taken.
  log.int_param1 = _level;
  log.int_param2 = _coin;
  log.long_param1 = old;
  log.long_param2 = _exp;
  UIEventCenter::Instance().SendEventWithParams(UIEventType::Data_PlayerExp_ChangeLog, log);

  int next = _level + 1;
  // With a cap of 200, a player at level 199 has next = 200 and gains no more levels.
  if (next >= mMaxLevel) {
    DebugLog::LogError("maxlevel");
    // No level to gain and no bar to fill, but the experience is kept: the owner stores it.
    RaiseValueChanged();
    return;
  }
  // Every turn raises the level by one toward the cap, so the loop ends within the levels
  // that exist.
  while (_level < mMaxLevel) {
    int need = LevelExp(next);
    // If level 4 costs 100 and level 5 costs 120, a player at level 3 with 250 experience goes to
    // 150, then 30, and ends at level 5 with 30 left. The test against 1 stops the loop at an
    // empty bar even when a level costs 0.
    if (_exp < 1 || _exp < need) break;
    if (next >= mMaxLevel) {
      DebugLog::LogError("maxlevel");
      break;
    }
    // The step's experience is taken before the level-up is told, so that the record the
    // level-up stores never holds the new level together with the experience it cost.
    _exp = engine::SaturatingAdd<std::int64_t>(_exp, -static_cast<std::int64_t>(need));
    LevelUp();
    next = _level + 1;
  }
  RaiseValueChanged();
  UIEventParams changed;
  // The second value is what remains after the steps, so it can be lower than the first although
  // experience was added.
  changed.long_param1 = old;
  changed.long_param2 = _exp;
  UIEventCenter::Instance().SendEventWithParams(UIEventType::Data_PlayerExp_Changed, changed);
}

void PlayerInfo::LevelUp() {
  int old = _level;
  _level = old + 1;
  // The handlers run with the new level already set and before OnLevelUp, so the raised level is
  // handed on before anything that follows from it. The bus event comes last, when those calls
  // have returned.
  RaiseValueChanged();
  if (OnLevelUp) OnLevelUp(old, _level);
  if (const auto& progress = PlayerHooks::Get().onPlayerLevelUp) progress();
  AnalyticsManager::SendEvent(AnalyticsEvent::gameplay_lvup, 0, AnalyticsParams{{"lv", _level}});
  UIEventParams params;
  params.int_param1 = old;
  params.int_param2 = _level;
  UIEventCenter::Instance().SendEventWithParams(UIEventType::Data_PlayerLevel_Changed, params);
}
