/*
 * Decides whether a daily reward is due and opens its dialog over a fitting view. The series is
 * held here after Initialize, while the progress (claims made, first and last claim time) lives in
 * GameData. Show goes through HasRewards, which may reset that progress, so even asking can change
 * the player's state.
 */
#include "economy/rewards/new_player_rewards.h"

#include "app/base/common_utils.h"
#include "app/views/context_manager.h"
#include "app/views/scene_manager.h"
#include "data/player/game_data.h"
#include "data/player/player_info.h"
#include "engine/time/date_time.h"
#include "engine/time/wall_clock.h"

void NewPlayerRewardLogic::Initialize(std::map<int, std::string> rewards) { mNewPlayerRewards = std::move(rewards); }

std::optional<std::string> NewPlayerRewardLogic::GetRewards() const {
  if (!mNewPlayerRewards) return std::nullopt;
  // The number of claims made doubles as the 0-based day index: after 2 claims, key 2 holds the
  // third day's reward.
  auto found = mNewPlayerRewards->find(GameData::GetNewPlayerRewardTimes());
  if (found == mNewPlayerRewards->end()) return std::nullopt;
  return found->second;
}

bool NewPlayerRewardLogic::HasRewards() {
  if (!mNewPlayerRewards || mNewPlayerRewards->empty()) return false;
  const double n = static_cast<double>(mNewPlayerRewards->size());
  const engine::DateTime now = engine::WallClock::Now();
  auto daysSince = [&now](const engine::DateTime& time) { return CommonUtils::DaysBetween(now, time.ToLocalTime()); };
  const engine::DateTime zero;

  const int t = GameData::GetNewPlayerRewardTimes();
  // A player who never claimed has no series to lapse: the first claim starts one.
  const bool neverClaimed = t == 0 && GameData::GetFirstNewPlayerRewardTime() == zero &&
                            GameData::GetLastNewPlayerRewardTime() == zero;
  bool restart = false;
  if (t >= static_cast<int>(n)) {
    restart = true;
  } else if (!neverClaimed) {
    const engine::DateTime last = GameData::GetLastNewPlayerRewardTime().ToLocalTime();
    const bool claimedToday = last.Date() == now.Date();
    // A series of 7 first claimed on the 1st has lapsed on the 8th, when 7 days have passed,
    // unless a claim was already made that day.
    restart = daysSince(GameData::GetFirstNewPlayerRewardTime()) >= n && !claimedToday;
  }
  if (restart) {
    const ServerData* settings = PlayerSettings::Current();
    // With cycling off or no settings the method leaves before the reset, so the stored progress
    // stays as it was.
    if (settings == nullptr || !settings->newPlayerReward || !settings->newPlayerReward->IsCircleOn()) return false;
    GameData::ResetNewPlayerRewards();
  }
  if (GameData::GetNewPlayerRewardTimes() > 0 && GameData::GetFirstNewPlayerRewardTime() != zero &&
      daysSince(GameData::GetFirstNewPlayerRewardTime()) > n) {
    return false;
  }
  if (neverClaimed && !restart) return true;
  return daysSince(GameData::GetLastNewPlayerRewardTime()) >= 1;
}

bool NewPlayerRewardLogic::Show() {
  if (!HasRewards()) return false;
  const BaseContext* top = ContextManager::Instance().PeekContext();
  const UIType* topType = top ? &top->ViewType() : nullptr;
  // View types are compared by address, so only these very UIType objects match; with no context
  // on top, topType is null and nothing opens.
  if ((SceneManager::IsHome() && topType == &UIType::HomeView) ||
      (SceneManager::IsGame() && topType == &UIType::GameView)) {
    ContextManager::Instance().Push(std::make_shared<NewPlayerRewardsViewContext>());
    return true;
  }
  return false;
}
