// What a reward text looks like to the player: its icon sprite and its display texts. The text
// itself is parsed by CommonUtils::ParseReward; granting it is GameData::GiveReward.
//
// Coin icons depend on the amount's place in the remote settings: among the timed-reward coin
// amounts (small, middle and large pile) or, for new-player rewards, whether it is the top
// amount of the series. The settings are those the player record uses (PlayerSettings).
#pragma once

#include <string>
#include <string_view>

class RewardTexts {
 public:
  // The small icon's sprite name, "" when there is none (logged for an unknown kind).
  static std::string GetRewardIcon(std::string_view rewardStr, bool newPlayer);
  // The big icon's sprite name; coins have no big icon ("" and logged, as for unknown kinds).
  static std::string GetRewardBigIcon(std::string_view rewardStr, bool newPlayer = false);
  // "20 coins", "50 xp", the localized half-price text, "OneMore & 30 coins"; "" otherwise.
  static std::string GetRewardText(std::string_view rewardStr);
  // "20", "50 xp", the localized short half-price text, "OneMore & 30 coins"; "" otherwise.
  static std::string GetRewardShortText(std::string_view rewardStr);
};
