// The mini-games. The value is what records store; the name is part of the stored data too:
// it forms preference keys ("KEY_LAST_PLAY_SECTION" + name) and the entries of the unlock and
// lock records, so neither may change.
#pragma once

#include "app/core/enum_names.h"

enum class GameType {
  UNKNOW = -1,
  FLOW = 0,
  TANGRAM = 1,
  PLUMBER = 2,
  ESCAPE = 3,
  UNROLLBALL = 4,
  BLOCKS = 5,
  FILL = 6,
  ONESTROKE = 7,
  NUMBERLINK = 8,
  SUDOKU = 9,
  DOTLINE = 10,
  INKFOLD = 11,
  HUELANE = 12,
};

inline constexpr EnumEntry<GameType> kGameTypeEntries[] = {
    {GameType::UNKNOW, "UNKNOW"},         {GameType::FLOW, "FLOW"},
    {GameType::TANGRAM, "TANGRAM"},       {GameType::PLUMBER, "PLUMBER"},
    {GameType::ESCAPE, "ESCAPE"},         {GameType::UNROLLBALL, "UNROLLBALL"},
    {GameType::BLOCKS, "BLOCKS"},         {GameType::FILL, "FILL"},
    {GameType::ONESTROKE, "ONESTROKE"},   {GameType::NUMBERLINK, "NUMBERLINK"},
    {GameType::SUDOKU, "SUDOKU"},         {GameType::DOTLINE, "DOTLINE"},
    {GameType::INKFOLD, "INKFOLD"},       {GameType::HUELANE, "HUELANE"},
};

// A name that is no game type parses to UNKNOW, never to a real game (FLOW is 0).
constexpr EnumInfo<GameType> DescribeEnum(GameType) {
  return {"GameType", kGameTypeEntries, GameType::UNKNOW};
}
