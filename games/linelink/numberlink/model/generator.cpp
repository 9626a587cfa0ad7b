/*
 * Makes number-link boards by working backwards from a drawn answer. Cells go on a lattice of
 * every second row and column, each neighbouring pair gets two lines, random lines are taken away,
 * and the counts left around each cell become the hints. A backtracking counter then solves the
 * hints alone, without the board's lines, and a board is accepted only when it has exactly one
 * solution. The steps depend on their order: thinning works on the lines that linking drew, and
 * the hints are read from the counts that the line hooks keep up to date.
 */
#include "games/linelink/numberlink/model/generator.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

namespace NumberLink {

LevelGenerator::LevelGenerator(int size) : BaseGameLevel(size) {}

void LevelGenerator::Toast(const std::string& text) const {
  if (toastAction) toastAction(text);
  Log(text);
}

bool LevelGenerator::GeneratePoint(bool linkNow) {
  if (isPointFinding) return false;
  // The largest lattice starts in the corner. For size 5 it uses rows 0, 2 and 4, so m is 3 and at
  // most 9 cells fit.
  const int m = (cellSize + 1) / 2;
  if (m * m < pointCount) {
    Toast("点数超出最大值:" + std::to_string(m * m));
    return false;
  }
  std::vector<Point> cells;
  for (;;) {
    isPointFinding = true;
    ClearBoard();
    const Point start = pointArray[static_cast<std::size_t>(pointIndex % 4)];
    ++pointIndex;
    cells.clear();
    for (int x = start.x; x < cellSize; x += 2) {
      for (int y = start.y; y < cellSize; y += 2) cells.emplace_back(x, y);
    }
    isPointFinding = false;
    // A count of zero or less keeps the whole lattice instead of trimming it.
    if (pointCount <= 0) break;
    if (static_cast<int>(cells.size()) < pointCount) continue;  // the next start has more room
    while (static_cast<int>(cells.size()) > pointCount) {
      cells.erase(cells.begin() + random.Int(0, static_cast<int>(cells.size())));
    }
    break;
  }
  for (const Point& p : cells) CreateNumberItem(p.x, p.y);
  // Linking has to wait until every cell exists, because partners are found by searching the
  // board.
  if (linkNow) LinkNumbers();
  return true;
}

// Both line hooks call this after the base hook, so the total shown already reflects the change.
// The index is stored too, since GetLevelData copies these records out as hints.
void LevelGenerator::ShowTotal(const Point& p) {
  NumberValue& record = CountsAt(p);
  record.index = PointToIndex(p, cellSize);
  SetItemValue(p, record.GetTotal());
  ++revision;
}

void LevelGenerator::OnLineAdded(const Point& p, Side side) {
  BaseGameLevel::OnLineAdded(p, side);
  ShowTotal(p);
}

void LevelGenerator::OnLineRemoved(const Point& p, Side side) {
  BaseGameLevel::OnLineRemoved(p, side);
  ShowTotal(p);
}

void LevelGenerator::LinkNumbers() {
  ClearLines();
  for (int x = 0; x < cellSize; ++x) {
    for (int y = 0; y < cellSize; ++y) {
      if (!HasNumber(x, y)) continue;
      const Point p(x, y);
      NumberValue record;
      record.index = PointToIndex(p, cellSize);
      for (Side side : kSides) {
        // Any side with a partner starts at 2, the most a pair can hold, so a corner cell of a
        // full lattice totals 4 and an inner one 8.
        if (Find(p, side, 2)) record.SetValue(side, 2);
      }
      numberValueDict[p] = record;
    }
  }
  // Draw each pair from its right or lower end; the counts are at their cap already.
  std::vector<std::pair<Point, NumberValue>> records(numberValueDict.begin(), numberValueDict.end());
  // Walks a copy because AddLine leads to the hooks, which write numberValueDict. Looking only
  // left and up visits each pair once; a second visit would add a third line, which clears the
  // pair.
  for (const auto& [p, record] : records) {
    SetItemValue(p, record.GetTotal());
    if (auto left = FindLeft(p.x, p.y, 2)) {
      for (int i = 0; i < record.GetValue(Side::Left); ++i) AddLine(*left, p, LineColour::Normal);
    }
    if (auto top = FindTop(p.x, p.y, 2)) {
      for (int i = 0; i < record.GetValue(Side::Top); ++i) AddLine(*top, p, LineColour::Normal);
    }
  }
  ++revision;
}

void LevelGenerator::TogglePoint(const Point& p) {
  // Inside must be tested first, because GetItemValue indexes the array without a range check.
  if (!Inside(p) || GetItemValue(p) == 0) return;
  if (!HasNumber(p)) {
    CreateNumberItem(p.x, p.y);
  } else {
    DestroyNumberItem(p.x, p.y);
  }
}

std::optional<NumberLinkLevel> LevelGenerator::GetLevelData() {
  for (int x = 0; x < cellSize; ++x) {
    for (int y = 0; y < cellSize; ++y) {
      if (GetItemValue(Point(x, y)) != 0 && IsLineCrossed(x, y)) {
        Toast("不能有交叉的线");
        return std::nullopt;
      }
    }
  }
  for (const auto& [p, record] : numberValueDict) {
    if (record.GetTotal() == 0) {
      Toast("不能有单独的点");
      return std::nullopt;
    }
  }
  if (!AreAllNumbersLinked()) {
    Toast("所有的点必须相连");
    return std::nullopt;
  }
  NumberLinkLevel level;
  level.size = cellSize;
  // Hints follow the map's key order, so equal boards give equal lists; IsSameLevel compares them
  // position by position.
  for (const auto& [p, record] : numberValueDict) level.hints.push_back(record);
  return level;
}

namespace {

// Two links cross when one runs along a row, the other along a column, and each passes
// strictly between the other's ends.
bool Crosses(const PairKey& a, const PairKey& b) {
  const bool aRow = a[1] == a[3];
  const bool bRow = b[1] == b[3];
  if (aRow == bRow) return false;
  const PairKey& h = aRow ? a : b;
  const PairKey& v = aRow ? b : a;
  // Relies on both keys having the smaller coordinate first. Row link (0,2)-(4,2) and column link
  // (2,0)-(2,4) cross, as 0 < 2 < 4 holds both ways; links that only meet at an end do not.
  return h[0] < v[0] && v[0] < h[2] && v[1] < h[1] && h[1] < v[3];
}

struct UnionFind {
  std::vector<int> parent;
  explicit UnionFind(std::size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), 0); }
  int Root(int i) {
    while (parent[static_cast<std::size_t>(i)] != i) {
      // Points each visited node at its grandparent, which keeps later walks short.
      parent[static_cast<std::size_t>(i)] = parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(i)])];
      i = parent[static_cast<std::size_t>(i)];
    }
    return i;
  }
  // False means the two were already in one group, so callers can count successful joins to learn
  // whether everything is connected.
  bool Unite(int a, int b) {
    a = Root(a);
    b = Root(b);
    if (a == b) return false;
    parent[static_cast<std::size_t>(a)] = b;
    return true;
  }
};

}  // namespace

// Picks a random spanning tree of links that do not cross, adds some extra links, then removes
// lines to match. Nothing is removed until a tree is found, so a false result leaves the lines as
// they were.
bool LevelGenerator::AutoThin(const ThinSettings& settings) {
  std::vector<PairKey> links;
  for (const auto& [key, lines] : pointLineDict) links.push_back(key);
  std::map<Point, int> cellIds;
  for (int x = 0; x < cellSize; ++x) {
    for (int y = 0; y < cellSize; ++y) {
      if (HasNumber(x, y)) cellIds.emplace(Point(x, y), static_cast<int>(cellIds.size()));
    }
  }
  if (cellIds.size() < 2) return false;
  for (int attempt = 0; attempt < 20; ++attempt) {
    for (std::size_t i = links.size(); i > 1; --i) {
      std::swap(links[i - 1], links[static_cast<std::size_t>(random.Int(0, static_cast<int>(i)))]);
    }
    UnionFind groups(cellIds.size());
    std::vector<PairKey> kept;
    // Counts cells in the tree, beginning with one: 9 cells are connected after 8 joins.
    std::size_t joined = 1;
    auto free = [&kept](const PairKey& key) {
      return std::none_of(kept.begin(), kept.end(), [&key](const PairKey& k) { return Crosses(k, key); });
    };
    for (const PairKey& key : links) {
      const int a = cellIds.at(Point(key[0], key[1]));
      const int b = cellIds.at(Point(key[2], key[3]));
      if (groups.Root(a) != groups.Root(b) && free(key)) {
        groups.Unite(a, b);
        kept.push_back(key);
        ++joined;
      }
    }
    // An early pick can block a crossing link that the tree needed, so another shuffle may succeed
    // where this one failed.
    if (joined != cellIds.size()) continue;
    for (const PairKey& key : links) {
      if (std::find(kept.begin(), kept.end(), key) != kept.end()) continue;
      // The free lambda sees kept by reference, so extra links are also checked against the extras
      // added before them.
      if (random.Int(0, 100) < settings.extraLinkPercent && free(key)) kept.push_back(key);
    }
    for (const PairKey& key : links) {
      int target = 0;
      if (std::find(kept.begin(), kept.end(), key) != kept.end()) {
        target = random.Int(0, 100) < settings.doubleLinePercent ? 2 : 1;
      }
      const Point a(key[0], key[1]);
      const Point b(key[2], key[3]);
      while (LineCount(a, b) > target) RemoveLine(a, b);
    }
    return true;
  }
  return false;
}

namespace NumberLinkUtils {

bool IsSameValue(const NumberValue* a, const NumberValue* b) {
  // Null never equals anything, not even another null, because this test comes before the pointer
  // comparison.
  if (a == nullptr || b == nullptr) return false;
  if (a == b) return true;
  return a->index == b->index && a->values == b->values;
}

bool IsSameLevel(const NumberLinkLevel* a, const NumberLinkLevel* b) {
  if (a == nullptr || b == nullptr) return false;
  if (a == b) return true;
  if (a->size != b->size || a->hints.size() != b->hints.size()) return false;
  for (std::size_t i = 0; i < a->hints.size(); ++i) {
    if (!IsSameValue(&a->hints[i], &b->hints[i])) return false;
  }
  return true;
}

}  // namespace NumberLinkUtils

namespace {

// Counts the ways to give each link 0, 1 or 2 lines so that all hints are met, no used links cross
// and all cells are connected. Cells and links are referred to by their index in the vectors.
class SolutionCounter {
 public:
  SolutionCounter(const NumberLinkLevel& level, int limit) : limit_(limit) {
    std::map<Point, int> ids;
    for (const NumberValue& hint : level.hints) {
      const Point p = IndexToPoint(hint.index, level.size);
      // Ids must match positions in remaining_, which holds only if each hint names a different
      // cell.
      ids.emplace(p, static_cast<int>(ids.size()));
      remaining_.push_back(hint.GetTotal());
    }
    incident_.resize(ids.size());
    for (const auto& [p, id] : ids) {
      // Looking only right and down records each pair once.
      for (Side side : {Side::Right, Side::Bottom}) {
        if (auto partner = FindPartnerInLevel(level, p, side)) {
          const int e = static_cast<int>(ends_.size());
          ends_.push_back({id, ids.at(*partner)});
          keys_.push_back(BaseGameLevel::KeyOf(p, *partner));
          incident_[static_cast<std::size_t>(id)].push_back(e);
          incident_[static_cast<std::size_t>(ids.at(*partner))].push_back(e);
        }
      }
    }
    crossing_.resize(ends_.size());
    for (std::size_t a = 0; a < ends_.size(); ++a) {
      for (std::size_t b = a + 1; b < ends_.size(); ++b) {
        if (Crosses(keys_[a], keys_[b])) {
          crossing_[a].push_back(static_cast<int>(b));
          crossing_[b].push_back(static_cast<int>(a));
        }
      }
    }
    // -1 marks a link still undecided, as opposed to 0, decided to be empty.
    value_.assign(ends_.size(), -1);
  }

  int Count() {
    if (remaining_.empty()) return 0;
    Search();
    return found_;
  }

 private:
  int Other(int e, int cell) const {
    const auto& ends = ends_[static_cast<std::size_t>(e)];
    return ends[0] == cell ? ends[1] : ends[0];
  }
  bool Blocked(int e) const {
    for (int c : crossing_[static_cast<std::size_t>(e)]) {
      if (value_[static_cast<std::size_t>(c)] > 0) return true;
    }
    return false;
  }
  // The most a still open link can take at the cell.
  int OpenRoom(int e, int cell) const {
    if (value_[static_cast<std::size_t>(e)] >= 0 || Blocked(e)) return 0;
    // A partner that needs just 1 more line limits the link to 1; a finished partner closes it.
    return std::min(2, remaining_[static_cast<std::size_t>(Other(e, cell))]);
  }

  // Depth-first search that branches on the unfinished cell with the fewest open links, where
  // wrong choices show up soonest.
  void Search() {
    if (found_ >= limit_) return;
    int best = -1;
    int bestOpen = 1 << 30;
    for (std::size_t c = 0; c < remaining_.size(); ++c) {
      if (remaining_[c] == 0) continue;
      int room = 0;
      int open = 0;
      for (int e : incident_[c]) {
        const int r = OpenRoom(e, static_cast<int>(c));
        if (r > 0) {
          room += r;
          ++open;
        }
      }
      // A cell needing 5 with two open links can get 4 at most, so the branch is dead. Passing
      // this test also guarantees that the chosen cell has an open link to branch on below.
      if (room < remaining_[c]) return;
      if (open < bestOpen) {
        bestOpen = open;
        best = static_cast<int>(c);
      }
    }
    // Every cell is finished, so links still undecided count as empty.
    if (best < 0) {
      if (Connected()) ++found_;
      return;
    }
    int edge = -1;
    for (int e : incident_[static_cast<std::size_t>(best)]) {
      if (OpenRoom(e, best) > 0) {
        edge = e;
        break;
      }
    }
    const int other = Other(edge, best);
    const int most = std::min({2, remaining_[static_cast<std::size_t>(best)], remaining_[static_cast<std::size_t>(other)]});
    // Each value opens a separate branch, so no solution is counted twice. The amounts taken are
    // given back after each call, and the link is reopened after the loop.
    for (int v = most; v >= 0 && found_ < limit_; --v) {
      value_[static_cast<std::size_t>(edge)] = v;
      remaining_[static_cast<std::size_t>(best)] -= v;
      remaining_[static_cast<std::size_t>(other)] -= v;
      Search();
      remaining_[static_cast<std::size_t>(best)] += v;
      remaining_[static_cast<std::size_t>(other)] += v;
    }
    value_[static_cast<std::size_t>(edge)] = -1;
  }

  bool Connected() const {
    UnionFind groups(remaining_.size());
    std::size_t joined = 1;
    for (std::size_t e = 0; e < ends_.size(); ++e) {
      if (value_[e] > 0 && groups.Unite(ends_[e][0], ends_[e][1])) ++joined;
    }
    return joined == remaining_.size();
  }

  int limit_;
  int found_ = 0;
  std::vector<int> remaining_;
  std::vector<std::array<int, 2>> ends_;
  std::vector<PairKey> keys_;
  std::vector<std::vector<int>> incident_;
  std::vector<std::vector<int>> crossing_;
  std::vector<int> value_;
};

}  // namespace

// The search stops at the limit, so a result equal to it means that many or more.
int CountSolutions(const NumberLinkLevel& level, int limit) { return SolutionCounter(level, limit).Count(); }

GeneratedLevel GenerateUniqueLevel(int size, int points, const LevelGenerator::ThinSettings& settings,
                                   kit::Random& random, int maxTries) {
  GeneratedLevel result;
  LevelGenerator generator(size);
  generator.logSink = [](const std::string&) {};
  generator.random.Seed(random.Bits());
  for (result.tries = 1; result.tries <= maxTries; ++result.tries) {
    generator.pointCount = points;
    // Lack of room depends only on size and points, so another try could not help.
    if (!generator.GeneratePoint(true)) {
      result.failure = "the board of " + std::to_string(size) + " has no room for " + std::to_string(points) + " cells";
      return result;
    }
    if (!generator.AutoThin(settings)) continue;
    auto level = generator.GetLevelData();
    // A limit of 2 is enough to tell a unique solution from several.
    if (level && CountSolutions(*level, 2) == 1) {
      result.level = std::move(level);
      return result;
    }
  }
  // The loop ends with tries one past maxTries, so it is set back to the number of boards tried.
  result.tries = maxTries;
  result.failure = "no level with exactly one solution in " + std::to_string(maxTries) + " boards";
  return result;
}

}  // namespace NumberLink
