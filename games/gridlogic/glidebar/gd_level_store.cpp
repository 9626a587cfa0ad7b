/*
 * Turns a level line into a checked board and hands out copies of the loaded one, so play on a
 * copy leaves the stored level unchanged.
 */
#include "games/gridlogic/glidebar/gd_level_store.h"

kit::Parsed<Glidebar::GdBoardState> GdLevelStore::ParseLevel(const kit::LevelSource& source) {
  std::string error;
  std::optional<Glidebar::GdBoardState> board = Glidebar::GdBoardState::ParseLevel(source.line, &error);
  if (!board) return kit::Parsed<Glidebar::GdBoardState>::Refuse(error);
  return {std::move(board), {}};
}

Glidebar::GdBoardState GdLevelStore::GetLevel() {
  const Glidebar::GdBoardState* level = CurrentLevel();
  return level ? level->Clone() : Glidebar::GdBoardState(6);
}
