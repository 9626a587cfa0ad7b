// The games registry: the one table of the thirteen games and what the rest of the program and
// the tools need to know of each.
//
// Adding a game
//   1. Its folder, games/<group>/<game>/, with a CMakeLists.txt naming its library (see
//      the design note on games for what goes in it), and the group folder's CMakeLists.txt
//      adding it (`cogmere_add_subfolders()`).
//   2. Its row below in kGames exists already for all thirteen games: check its scene name and
//      pack format against the game's loader and content.
//   3. One line in games/registry/CMakeLists.txt, in the block of level loaders:
//        cogmere_game_loader(PLUMBER games_pipe_plumber games/pipe/plumber/plumber_level_store.h
//                            MakePlumberLevelStore)
//      naming the game type, the game's library, the header that declares its factory and the
//      factory, a free function `std::unique_ptr<ILevelLoader> Factory()`. At start-up the
//      desktop program calls games::RegisterLevelLoaders(), which hands every factory of that
//      list to LevelManager::RegisterLoader.
// Nothing else in shared files changes: the packer reads each game's pack format from kGames,
// the level manager gets its loaders from the list, and registry_test checks that every game of
// the catalogue has a row with a pack format.
//
// Where the rest lives: the game types' numbers and stored names are defined by GameType
// (app/base/game_type.h) because the save data stores them, and the home cards' icon names and
// colours by GameConst::UIGameInfo (app/base/game_const.h); the test holds this table to both.
#pragma once

#include <span>
#include <string_view>

#include "app/base/game_type.h"
#include "data/proto/pack_format.h"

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

// The row of a game type; nullptr for UNKNOW or a value without a row.
const GameInfo* Find(GameType type);
// The row whose stored name is exactly `name`; nullptr when none is.
const GameInfo* FindByStoredName(std::string_view name);

}  // namespace games
