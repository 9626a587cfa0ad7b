// Where an advertisement request comes from. The value names are the texts sent with the
// request's attribution events and passed back with every rewarded-video callback.
#pragma once

#include "app/core/enum_names.h"

// Source of an interstitial request.
enum class AdFrom { homepage = 0, gamepage = 1, sectionpage = 2, levelpage = 3, wakeup = 4, exitapp = 5 };

inline constexpr EnumEntry<AdFrom> kAdFromEntries[] = {
    {AdFrom::homepage, "homepage"},       {AdFrom::gamepage, "gamepage"},
    {AdFrom::sectionpage, "sectionpage"}, {AdFrom::levelpage, "levelpage"},
    {AdFrom::wakeup, "wakeup"},           {AdFrom::exitapp, "exitapp"},
};
constexpr EnumInfo<AdFrom> DescribeEnum(AdFrom) { return {"AdFrom", kAdFromEntries, AdFrom::homepage}; }

// Source of a rewarded-video request; callers pass the value's name as the `from` text.
enum class VideoFrom {
  gamepage = 0,
  shop = 1,
  sevenday_reward = 2,
  slotmachine_pop = 3,
  slotmachine_icon = 4,
  mission = 5,
  levelup_double = 6,
  preview = 7,
  promotion_shopclose = 8,
  trial_section = 9,
  game_tip = 10,
};

inline constexpr EnumEntry<VideoFrom> kVideoFromEntries[] = {
    {VideoFrom::gamepage, "gamepage"},
    {VideoFrom::shop, "shop"},
    {VideoFrom::sevenday_reward, "sevenday_reward"},
    {VideoFrom::slotmachine_pop, "slotmachine_pop"},
    {VideoFrom::slotmachine_icon, "slotmachine_icon"},
    {VideoFrom::mission, "mission"},
    {VideoFrom::levelup_double, "levelup_double"},
    {VideoFrom::preview, "preview"},
    {VideoFrom::promotion_shopclose, "promotion_shopclose"},
    {VideoFrom::trial_section, "trial_section"},
    {VideoFrom::game_tip, "game_tip"},
};
constexpr EnumInfo<VideoFrom> DescribeEnum(VideoFrom) {
  return {"VideoFrom", kVideoFromEntries, VideoFrom::gamepage};
}
