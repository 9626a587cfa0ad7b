// Every shipped rolling-ball level: read by hand for its ranges, then by the game's reader; the
// game's search wins it and its slides replay through the rules to a win; and a plain
// breadth-first search written here, with its own reading of the tiles, confirms that a winning
// track can be reached and in how few slides.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "games/gridlogic/unrollball/model/unrollball_play.h"
#include "games/gridlogic/unrollball/model/unrollball_solver.h"

namespace UnrollBall {
namespace {

std::string ReadSection(int section) {
  std::ifstream in(std::string(COGMERE_SOURCE_DIR) + "/content/levels/unrollball_" + std::to_string(section) + ".json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The independent check. Open sides of each tile value as a string of L R U D.
const std::array<const char*, 12> kSides = {"", "", "LU", "LD", "RU", "RD", "L", "R", "U", "D", "UD", "LR"};

struct Plain {
  int n = 0;
  int start = 0, end = 0;
  std::vector<bool> locked;

  // The cell beside `cell` on side s, or -1. Cells are x * n + y, y growing downwards.
  int Beside(int cell, char s) const {
    const int x = cell / n, y = cell % n;
    const int nx = x + (s == 'R') - (s == 'L');
    const int ny = y + (s == 'D') - (s == 'U');
    if (nx < 0 || ny < 0 || nx >= n || ny >= n) return -1;
    return nx * n + ny;
  }
  static char Back(char s) { return s == 'L' ? 'R' : s == 'R' ? 'L' : s == 'U' ? 'D' : 'U'; }
  static bool Opens(int tile, char s) { return std::string(kSides[static_cast<std::size_t>(tile)]).find(s) != std::string::npos; }

  // A ball from the start ray rolls through tiles entered by an open side, leaving by the other,
  // and must end in the end ray, entered by its one open side.
  bool Wins(const std::string& cells) const {
    const std::string startSides = kSides[static_cast<std::size_t>(cells[static_cast<std::size_t>(start)])];
    if (startSides.size() != 1 || cells[static_cast<std::size_t>(start)] < 6) return false;
    char out = startSides[0];
    int at = start;
    for (int steps = 0; steps < n * n; ++steps) {
      const int next = Beside(at, out);
      if (next < 0) return false;
      const int tile = cells[static_cast<std::size_t>(next)];
      const char in = Back(out);
      if (!Opens(tile, in)) return false;
      const std::string sides = kSides[static_cast<std::size_t>(tile)];
      if (next == end) return sides.size() == 1;
      if (sides.size() != 2) return false;
      out = sides[0] == in ? sides[1] : sides[0];
      at = next;
    }
    return false;
  }

  // The fewest slides to a win, or -1 when none is found among `limit` boards.
  int FewestSlides(const std::string& first, std::size_t limit) const {
    if (Wins(first)) return 0;
    std::unordered_set<std::string> seen{first};
    std::vector<std::string> layer{first};
    for (int depth = 1; !layer.empty() && seen.size() < limit; ++depth) {
      std::vector<std::string> next;
      for (const std::string& cells : layer) {
        for (int hole = 0; hole < n * n; ++hole) {
          if (cells[static_cast<std::size_t>(hole)] != 0 || locked[static_cast<std::size_t>(hole)]) continue;
          for (char s : {'L', 'R', 'U', 'D'}) {
            const int from = Beside(hole, s);
            if (from < 0 || locked[static_cast<std::size_t>(from)] || cells[static_cast<std::size_t>(from)] == 0) continue;
            std::string moved = cells;
            std::swap(moved[static_cast<std::size_t>(hole)], moved[static_cast<std::size_t>(from)]);
            if (!seen.insert(moved).second) continue;
            if (Wins(moved)) return depth;
            next.push_back(std::move(moved));
          }
        }
      }
      layer = std::move(next);
    }
    return -1;
  }
};

TEST(UnrollBallShippedLevelsTest, EveryLevelIsInRangeAndWonInItsFewestSlides) {
  int sizes[9] = {};
  for (int section = 1; section <= 4; ++section) {
    const std::string text = ReadSection(section);
    ASSERT_FALSE(text.empty()) << "section " << section;
    // By hand first: the shape and ranges of every record.
    const nlohmann::json doc = nlohmann::json::parse(text);
    ASSERT_TRUE(doc["list"].is_array());
    ASSERT_GE(doc["list"].size(), 30u) << section;
    std::vector<Plain> plains;
    std::vector<std::string> firsts;
    for (const auto& record : doc["list"]) {
      const std::vector<int> items = record["items"].get<std::vector<int>>();
      const std::vector<int> hints = record["hints"].get<std::vector<int>>();
      Plain p;
      while (p.n * p.n < static_cast<int>(items.size())) ++p.n;
      ASSERT_EQ(p.n * p.n, static_cast<int>(items.size()));
      ASSERT_TRUE(p.n >= 4 && p.n <= 8) << p.n;
      ++sizes[p.n];
      ASSERT_EQ(hints.size(), items.size());
      std::string cells;
      for (int v : items) {
        ASSERT_TRUE(v >= 0 && v <= 11) << v;
        cells.push_back(static_cast<char>(v));
      }
      for (int v : hints) ASSERT_TRUE(v >= 0 && v <= 11) << v;
      p.start = record["start"].get<int>();
      p.end = record["end"].get<int>();
      ASSERT_TRUE(p.start >= 0 && p.start < p.n * p.n && p.end >= 0 && p.end < p.n * p.n && p.start != p.end);
      ASSERT_GE(items[static_cast<std::size_t>(p.start)], 6);
      ASSERT_LE(items[static_cast<std::size_t>(p.start)], 9) << "the start holds a ray";
      ASSERT_GE(items[static_cast<std::size_t>(p.end)], 6);
      ASSERT_LE(items[static_cast<std::size_t>(p.end)], 9) << "the end holds a ray";
      p.locked.assign(items.size(), false);
      for (int index : record["locked"].get<std::vector<int>>()) {
        ASSERT_TRUE(index >= 0 && index < p.n * p.n) << index;
        p.locked[static_cast<std::size_t>(index)] = true;
      }
      ASSERT_TRUE(p.locked[static_cast<std::size_t>(p.start)] && p.locked[static_cast<std::size_t>(p.end)]);
      // The hints are a won board of their own.
      std::string solved;
      for (int v : hints) solved.push_back(static_cast<char>(v));
      EXPECT_TRUE(p.Wins(solved)) << "section " << section << " level " << plains.size() + 1 << ": its hints";
      plains.push_back(p);
      firsts.push_back(cells);
    }
    // Then the game's reader, search and rules, held to the plain search.
    const UnrollBallLevelList levels = ParseLevelList(text);
    ASSERT_EQ(levels.list.size(), plains.size());
    for (std::size_t i = 0; i < levels.list.size(); ++i) {
      const std::string where = "section " + std::to_string(section) + " level " + std::to_string(i + 1);
      const SolveResult solved = SolveLevel(levels.list[i]);
      ASSERT_TRUE(solved.Solved()) << where;
      EXPECT_FALSE(solved.slides.empty()) << where << " is won before a move";
      UnrollBallPlay play;
      play.SetLevelData(levels.list[i]);
      bool won = false;
      for (const Slide& s : solved.slides) {
        ASSERT_FALSE(won) << where;
        ASSERT_TRUE(play.BeginMove(s)) << where;
        won = play.EndMove().has_value();
      }
      EXPECT_TRUE(won) << where;
      EXPECT_EQ(plains[i].FewestSlides(firsts[i], 2000000), static_cast<int>(solved.slides.size())) << where;
    }
  }
  for (int n = 4; n <= 8; ++n) EXPECT_GT(sizes[n], 0) << "no level of " << n << " x " << n;
}

}  // namespace
}  // namespace UnrollBall
