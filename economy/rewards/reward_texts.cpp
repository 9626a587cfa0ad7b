/*
 * Turns a reward text into an icon name or a display text. Each method first splits the text into
 * a kind and an amount with ParseReward, gives "" if that fails, and then branches on the kind. A
 * new kind therefore has to be added to each of the four methods, or it ends in UnknownKind.
 */
#include "economy/rewards/reward_texts.h"

#include <fmt/format.h>

#include "app/base/common_utils.h"
#include "app/base/debug_log.h"
#include "app/base/game_const.h"
#include "app/locale/localize_util.h"
#include "data/player/player_info.h"

namespace {

// A key the table lacks gives "" without a log entry, unlike an unknown kind.
std::string IconOf(const std::map<std::string, std::string, std::less<>>& table, std::string_view key) {
  auto found = table.find(key);
  return found != table.end() ? found->second : std::string();
}

std::string UnknownKind(const std::string& kind) {
  DebugLog::LogError("UnKnown reward type:" + kind);
  return {};
}

}  // namespace

std::string RewardTexts::GetRewardIcon(std::string_view rewardStr, bool newPlayer) {
  std::string kind;
  int amount = -1;
  if (!CommonUtils::ParseReward(rewardStr, kind, amount)) return {};
  if (kind == "coin") {
    const ServerData* settings = PlayerSettings::Current();
    std::string key;
    if (newPlayer) {
      // Without settings the amount cannot be ranked, so a new player's coins fall back to the
      // plain "coin0" icon.
      const bool top = settings && settings->newPlayerReward && settings->newPlayerReward->IsTopCoinReward(amount);
      key = top ? "coin3" : "coin0";
    } else {
      const int i = settings && settings->timedReward ? settings->timedReward->IndexOfCoin(amount) : -1;
      // The amount has to match one in the timed-reward settings; otherwise, or without that
      // section, there is no icon and nothing is logged.
      if (i < 0) return {};
      // Index 0 takes "coin0", 1 and 2 take "coin1", and 3 or more take "coin2".
      key = i == 0 ? "coin0" : (i <= 2 ? "coin1" : "coin2");
    }
    return IconOf(GameConst::UIRewardsIco(), key);
  }
  if (kind == "xp" || kind == "halfOff" || kind == "oneMore") return IconOf(GameConst::UIRewardsIco(), kind);
  return UnknownKind(kind);
}

std::string RewardTexts::GetRewardBigIcon(std::string_view rewardStr, bool newPlayer) {
  (void)newPlayer;
  std::string kind;
  int amount = -1;
  if (!CommonUtils::ParseReward(rewardStr, kind, amount)) return {};
  // "coin" is left out here on purpose of the table lookup, so it runs on into UnknownKind.
  if (kind == "xp" || kind == "halfOff" || kind == "oneMore") return IconOf(GameConst::UIRewardsBigIco(), kind);
  return UnknownKind(kind);
}

std::string RewardTexts::GetRewardText(std::string_view rewardStr) {
  std::string kind;
  int amount = -1;
  if (!CommonUtils::ParseReward(rewardStr, kind, amount)) return {};
  if (kind == "coin") return fmt::format("{} {}", amount, LocalizeUtil::GetString("str_coins"));
  if (kind == "xp") return fmt::format("{} xp", amount);
  if (kind == "halfOff") return LocalizeUtil::GetString("str_hint50off");
  if (kind == "oneMore") return fmt::format("OneMore & {} coins", amount);
  return UnknownKind(kind);
}

// Differs from GetRewardText in two kinds: coins show the bare number, and halfOff uses a shorter
// localized string.
std::string RewardTexts::GetRewardShortText(std::string_view rewardStr) {
  std::string kind;
  int amount = -1;
  if (!CommonUtils::ParseReward(rewardStr, kind, amount)) return {};
  if (kind == "coin") return fmt::format("{}", amount);
  if (kind == "xp") return fmt::format("{} xp", amount);
  if (kind == "halfOff") return LocalizeUtil::GetString("str_50off");
  if (kind == "oneMore") return fmt::format("OneMore & {} coins", amount);
  return UnknownKind(kind);
}
