// Every shipped number-link level: it parses, keeps every rule of the stored form, its stored
// solution wins on the rules board, and a plain search written here (not the model's solver)
// finds a solution from the numbers alone.
#include <gtest/gtest.h>

#include <fstream>
#include <numeric>
#include <sstream>

#include "games/linelink/numberlink/model/generator.h"
#include "games/linelink/numberlink/model/rules.h"

namespace NumberLink {
namespace {

// A file that cannot be opened yields an empty string, not an error at this point.
std::string ReadSection(int section) {
  std::ifstream in(std::string(COGMERE_SOURCE_DIR) + "/content/levels/numberlink_" + std::to_string(section) + ".json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Links between horizontal and vertical neighbours of the numbered cells, tried 0, 1 or 2 lines
// each in order; a cell is checked as soon as its last link is decided.
class PlainSearch {
 public:
  explicit PlainSearch(const NumberLinkLevel& level) : size_(level.size) {
    grid_.assign(static_cast<std::size_t>(size_ * size_), -1);
    for (const NumberValue& v : level.hints) {
      // The id is the count of cells so far, so need_ and cellOf_ must grow together, right after
      // it is taken.
      grid_[static_cast<std::size_t>(v.index)] = static_cast<int>(need_.size());
      // Only the total is read. The stored lines per side never enter the search, which keeps it
      // independent of the stored solution.
      need_.push_back(v.GetTotal());
      cellOf_.push_back(v.index);
    }
    for (int id = 0; id < static_cast<int>(cellOf_.size()); ++id) {
      const int x = cellOf_[static_cast<std::size_t>(id)] / size_;
      const int y = cellOf_[static_cast<std::size_t>(id)] % size_;
      // Looking only towards larger x, and below towards larger y, records each pair once and with
      // its smaller coordinate first, which Cross relies on. The break at the first number keeps
      // links from jumping over a cell.
      for (int nx = x + 1; nx < size_; ++nx) {
        if (int other = grid_[static_cast<std::size_t>(nx * size_ + y)]; other >= 0) {
          links_.push_back({id, other, x, y, nx, y});
          break;
        }
      }
      for (int ny = y + 1; ny < size_; ++ny) {
        if (int other = grid_[static_cast<std::size_t>(x * size_ + ny)]; other >= 0) {
          links_.push_back({id, other, x, y, x, ny});
          break;
        }
      }
    }
    // Indices rise, so the last write leaves the highest link of each cell. A cell without links
    // keeps -1 and is first checked at the end of Try.
    lastLink_.assign(need_.size(), -1);
    for (int i = 0; i < static_cast<int>(links_.size()); ++i) {
      lastLink_[static_cast<std::size_t>(links_[static_cast<std::size_t>(i)].a)] = i;
      lastLink_[static_cast<std::size_t>(links_[static_cast<std::size_t>(i)].b)] = i;
    }
    count_.assign(links_.size(), 0);
    have_.assign(need_.size(), 0);
  }

  // Meant for one call per object: after a success the counts of the solution stay in place, while
  // a failed search leaves them at zero.
  bool Solve() { return Try(0); }

 private:
  struct Link {
    int a, b;
    int x1, y1, x2, y2;
  };

  static bool Cross(const Link& h, const Link& v) {
    // Strict comparisons, so links that merely share an end do not cross. (0,2)-(4,2) and
    // (2,0)-(2,4) do: 0 < 2 < 4 holds both ways. The order of the arguments matters, so callers
    // try both.
    return h.y1 == h.y2 && v.x1 == v.x2 && h.x1 < v.x1 && v.x1 < h.x2 && v.y1 < h.y1 && h.y1 < v.y2;
  }

  bool Try(std::size_t i) {
    if (i == links_.size()) {
      // Still needed after the checks along the way, because a cell without links was never closed
      // by one.
      for (std::size_t c = 0; c < need_.size(); ++c) {
        if (have_[c] != need_[c]) return false;
      }
      return Joined();
    }
    const Link& link = links_[i];
    for (int n = 0; n <= 2; ++n) {
      // Break rather than continue: if n lines are too many, or cross something, n + 1 would as
      // well.
      if (have_[static_cast<std::size_t>(link.a)] + n > need_[static_cast<std::size_t>(link.a)]) break;
      if (have_[static_cast<std::size_t>(link.b)] + n > need_[static_cast<std::size_t>(link.b)]) break;
      if (n > 0 && CrossesDrawn(i)) break;
      count_[i] = n;
      have_[static_cast<std::size_t>(link.a)] += n;
      have_[static_cast<std::size_t>(link.b)] += n;
      // No later link touches a closed cell, so its count must be exact now; this cuts off most
      // dead ends early.
      const bool closedA = lastLink_[static_cast<std::size_t>(link.a)] == static_cast<int>(i);
      const bool closedB = lastLink_[static_cast<std::size_t>(link.b)] == static_cast<int>(i);
      const bool ok = (!closedA || have_[static_cast<std::size_t>(link.a)] == need_[static_cast<std::size_t>(link.a)]) &&
                      (!closedB || have_[static_cast<std::size_t>(link.b)] == need_[static_cast<std::size_t>(link.b)]);
      if (ok && Try(i + 1)) return true;
      // Undone before the next n, which is a full count and not one line more.
      have_[static_cast<std::size_t>(link.a)] -= n;
      have_[static_cast<std::size_t>(link.b)] -= n;
      count_[i] = 0;
    }
    return false;
  }

  bool CrossesDrawn(std::size_t i) const {
    // Later links are still undecided, so only those before i can be in the way.
    for (std::size_t j = 0; j < i; ++j) {
      if (count_[j] > 0 && (Cross(links_[i], links_[j]) || Cross(links_[j], links_[i]))) return true;
    }
    return false;
  }

  bool Joined() const {
    std::vector<int> group(need_.size());
    std::iota(group.begin(), group.end(), 0);
    auto root = [&group](int c) {
      while (group[static_cast<std::size_t>(c)] != c) c = group[static_cast<std::size_t>(c)];
      return c;
    };
    for (std::size_t i = 0; i < links_.size(); ++i) {
      // Hangs one root below the other. If both ends already share a root, it is assigned to
      // itself and no loop arises.
      if (count_[i] > 0) group[static_cast<std::size_t>(root(links_[i].a))] = root(links_[i].b);
    }
    for (std::size_t c = 1; c < need_.size(); ++c) {
      if (root(static_cast<int>(c)) != root(0)) return false;
    }
    return true;
  }

  int size_;
  // grid_ is indexed by board cell and count_ by link; the others go by the cell ids given in the
  // constructor.
  std::vector<int> grid_, need_, cellOf_, lastLink_, count_, have_;
  std::vector<Link> links_;
};

// The stored solution drawn on the rules board wins it.
bool StoredSolutionWins(const NumberLinkLevel& level) {
  NumberLinkGame game(level.size);
  game.logSink = [](const std::string&) {};
  game.LayoutBoard(Rect{0, 10, 10, 10});
  int wins = 0;
  game.successEvent = [&wins] { ++wins; };
  game.SetLevelData(level);
  for (const NumberValue& v : level.hints) {
    const Point p = IndexToPoint(v.index, level.size);
    // Each link is stored at both ends, so drawing only right and down draws it once. A side
    // without a partner draws nothing, and the level then fails to win.
    for (Side side : {Side::Right, Side::Bottom}) {
      auto partner = game.FindNeighbour(p, side);
      for (int i = 0; i < v.GetValue(side) && partner; ++i) game.AddLine(p, *partner, LineColour::Normal);
    }
  }
  return wins == 1;
}

TEST(ShippedNumberLinkLevels, EverySectionHoldsThirtyPlayableLevels) {
  for (int section = 1; section <= 4; ++section) {
    SCOPED_TRACE("section " + std::to_string(section));
    NumberLinkLevelList list = ParseLevelList(ReadSection(section));
    // An assertion, because front() and back() below need a list that is not empty.
    ASSERT_GE(list.list.size(), 30u);
    int previousSize = 0;
    for (std::size_t i = 0; i < list.list.size(); ++i) {
      SCOPED_TRACE("level " + std::to_string(i));
      const NumberLinkLevel& level = list.list[i];
      EXPECT_EQ(ValidateLevel(level), "");
      EXPECT_GE(level.size, previousSize);  // the boards grow through the section
      previousSize = level.size;
      EXPECT_TRUE(StoredSolutionWins(level));
      EXPECT_TRUE(PlainSearch(level).Solve());
      // PlainSearch stops at its first solution, so uniqueness has to be asked of the model's
      // solver.
      EXPECT_EQ(CountSolutions(level, 2), 1);
    }
    EXPECT_EQ(list.list.front().size, 5);
    EXPECT_EQ(list.list.back().size, kMaxBoardSize);
  }
}

TEST(ShippedNumberLinkLevels, ThePlainSearchTellsUnsolvableLevels) {
  // The plus can only be joined by crossing; apart cells not at all.
  NumberLinkLevel plus;
  plus.size = 5;
  // An index is x * 5 + y: 2 is (0,2), 22 is (4,2), 10 is (2,0) and 14 is (2,4).
  for (auto [index, total] : {std::pair{2, 1}, std::pair{22, 1}, std::pair{10, 1}, std::pair{14, 1}}) {
    NumberValue v;
    v.index = index;
    // The whole total sits on one side, whichever it is, as the search reads only the sum.
    v.values = {total, 0, 0, 0};
    plus.hints.push_back(v);
  }
  EXPECT_FALSE(PlainSearch(plus).Solve());
  plus.hints.resize(2);  // (0,2) and (4,2): one line
  EXPECT_TRUE(PlainSearch(plus).Solve());
}

}  // namespace
}  // namespace NumberLink
