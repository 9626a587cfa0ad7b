// Every shipped level: it parses, every value is in range, its hint sequence wins within its
// limit in the game's rules, and a plain search written here (its own cell neighbours from the
// triangles' shared edges, its own areas and floods) confirms that the limit can be met. The
// level tool, run again, writes the same files.
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <set>
#include <map>
#include <sstream>
#include <unordered_map>

#include <gtest/gtest.h>

#include "games/colour/inkfold/model/inkfold_game.h"
#include "games/colour/inkfold/model/inkfold_layout.h"
#include "games/colour/inkfold/model/inkfold_sections.h"

namespace Inkfold {
namespace {

// Binary mode keeps the bytes as stored, which the comparison with the level tool's output needs.
// A file that cannot be opened gives an empty string, which ParseLevelList then reports as invalid
// JSON.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string SectionPath(int section) {
  return std::string(COGMERE_SOURCE_DIR) + "/content/levels/inkfold_" + std::to_string(section) + ".json";
}

std::vector<InkfoldLevelZip> Section(int section) {
  std::vector<std::string> errors;
  auto parsed = ParseLevelList(ReadFile(SectionPath(section)), InkfoldConfigs::Default(), kCellCount, kVerticalItemCount, &errors);
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  std::vector<InkfoldLevelZip> levels;
  for (auto& level : parsed) {
    // Refused levels are dropped, so positions in the result match those in the file only when no
    // level was refused.
    if (level) levels.push_back(*level);
  }
  return levels;
}

// ---- the independent search ----

// Cells are neighbours when their triangles share two corners (a layout without margins).
std::vector<std::vector<int>> SharedEdgeNeighbours() {
  InkfoldBoardSettings settings;
  // With a margin, neighbouring triangles would stand apart and have no corner in common.
  settings.itemMargin = 0;
  InkfoldLayout layout(settings, 1080, 1920, 5.0f, {0, 0});
  std::vector<std::array<Vec2, 3>> triangles;
  for (int i = 0; i < kCellCount; ++i) triangles.push_back(layout.CellTriangle(Point(i / kVerticalItemCount, i % kVerticalItemCount)));
  auto same = [](const Vec2& a, const Vec2& b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; };
  std::vector<std::vector<int>> neighbours(static_cast<std::size_t>(kCellCount));
  for (int a = 0; a < kCellCount; ++a) {
    for (int b = a + 1; b < kCellCount; ++b) {
      int shared = 0;
      for (const Vec2& p : triangles[static_cast<std::size_t>(a)]) {
        for (const Vec2& q : triangles[static_cast<std::size_t>(b)]) shared += same(p, q) ? 1 : 0;
      }
      // Two common corners make a common edge. Triangles that meet in a single corner are not
      // neighbours.
      if (shared >= 2) {
        neighbours[static_cast<std::size_t>(a)].push_back(b);
        neighbours[static_cast<std::size_t>(b)].push_back(a);
      }
    }
  }
  return neighbours;
}

// Finds out by trying moves whether a board can be brought to one colour. The constructor merges
// cells of equal colour into areas, and a state is then a string with one colour per area, so that
// a move repaints some characters. Areas are never merged later: Dfs gathers those joined by
// colour afresh for each state. The digits must cover all kCellCount cells.
class PlainSearch {
 public:
  explicit PlainSearch(const std::vector<int>& digits) {
    // The neighbours depend on the board alone, so they are worked out once and shared by all
    // searches.
    static const std::vector<std::vector<int>> cellNeighbours = SharedEdgeNeighbours();
    std::vector<int> areaOf(digits.size(), -1);
    for (int c = 0; c < kCellCount; ++c) {
      // Cells with digit 0 keep area -1: they take no part in the search and separate the areas
      // beside them.
      if (digits[static_cast<std::size_t>(c)] == 0 || areaOf[static_cast<std::size_t>(c)] >= 0) continue;
      const int area = static_cast<int>(start.size());
      start.push_back(static_cast<char>(digits[static_cast<std::size_t>(c)]));
      std::vector<int> todo{c};
      areaOf[static_cast<std::size_t>(c)] = area;
      while (!todo.empty()) {
        const int cell = todo.back();
        todo.pop_back();
        for (int n : cellNeighbours[static_cast<std::size_t>(cell)]) {
          if (areaOf[static_cast<std::size_t>(n)] < 0 && digits[static_cast<std::size_t>(n)] == digits[static_cast<std::size_t>(c)]) {
            areaOf[static_cast<std::size_t>(n)] = area;
            todo.push_back(n);
          }
        }
      }
    }
    adjacent.resize(start.size());
    for (int c = 0; c < kCellCount; ++c) {
      for (int n : cellNeighbours[static_cast<std::size_t>(c)]) {
        const int a = areaOf[static_cast<std::size_t>(c)];
        const int b = areaOf[static_cast<std::size_t>(n)];
        // Two areas that touch along several cells are listed several times. This costs a little
        // time but changes nothing, as Dfs marks areas as done.
        if (a >= 0 && b >= 0 && a != b) adjacent[static_cast<std::size_t>(a)].push_back(b);
      }
    }
    for (char color : start) colours.insert(color);
  }

  // Whether one colour can be left within `moves` moves.
  bool Within(int moves) { return Dfs(start, moves); }
  // The fewest moves, searching no further than `most`; -1 when more are needed.
  int Fewest(int most) {
    // The limit grows by one, so the first success is the minimum. Failures stay in `tried`
    // between rounds: a state that failed with 2 moves left is searched again when 3 are left.
    for (int m = 0; m <= most; ++m) {
      if (Within(m)) return m;
    }
    return -1;
  }

 private:
  static int Distinct(const std::string& state) {
    std::set<char> seen(state.begin(), state.end());
    return static_cast<int>(seen.size());
  }

  bool Dfs(const std::string& state, int moves) {
    const int distinct = Distinct(state);
    if (distinct <= 1) return true;
    // A move repaints a group of one colour and so removes at most one colour from the board: five
    // colours need at least four moves. This also ends the recursion, since with 0 moves left two
    // colours are already too many.
    if (distinct - 1 > moves) return false;
    // Only failures are remembered: a state that failed with as many moves fails again.
    if (auto it = tried.find(state); it != tried.end() && it->second >= moves) return false;
    std::vector<char> done(state.size(), 0);
    for (std::size_t a = 0; a < state.size(); ++a) {
      if (done[a]) continue;
      // The areas joined to `a` by its colour: one flood.
      std::vector<std::size_t> group{a};
      done[a] = 1;
      // The group grows while it is walked, so the loop goes by index; push_back could invalidate
      // iterators.
      for (std::size_t i = 0; i < group.size(); ++i) {
        for (int n : adjacent[group[i]]) {
          if (!done[static_cast<std::size_t>(n)] && state[static_cast<std::size_t>(n)] == state[a]) {
            done[static_cast<std::size_t>(n)] = 1;
            group.push_back(static_cast<std::size_t>(n));
          }
        }
      }
      for (char color : colours) {
        if (color == state[a]) continue;
        std::string next = state;
        for (std::size_t g : group) next[g] = color;
        if (Dfs(next, moves - 1)) return true;
      }
    }
    int& failed = tried.try_emplace(state, moves).first->second;
    // The deeper calls may have come back to this same state with fewer moves left and stored
    // that, so the larger number is kept.
    failed = std::max(failed, moves);
    return false;
  }

  std::string start;
  std::vector<std::vector<int>> adjacent;
  std::set<char> colours;
  std::unordered_map<std::string, int> tried;
};

// ---- the checks ----

TEST(InkfoldShippedLevels, EverySectionHasItsLevelsInRange) {
  for (int section = 1; section <= 4; ++section) {
    std::vector<std::string> errors;
    auto parsed = ParseLevelList(ReadFile(SectionPath(section)), InkfoldConfigs::Default(), kCellCount,
                                 kVerticalItemCount, &errors);
    EXPECT_EQ(parsed.size(), static_cast<std::size_t>(kLevelsPerSection)) << section;
    for (const std::string& e : errors) ADD_FAILURE() << "section " << section << ": " << e;
  }
}

TEST(InkfoldShippedLevels, HintsWinWithinTheLimitAndThePlainSearchConfirmsIt) {
  for (int section = 1; section <= 4; ++section) {
    std::vector<InkfoldLevelZip> levels = Section(section);
    std::map<int, int> gaps;  // limit - fewest, counted
    for (std::size_t i = 0; i < levels.size(); ++i) {
      SCOPED_TRACE("section " + std::to_string(section) + " level " + std::to_string(i + 1));
      const InkfoldLevelZip& zip = levels[i];
      InkfoldGame game;
      int wins = 0;
      game.gameSuccessEvent = [&] { ++wins; };
      game.SetLevelData(InkfoldLevelCodec::Decode(zip, InkfoldConfigs::Default(), kVerticalItemCount));
      const int limit = game.MaxCount();
      EXPECT_EQ(limit, static_cast<int>(zip.h.size()));
      // Every hint colour is offered by the menu.
      for (const InkfoldStep& step : game.LevelData()->userSteps) EXPECT_TRUE(game.ColorMenu().IndexOf(step.color));
      game.ShowGameHint();
      int taps = 0;
      // The bound ends the loop if the hint never goes away; taps then reaches limit + 1 and fails
      // the check below.
      while (game.ShownHint() && taps <= limit) {
        // The step is copied because the tap and the flood move the game on, and the shown hint
        // with it.
        const InkfoldStep step = *game.ShownHint();
        game.ColorMenu().Check(*game.ColorMenu().IndexOf(step.color));
        ASSERT_TRUE(game.Tap(step.point)) << "hint step " << taps + 1;
        game.CompleteFlood();
        ++taps;
      }
      EXPECT_EQ(wins, 1);
      EXPECT_EQ(taps, limit);

      PlainSearch search(DigitsOf(zip));
      EXPECT_TRUE(search.Within(limit)) << "the plain search found no win within " << limit;
      if (section <= 2) {
        const int fewest = search.Fewest(limit);
        EXPECT_GE(fewest, 1);
        // A result of -1 or 0 already fails the check above: either the limit is too low or the
        // board starts out won. Only the first two sections get this exact count.
        EXPECT_LE(limit - fewest, 2) << "limit " << limit << ", fewest " << fewest;
        ++gaps[limit - fewest];
      }
    }
    // How loose the small sections are, for the record.
    for (auto [gap, count] : gaps) {
      std::printf("section %d: %d levels with a limit %d above the fewest moves\n", section, count, gap);
    }
  }
}

TEST(InkfoldShippedLevels, TheLevelToolWritesTheSameFiles) {
  for (int section = 1; section <= 4; ++section) {
    auto text = MakeSection(section, SectionSeed(section), kLevelsPerSection, nullptr);
    ASSERT_TRUE(text) << section;
    // The comparison is byte by byte, so a change to the generator, the seeds or the JSON format
    // requires the level files to be written again.
    EXPECT_EQ(*text, ReadFile(SectionPath(section))) << "section " << section << " differs from its tool's output";
  }
}

TEST(InkfoldShippedLevels, SectionsGrowHarder) {
  auto average = [](const std::vector<InkfoldLevelZip>& levels, auto measure) {
    double sum = 0;
    for (const auto& l : levels) sum += measure(l);
    // An empty section gives 0 / 0, which is not a number, and the EXPECT_GE checks below fail on
    // it.
    return sum / static_cast<double>(levels.size());
  };
  double lastColours = 0;
  double lastLimit = 0;
  for (int section = 1; section <= 4; ++section) {
    auto levels = Section(section);
    const double colours = average(levels, [](const InkfoldLevelZip& l) { return ColorsLeft(DigitsOf(l)); });
    const double limit = average(levels, [](const InkfoldLevelZip& l) { return static_cast<double>(l.h.size()); });
    // Equal averages pass, so a section may match the one before it but not fall below it.
    EXPECT_GE(colours, lastColours) << section;
    EXPECT_GE(limit, lastLimit) << section;
    lastColours = colours;
    lastLimit = limit;
  }
  EXPECT_EQ(ColorsLeft(DigitsOf(Section(1)[0])), 3);
  EXPECT_EQ(lastColours, 5.0);
}

}  // namespace
}  // namespace Inkfold
