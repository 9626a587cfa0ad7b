// Why the player's coins changed. The economy owns the meaning of each reason; the type lives
// here because the UI event bus carries it in its parameter block. The value names are sent
// as analytics texts.
#pragma once

#include "app/core/enum_names.h"

enum class CoinChangeType {
  compensation = 0,
  levelup = 1,
  shop = 2,
  chest = 3,
  daily = 4,
  hint = 5,
  hint_half = 6,
  unlock = 7,
  video = 8,
  mission = 9,
  levelup_double = 10,
  unlock_section = 11,
};

inline constexpr EnumEntry<CoinChangeType> kCoinChangeTypeEntries[] = {
    {CoinChangeType::compensation, "compensation"},
    {CoinChangeType::levelup, "levelup"},
    {CoinChangeType::shop, "shop"},
    {CoinChangeType::chest, "chest"},
    {CoinChangeType::daily, "daily"},
    {CoinChangeType::hint, "hint"},
    {CoinChangeType::hint_half, "hint_half"},
    {CoinChangeType::unlock, "unlock"},
    {CoinChangeType::video, "video"},
    {CoinChangeType::mission, "mission"},
    {CoinChangeType::levelup_double, "levelup_double"},
    {CoinChangeType::unlock_section, "unlock_section"},
};

constexpr EnumInfo<CoinChangeType> DescribeEnum(CoinChangeType) {
  return {"CoinChangeType", kCoinChangeTypeEntries, CoinChangeType::compensation};
}
