// In-build preview scenes of the economy's views, opened with `--scene NAME`. Each makes its
// own small catalogue and settings, puts the player in a state that shows the view's parts,
// and opens the view:
//   EconomyMissions     the mission view with claimable daily and achievement missions
//   EconomyAchievements the mission view scrolled to its claimable achievements
//   EconomyFlyCoins     a fly-coin burst into the coin widget, repeated
//   EconomyHonors       the honours view a few ranks up, with progress in two games
//   EconomyNewPlayerRewards  the day rewards on day 3
//   EconomySlotMachine  the slot machine, spinning
//   EconomyGiftAndWheel the gift button cooling down and the lucky wheel turning
//   EconomyCompensation a coin compensation dialog
//   EconomyPlayerLevel  the player level dialog
#pragma once

#include <memory>
#include <string_view>

class ServerData;

class EconomyScenes {
 public:
  static constexpr std::string_view kMissions = "EconomyMissions";
  static constexpr std::string_view kAchievements = "EconomyAchievements";
  static constexpr std::string_view kFlyCoins = "EconomyFlyCoins";
  static constexpr std::string_view kHonors = "EconomyHonors";
  static constexpr std::string_view kNewPlayer = "EconomyNewPlayerRewards";
  static constexpr std::string_view kSlot = "EconomySlotMachine";
  static constexpr std::string_view kGiftAndWheel = "EconomyGiftAndWheel";
  static constexpr std::string_view kCompensation = "EconomyCompensation";
  static constexpr std::string_view kPlayerLevel = "EconomyPlayerLevel";

  static void Register();
  // The settings the previews use (also handy for tests of the views).
  static std::shared_ptr<ServerData> PreviewSettings();
  // Catalogue, settings and save record of the previews.
  static void StartPreviewData();
};
