// Every shipped pipe level: it parses, its values are in range, it stands where its Id says,
// restored to its solution it passes the game's checker and an independent flood-fill written
// here, and the taps that bring its pipes round win it on the board.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <queue>
#include <set>
#include <sstream>

#include "games/pipe/plumber/model/board.h"
#include "games/pipe/plumber/model/solution.h"

namespace {

using namespace Plumber;

std::shared_ptr<PlumberSectionData> ReadSection(int section) {
  std::ifstream in(std::string(COGMERE_SOURCE_DIR) + "/content/levels/plumber_" + std::to_string(section) + ".json");
  std::stringstream s;
  s << in.rdbuf();
  return ParseSection(s.str());
}

// The openings (E, W, S, N as 0..3) of each shape and front, written out again for this test.
const std::map<int, std::map<int, std::set<int>>> kOpenings = {
    {1, {{1, {0}}, {2, {1}}, {3, {2}}, {4, {3}}}},
    {2, {{1, {0}}, {2, {1}}, {3, {2}}, {4, {3}}}},
    {3, {{1, {0, 1}}, {2, {2, 3}}, {3, {0, 1}}, {4, {2, 3}}}},
    {4, {{1, {0, 2}}, {2, {1, 2}}, {3, {1, 3}}, {4, {0, 3}}}},
    {5, {{1, {0, 1, 2}}, {2, {1, 2, 3}}, {3, {0, 1, 3}}, {4, {0, 2, 3}}}},
};

// Water spreads from each source through openings that face each other; a component fed by
// one colour shows it, by two pure colours their mix. Returns the empty text when the solved
// board is won: every pipe wet, no opening unanswered, every destination in its colour.
std::string FloodFill(const PlumberLevelData& level) {
  const int rows = level.MaxRow, columns = level.MaxCell;
  struct Piece { int cell; std::set<int> open; int colour; bool source, destination; };
  std::vector<Piece> pieces;
  for (const auto& p : level.Pipes) {
    pieces.push_back({p.Value, kOpenings.at(p.PipeNumber).at(p.TargetFront), static_cast<int>(p.eColor),
                      level.IsSource(p.Value), !level.IsSource(p.Value) && level.IsDestination(p.Value)});
  }
  auto neighbour = [&](int cell, int d) {
    const int r = cell / columns, c = cell % columns;
    const int dr[] = {0, 0, 1, -1}, dc[] = {1, -1, 0, 0};
    const int nr = r + dr[d], nc = c + dc[d];
    return nr < 0 || nr >= rows || nc < 0 || nc >= columns ? -1 : nr * columns + nc;
  };
  const int opposite[] = {1, 0, 3, 2};
  std::vector<std::vector<size_t>> links(pieces.size());
  for (size_t i = 0; i < pieces.size(); ++i) {
    for (int d : pieces[i].open) {
      const int n = neighbour(pieces[i].cell, d);
      bool answered = false;
      for (size_t j = 0; j < pieces.size(); ++j) {
        if (n >= 0 && pieces[j].cell == n && pieces[j].open.count(opposite[d])) {
          links[i].push_back(j);
          answered = true;
        }
      }
      if (!answered) return "an open end at cell " + std::to_string(pieces[i].cell);
    }
  }
  std::vector<int> component(pieces.size(), -1);
  int components = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (component[i] >= 0) continue;
    std::queue<size_t> queue;
    queue.push(i);
    component[i] = components;
    while (!queue.empty()) {
      const size_t k = queue.front();
      queue.pop();
      for (size_t j : links[k]) {
        if (component[j] < 0) {
          component[j] = components;
          queue.push(j);
        }
      }
    }
    ++components;
  }
  for (int c = 0; c < components; ++c) {
    std::set<int> colours;
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (component[i] == c && pieces[i].source) colours.insert(pieces[i].colour);
    }
    if (colours.empty()) return "a component without water";
    int water = *colours.begin();
    if (colours == std::set<int>{0, 1}) water = 3;       // blue + yellow
    else if (colours == std::set<int>{0, 2}) water = 4;  // blue + red
    else if (colours == std::set<int>{1, 2}) water = 5;  // yellow + red
    else if (colours.size() > 1) return "three waters in one component";
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (component[i] == c && pieces[i].destination && pieces[i].colour != water) {
        return "a destination of the wrong colour at cell " + std::to_string(pieces[i].cell);
      }
    }
  }
  return "";
}

TEST(ShippedLevels, EverySectionHasThirtyPlayableLevels) {
  int mixed = 0;
  for (int section = 1; section <= 4; ++section) {
    auto data = ReadSection(section);
    ASSERT_TRUE(data) << section;
    EXPECT_EQ(data->Id, section);
    ASSERT_GE(data->Levels.size(), 30u);
    for (size_t position = 0; position < data->Levels.size(); ++position) {
      const PlumberLevelData& level = data->Levels[position];
      const std::string where = "section " + std::to_string(section) + " level " + std::to_string(position);
      ASSERT_EQ(RefusalReason(level, static_cast<int>(position)), "") << where;

      PlumberLevelData solved = level;
      for (auto& pipe : solved.Pipes) pipe.CurrentFront = pipe.TargetFront;
      EXPECT_EQ(FloodFill(solved), "") << where;
      PlumberBoard check;
      check.Load(solved, static_cast<int>(position), false);
      EXPECT_TRUE(check.IsCompleted()) << where << ": restored to its solution the checker passes it";

      PlumberBoard board;
      board.Load(level, static_cast<int>(position), false);
      EXPECT_FALSE(board.IsCompleted()) << where << " starts solved";
      const auto taps = SolveByTaps(level);
      ASSERT_TRUE(taps) << where;
      for (int cell : *taps) board.Tap(cell);
      EXPECT_TRUE(board.IsCompleted()) << where;
      for (int d : level.Destinations) {
        for (const auto& pipe : level.Pipes) {
          if (pipe.Value == d && PipeColor::isMulColor(pipe.eColor)) ++mixed;
        }
      }
    }
  }
  EXPECT_GT(mixed, 30) << "the later levels mix colours";
}

TEST(ShippedLevels, SizesGrowFromFiveToTen) {
  auto first = ReadSection(1);
  auto last = ReadSection(4);
  ASSERT_TRUE(first && last);
  EXPECT_EQ(first->Levels.front().MaxRow, 5);
  EXPECT_EQ(last->Levels.back().MaxRow, 10);
}

// Level 0 of the first section teaches the game: one tap on each normal pipe, in the order of
// the level's records, solves it.
TEST(ShippedLevels, TheGuideLevelTakesOneTapPerPipeInRecordOrder) {
  auto data = ReadSection(1);
  ASSERT_TRUE(data);
  PlumberBoard board;
  board.Load(data->Levels[0], 0, true);
  board.OnLevelLoaded(true);
  board.StartGuide();
  ASSERT_GE(board.GuideQueue().size(), 2u);
  std::vector<PipeTile*> order(board.GuideQueue().begin(), board.GuideQueue().end());
  for (PipeTile* tile : order) {
    ASSERT_FALSE(board.IsCompleted());
    ASSERT_TRUE(board.CanClick(*tile));
    board.Tap(tile->Vertex);
  }
  EXPECT_TRUE(board.IsCompleted());
}

}  // namespace
