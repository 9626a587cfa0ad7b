// The table of the thirteen games: what the rest of the program, the packer and the tools need
// to know of each. Every game has its row here whether it is built yet or not; a game that is
// built joins the program through its module (games/kit/game_module.h) and one line in
// games/registry/CMakeLists.txt. The loaders take their scene name and pack format from here.
//
// The game types' numbers and stored names are defined by GameType (app/core/game_type.h)
// because the save data stores them, and the home cards' icon names and colours by
// GameConst::UIGameInfo (app/base/game_const.h); the registry test holds this table to both.
#pragma once

#include <span>
#include <string_view>

#include "app/core/game_type.h"
#include "games/kit/model/pack_format.h"

namespace games {

struct GameInfo {
  GameType type = GameType::UNKNOW;
  // The name the catalogue, the settings and the save data use ("PLUMBER").
  std::string_view storedName;
  // The number the records store: the value of `type`.
  int number = -1;
  // The game scene its level loader loads.
  std::string_view sceneName;
  // How its level packs lay out their levels.
  PackFormat packFormat = PackFormat::Unknown;
};

// Every game, in the order of the GameType numbers.
inline constexpr GameInfo kGames[] = {
    {GameType::FLOW, "FLOW", 0, "FlowGamePlay", PackFormat::Lines},
    {GameType::TANGRAM, "TANGRAM", 1, "TangramLevelLoader", PackFormat::JsonChapter},
    {GameType::PLUMBER, "PLUMBER", 2, "plumber_play", PackFormat::JsonSection},
    {GameType::ESCAPE, "ESCAPE", 3, "GlidebarGame", PackFormat::Lines},
    {GameType::UNROLLBALL, "UNROLLBALL", 4, "UnrollBallGame", PackFormat::JsonList},
    {GameType::BLOCKS, "BLOCKS", 5, "BlocksLevelLoader", PackFormat::JsonChapter},
    {GameType::FILL, "FILL", 6, "FillGame", PackFormat::Lines},
    {GameType::ONESTROKE, "ONESTROKE", 7, "OneStrokeLevelLoader", PackFormat::JsonChapter},
    {GameType::NUMBERLINK, "NUMBERLINK", 8, "NumberLinkGame", PackFormat::JsonList},
    {GameType::SUDOKU, "SUDOKU", 9, "Sudoku", PackFormat::Lines},
    {GameType::DOTLINE, "DOTLINE", 10, "DotLineGame", PackFormat::JsonList},
    {GameType::INKFOLD, "INKFOLD", 11, "InkfoldGame", PackFormat::JsonList},
    {GameType::HUELANE, "HUELANE", 12, "HuelaneGame", PackFormat::Lines},
};

inline std::span<const GameInfo> All() { return kGames; }

// The scene a game's loader loads, as its row names it; empty for a type without a row.
constexpr std::string_view SceneNameOf(GameType type) {
  for (const GameInfo& game : kGames) {
    if (game.type == type) return game.sceneName;
  }
  return {};
}

// The row of a game type; nullptr for UNKNOW or a value without a row.
const GameInfo* Find(GameType type);
// The row whose stored name is exactly `name`; nullptr when none is.
const GameInfo* FindByStoredName(std::string_view name);

}  // namespace games
