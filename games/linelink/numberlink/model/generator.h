// The level generator's board: numbered cells placed at random on a lattice of every second row
// and column, every pair of neighbours joined by two lines, then thinned out by the designer with
// the board's own gestures. Each cell shows the total of its lines; the lines become the level's
// stored solution.
//
// `AutoThin` does the designer's part for the command-line generator: it keeps a random
// network of links that joins every cell without crossings, with one or two lines each.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "games/linelink/numberlink/model/board.h"
#include "games/kit/model/random.h"

namespace NumberLink {

class LevelGenerator : public BaseGameLevel {
 public:
  explicit LevelGenerator(int size = 5);

  bool isPointFinding = false;
  int pointCount = 0;  // 0: as many as the lattice holds
  std::function<void(const std::string&)> toastAction;
  std::array<Point, 4> pointArray{Point(0, 0), Point(0, 1), Point(1, 0), Point(1, 1)};
  int pointIndex = 0;
  // Seeded with 1 until the caller seeds it: the same board gives the same choices.
  kit::Random random{1};

  // Places new numbered cells. With `linkNow` the cells are linked at once; the scene links
  // them a moment later instead. Returns false when nothing was placed.
  bool GeneratePoint(bool linkNow = true);
  void SetPointCount(int count, bool linkNow = true) {
    pointCount = count;
    GeneratePoint(linkNow);
  }
  void LinkNumbers();
  void LinkPointNumber() { LinkNumbers(); }
  // The secondary button on a cell: takes its number away, or gives it back.
  void TogglePoint(const Point& p);
  // The level the board shows, or none (with the reason in the toast).
  std::optional<NumberLinkLevel> GetLevelData();

  struct ThinSettings {
    int doubleLinePercent = 40;  // of the kept links, how many keep both lines
    int extraLinkPercent = 25;   // of the links outside the spanning network, how many stay
  };
  // Removes links until a random crossing-free network that joins every cell is left. False
  // when no such network was found within a few tries (the board is then left linked).
  bool AutoThin(const ThinSettings& settings);

 protected:
  void OnLineAdded(const Point& p, Side side) override;
  void OnLineRemoved(const Point& p, Side side) override;

 private:
  void ShowTotal(const Point& p);
  void Toast(const std::string& text) const;
};

namespace NumberLinkUtils {
bool IsSameValue(const NumberValue* a, const NumberValue* b);
bool IsSameLevel(const NumberLinkLevel* a, const NumberLinkLevel* b);
}  // namespace NumberLinkUtils

// Counts the solutions of a level's numbers (the drawn links the rules accept), up to `limit`.
// Only the numbers are used; the stored per-side counts are ignored.
int CountSolutions(const NumberLinkLevel& level, int limit);

// One level for the command-line generator: a board of `size` with `points` numbered cells
// (0: the whole lattice), thinned with `settings` until its numbers have exactly one solution.
// None after `maxTries` boards.
struct GeneratedLevel {
  std::optional<NumberLinkLevel> level;
  int tries = 0;
  std::string failure;
};
GeneratedLevel GenerateUniqueLevel(int size, int points, const LevelGenerator::ThinSettings& settings,
                                   kit::Random& random, int maxTries = 200);

}  // namespace NumberLink
