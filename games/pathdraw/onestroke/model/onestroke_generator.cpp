/*
 * Builds puzzle levels by trial: random special places, then a weighted random walk, each step of
 * which the designer model must accept. The walk is replayed on paper to learn which joined pairs
 * can carry a direction, and pressed again into a second designer that has those directions from
 * the start. Any quota or check that fails ends the try with nothing, and GenerateChapter tries
 * again. All draws come from one GeneratorRandom passed by reference, so the order and number of
 * draws decide every later level.
 */
#include "games/pathdraw/onestroke/model/onestroke_generator.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "games/pathdraw/onestroke/model/onestroke_designer.h"
#include "games/pathdraw/onestroke/model/onestroke_lines.h"

namespace OneStroke {

namespace {

// Index and PlaceOf are inverses for places on the board; Index checks no range, so a column off
// the edge would give a place in a neighbouring row.
struct Place {
  int column = 0;
  int row = 0;
  int Index() const { return row * kNodeCount + column; }
};

Place PlaceOf(int index) { return {index % kNodeCount, index / kNodeCount}; }

// Twice the signed area of the triangle a, b, c.
long long Cross(Place a, Place b, Place c) {
  // The cast comes before the product, so it is computed in long long. Only the sign matters to
  // SegmentsClash: which side of a-b the point c lies on, with zero for a point on the line.
  return static_cast<long long>(b.column - a.column) * (c.row - a.row) -
         static_cast<long long>(b.row - a.row) * (c.column - a.column);
}

// Whether the segments a-b and c-d cross or overlap anywhere but at a shared end.
bool SegmentsClash(Place a, Place b, Place c, Place d) {
  const long long d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  const bool shareEnd = a.Index() == c.Index() || a.Index() == d.Index() || b.Index() == c.Index() || b.Index() == d.Index();
  if (d1 == 0 && d2 == 0) {
    // Collinear: they clash when they overlap in more than a point.
    auto key = [](Place p) { return std::pair{p.column, p.row}; };
    // Ordering by column and then row also sorts vertical segments. On one row, columns 0-2 and
    // 1-3 give a larger low end of 1 and a smaller high end of 2, so they clash; 0-2 and 2-4 give
    // 2 and 2, a mere touch.
    auto lo1 = std::min(key(a), key(b)), hi1 = std::max(key(a), key(b));
    auto lo2 = std::min(key(c), key(d)), hi2 = std::max(key(c), key(d));
    return std::max(lo1, lo2) < std::min(hi1, hi2);
  }
  // Two segments that are not collinear meet in one point at most, and here that point is the
  // shared end.
  if (shareEnd) return false;
  // Each segment must have the other's ends strictly on opposite sides. An end lying on the other
  // segment gives a zero and is no clash; the walk's steps have no used place between their ends,
  // so they do not meet that way.
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// The presses hold the nodes as pressed, not where a wormhole led. Each pair is kept in the
// direction it was first walked.
struct Walk {
  std::vector<int> presses;                          // every press, the start first
  std::vector<std::pair<int, int>> pairs;            // the pairs joined so far (each once)
};

// The designer with no files: it hands its saved chapter to the generator.
struct MemoryFiles {
  // The save callback captures this, so the object must stay in place and outlive the designer
  // using it; GenerateLevel declares it first for that reason.
  std::optional<OneStrokeChapterData> saved;
  OneStrokeChapterFiles Files() {
    return {[](int) { return std::optional<OneStrokeChapterData>(); },
            [this](const OneStrokeChapterData& chapter) {
              saved = chapter;
              return true;
            }};
  }
};

void MarkSpecials(OneStrokeDesigner& designer, const std::vector<std::pair<int, int>>& wormHoles,
                  const std::vector<int>& triggers, const std::vector<std::pair<int, int>>& directions) {
  for (auto [a, b] : wormHoles) designer.setWormHole(std::to_string(a), std::to_string(b));
  for (int t : triggers) designer.setTrigger(std::to_string(t));
  for (auto [a, b] : directions) designer.setDirection(std::to_string(a), std::to_string(b));
}

// A press counts only when the stroke grew by exactly one step, so a press the designer refuses
// comes back as false.
bool Press(OneStrokeDesigner& designer, int node) {
  const std::size_t before = designer.steps().size();
  designer.gotoIndex(node);
  return designer.steps().size() == before + 1;
}

}  // namespace

std::optional<OneStrokeLevelData> GenerateLevel(const GeneratorSpec& spec, int levelIndex, GeneratorRandom& random) {
  const int stride = std::clamp(spec.stride, 1, 2);
  // The upper bound keeps extent within kNodeCount, so low cannot become negative.
  const int span = std::clamp(spec.span, 2, (kNodeCount - 1) / stride + 1);
  const int extent = (span - 1) * stride + 1;  // places from the first used one to the last
  // With span 3 and stride 2 the extent is 5; on a board nine places wide low would be 2, and the
  // used columns 2, 4 and 6.
  const int low = (kNodeCount - extent) / 2;
  std::vector<int> region;
  for (int row = low; row < low + extent; row += stride) {
    for (int column = low; column < low + extent; column += stride) region.push_back(row * kNodeCount + column);
  }
  auto inRegion = [&](int column, int row) {
    return column >= low && column < low + extent && row >= low && row < low + extent && (column - low) % stride == 0 &&
           (row - low) % stride == 0;
  };

  // Special places first: wormhole pairs far enough apart to be worth a jump, and triggers.
  std::vector<int> taken;
  // Draws until a place is neither taken nor refused by accept, and gives -1 after 200 misses. It
  // does not reserve the place: the caller must add it to taken.
  auto freePlace = [&](auto&& accept) -> int {
    for (int guard = 0; guard < 200; ++guard) {
      const int place = region[static_cast<std::size_t>(random.Below(static_cast<int>(region.size())))];
      if (std::find(taken.begin(), taken.end(), place) == taken.end() && accept(place)) return place;
    }
    return -1;
  };
  std::vector<std::pair<int, int>> wormHoles;
  for (int i = 0; i < spec.wormHoles; ++i) {
    const int a = freePlace([](int) { return true; });
    if (a < 0) return std::nullopt;
    taken.push_back(a);
    const int b = freePlace([&](int p) {
      const Place pa = PlaceOf(a), pb = PlaceOf(p);
      // The distance is in board places, so multiplying by stride keeps it at three used places or
      // more; with stride 2 that is 6.
      return std::abs(pa.column - pb.column) + std::abs(pa.row - pb.row) >= 3 * stride;
    });
    if (b < 0) return std::nullopt;
    taken.push_back(b);
    wormHoles.emplace_back(a, b);
  }
  std::vector<int> triggers;
  for (int i = 0; i < spec.triggers; ++i) {
    const int t = freePlace([](int) { return true; });
    if (t < 0) return std::nullopt;
    taken.push_back(t);
    triggers.push_back(t);
  }
  auto isSpecial = [&](int node) { return std::find(taken.begin(), taken.end(), node) != taken.end(); };

  // The walk, pressed into a designer that knows the wormholes and triggers.
  MemoryFiles files;
  OneStrokeDesigner designer(files.Files());
  designer.load(std::to_string(1), std::to_string(levelIndex));
  MarkSpecials(designer, wormHoles, triggers, {});
  Walk walk;
  int start = -1;
  // The stroke starts on a plain place, so every wormhole and trigger is reached by a line.
  for (int guard = 0; guard < 100 && start < 0; ++guard) {
    const int place = region[static_cast<std::size_t>(random.Below(static_cast<int>(region.size())))];
    if (!isSpecial(place)) start = place;
  }
  if (start < 0 || !Press(designer, start)) return std::nullopt;
  walk.presses.push_back(start);
  std::map<std::string, int> lineCounts;
  std::set<int> visited{start};
  static constexpr int kKing[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  static constexpr int kKnight[8][2] = {{1, 2}, {2, 1}, {-1, 2}, {-2, 1}, {1, -2}, {2, -1}, {-1, -2}, {-2, -1}};
  int parallelPairs = 0;
  for (int made = 0; made < spec.lines;) {
    // Read from the designer instead of the last press, because after a wormhole the stroke goes
    // on from another node than the one pressed.
    const int current = designer.steps().back();
    const Place here = PlaceOf(current);
    const OneStrokeNode* currentNode = designer.nodes().Find(current);
    struct Candidate {
      int node;
      int weight;
    };
    std::vector<Candidate> candidates;
    auto consider = [&](int dx, int dy, int baseWeight) {
      const int column = here.column + dx * stride, row = here.row + dy * stride;
      if (!inRegion(column, row)) return;
      const int target = row * kNodeCount + column;
      // Wormhole partners are joined by the jump, so no line is drawn between them.
      if (currentNode != nullptr && currentNode->wormHoleIndex == target) return;
      // No used place may lie on the line (with a stride, the places between are never used).
      if (std::gcd(std::abs(dx), std::abs(dy)) > 1) return;
      const std::string key = OneStrokeNodeLines::getNodeLinesString(current, target);
      auto known = lineCounts.find(key);
      int weight = baseWeight;
      if (known != lineCounts.end()) {
        // Another line on a joined pair: only where the level is to have parallel lines.
        const bool wantMore = parallelPairs < spec.parallel || (spec.parallel > 0 && known->second >= 2);
        // With parallel at 1, a first pair may be doubled; after that single pairs are refused,
        // while the doubled pair may still get a third line. A fourth is always refused.
        if (!wantMore || known->second >= 3) return;
        // A second line weighs as much as a plain king's step, a third is rare.
        weight = known->second >= 2 ? 1 : 6;
      } else {
        for (auto [a, b] : walk.pairs) {
          if (SegmentsClash(PlaceOf(a), PlaceOf(b), here, PlaceOf(target))) return;
        }
        if (visited.contains(target)) weight += 4;  // closes a loop
      }
      // Unvisited special places pull the walk towards them, since a walk that misses one is
      // thrown away at the end.
      if (isSpecial(target) && !visited.contains(target)) weight += 8;
      candidates.push_back({target, weight});
    };
    for (const auto& m : kKing) consider(m[0], m[1], 6);
    if (spec.knightMoves) {
      for (const auto& m : kKnight) consider(m[0], m[1], 2);
    }
    if (candidates.empty()) return std::nullopt;
    int total = 0;
    for (const Candidate& c : candidates) total += c.weight;
    // Weighted draw: with weights 6, 10 and 2 the total is 18, and a pick of 7 passes the first (7
    // - 6 = 1) and falls in the second (1 < 10).
    int pick = random.Below(total);
    int chosen = candidates.back().node;
    for (const Candidate& c : candidates) {
      if (pick < c.weight) {
        chosen = c.node;
        break;
      }
      pick -= c.weight;
    }
    if (!Press(designer, chosen)) return std::nullopt;
    const std::string key = OneStrokeNodeLines::getNodeLinesString(current, chosen);
    int& count = lineCounts[key];
    if (count == 0) walk.pairs.emplace_back(current, chosen);
    // Testing for exactly 2 counts a pair once, however many lines follow.
    if (++count == 2) ++parallelPairs;
    walk.presses.push_back(chosen);
    visited.insert(chosen);
    // After a jump the stroke's end is the partner, so both ends of the wormhole count as visited.
    visited.insert(designer.steps().back());
    ++made;
  }
  if (parallelPairs < spec.parallel) return std::nullopt;
  for (auto [a, b] : wormHoles) {
    if (!visited.contains(a) || !visited.contains(b)) return std::nullopt;
  }
  for (int t : triggers) {
    if (std::find(walk.presses.begin() + 1, walk.presses.end(), t) == walk.presses.end()) return std::nullopt;
  }

  // One-way candidates: pairs walked in one orientation only, counting the triggers' turns.
  std::vector<std::pair<int, int>> oriented;  // designed orientation of each candidate pair
  // Replays the whole walk for each pair and asks whether one designed direction would allow every
  // pass over it.
  for (auto [a, b] : walk.pairs) {
    int designedFrom = -1;
    bool consistent = true;
    std::map<int, int> entries;  // trigger -> entries so far
    int from = walk.presses[0];
    for (std::size_t i = 1; i < walk.presses.size() && consistent; ++i) {
      const int pressed = walk.presses[i];
      if ((from == a && pressed == b) || (from == b && pressed == a)) {
        const int flips = entries[a] + entries[b];
        // Each entry into a trigger turns the lines at it, so an odd number of earlier entries
        // means the design pointed the other way. For trigger t, walking b to t gives b as the
        // designed start; the entry turns the line, and walking back t to b has one flip and gives
        // b again, so the pair stays consistent.
        const int orientedFrom = flips % 2 == 0 ? from : pressed;
        if (designedFrom == -1) designedFrom = orientedFrom;
        consistent = designedFrom == orientedFrom;
      }
      // Counted after the comparison: the line that enters a trigger is walked before its turn.
      if (std::find(triggers.begin(), triggers.end(), pressed) != triggers.end()) ++entries[pressed];
      int landing = pressed;
      for (auto [w1, w2] : wormHoles) {
        if (pressed == w1) landing = w2;
        if (pressed == w2) landing = w1;
      }
      from = landing;
    }
    // A line between wormhole partners is never walked; lines at a wormhole may be one-way.
    if (consistent && designedFrom != -1) oriented.emplace_back(designedFrom, designedFrom == a ? b : a);
  }
  std::vector<std::pair<int, int>> directions;
  auto atTrigger = [&](std::pair<int, int> pair) {
    return std::find(triggers.begin(), triggers.end(), pair.first) != triggers.end() ||
           std::find(triggers.begin(), triggers.end(), pair.second) != triggers.end();
  };
  // Every trigger gets a one-way line at it; then the rest at random.
  for (int t : triggers) {
    std::vector<std::pair<int, int>> at;
    for (auto pair : oriented) {
      // Skipping chosen pairs makes each trigger add a line of its own, even where one line joins
      // two triggers.
      if ((pair.first == t || pair.second == t) && std::find(directions.begin(), directions.end(), pair) == directions.end()) {
        at.push_back(pair);
      }
    }
    if (at.empty()) return std::nullopt;
    directions.push_back(at[static_cast<std::size_t>(random.Below(static_cast<int>(at.size())))]);
  }
  std::vector<std::pair<int, int>> rest;
  for (auto pair : oriented) {
    if (std::find(directions.begin(), directions.end(), pair) == directions.end()) rest.push_back(pair);
  }
  // The triggers' lines count towards oneWay: with oneWay 3 and two triggers, one more is drawn.
  // More triggers than oneWay simply give more directions.
  const int wanted = std::max(0, spec.oneWay - static_cast<int>(directions.size()));
  if (static_cast<int>(rest.size()) < wanted) return std::nullopt;
  for (int i = 0; i < wanted; ++i) {
    // Prefer lines at triggers: their turns are the puzzle.
    std::size_t pick = static_cast<std::size_t>(random.Below(static_cast<int>(rest.size())));
    // While the pick is away from triggers, each trigger line met replaces it with an even chance,
    // so a plain line can still win.
    for (std::size_t j = 0; j < rest.size() && !atTrigger(rest[pick]); ++j) {
      if (atTrigger(rest[j]) && random.Chance(50)) pick = j;
    }
    directions.push_back(rest[pick]);
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(pick));
  }

  // The same walk in a fresh designer with the directions marked, then saved.
  MemoryFiles finalFiles;
  OneStrokeDesigner author(finalFiles.Files());
  author.load(std::to_string(1), std::to_string(levelIndex));
  MarkSpecials(author, wormHoles, triggers, directions);
  for (int node : walk.presses) {
    // The directions now bind the stroke, so one refused press discards the level.
    if (!Press(author, node)) return std::nullopt;
  }
  author.save();
  if (!finalFiles.saved) return std::nullopt;
  const OneStrokeLevelData* level = FindLevel(*finalFiles.saved, levelIndex);
  // An empty result from CheckLevel is the condition for keeping the level.
  if (level == nullptr || !CheckLevel(*level).empty()) return std::nullopt;
  // Counts line ends per node. It takes a two-way line to be listed at both its nodes and a
  // one-way line only at its start, which is why the second loop adds to both ends.
  std::map<int, int> degree;
  for (const OneStrokeNode& node : level->nodes) {
    for (int target : Entries(node.nextIndexsTwoWay)) ++degree[target];
    for (int target : Entries(node.nextIndexsOneWay)) {
      ++degree[target];
      ++degree[node.nodeIndex];
    }
  }
  const auto branches = std::count_if(degree.begin(), degree.end(), [](const auto& entry) { return entry.second >= 3; });
  if (branches < spec.minBranches) return std::nullopt;
  // Copied out, as level points into finalFiles, which ends with this call.
  return *level;
}

GeneratorSpec SectionSpec(int section, int level, int count) {
  // t runs from 0 at the first level of the section to 1 at its last.
  const double t = count > 1 ? static_cast<double>(level) / (count - 1) : 0.0;
  // Adding 0.5 rounds to the nearest whole number for rising ranges: grow(4, 13) halfway is 4 + 5
  // = 9.
  auto grow = [&](int from, int to) { return from + static_cast<int>((to - from) * t + 0.5); };
  GeneratorSpec spec;
  switch (section) {
    case 1:
      // Plain figures; parallel lines from the middle of the section on.
      spec.lines = level == 0 ? 3 : grow(4, 13);
      spec.span = level < 10 ? 3 : (level < 20 ? 4 : 5);
      spec.stride = 2;
      // Level 12 introduces one doubled pair; from then on odd levels ask for two and even levels
      // for one.
      spec.parallel = level >= 12 ? (level == 12 ? 1 : 1 + level % 2) : 0;
      spec.minBranches = level < 2 ? 0 : std::min(1 + level / 6, 4);
      break;
    case 2:
      // One-way lines from the first level on, with parallel lines.
      spec.lines = level == 0 ? 5 : grow(7, 18);
      spec.span = level < 8 ? 4 : (level < 20 ? 5 : 7);
      spec.stride = level < 20 ? 2 : 1;
      // A cycle of three on a slow rise: level 14 asks for 1 + 2 + 1 = 4.
      spec.oneWay = level == 0 ? 1 : 1 + level % 3 + level / 10;
      spec.parallel = level < 3 ? 0 : level % 2;
      spec.knightMoves = level >= 20;
      spec.minBranches = level < 1 ? 0 : std::min(1 + level / 5, 5);
      break;
    case 3:
      // Wormholes from the first level on, with one-way and parallel lines.
      spec.lines = level == 0 ? 6 : grow(8, 20);
      spec.span = level < 12 ? 5 : (level < 22 ? 7 : 8);
      spec.stride = level < 12 ? 2 : 1;
      spec.wormHoles = level < 18 ? 1 : 1 + level % 2;
      spec.oneWay = level < 3 ? 0 : level % 3;
      spec.parallel = level < 3 ? 0 : (level + 1) % 2;
      spec.knightMoves = level >= 15;
      spec.minBranches = level < 1 ? 0 : std::min(2 + level / 5, 6);
      break;
    // Any section number other than 1 to 3 gets these settings.
    default:
      // Triggers from the first level on, then everything together on the full board.
      spec.lines = level == 0 ? 6 : grow(10, 26);
      spec.span = level < 6 ? 5 : (level < 18 ? 7 : 9);
      spec.stride = level < 6 ? 2 : 1;
      spec.triggers = level < 15 ? 1 : 1 + level % 2;
      // Includes the lines the triggers take: level 17 has two triggers and four one-way lines, so
      // two are drawn freely.
      spec.oneWay = level == 0 ? 1 : 2 + level % 3;
      spec.wormHoles = level < 5 ? 0 : level % 2;
      spec.parallel = level < 5 ? 0 : level % 3 == 0 ? 2 : 1;
      spec.knightMoves = level >= 10;
      spec.minBranches = level < 1 ? 0 : std::min(2 + level / 4, 7);
      break;
  }
  return spec;
}

std::optional<OneStrokeChapterData> GenerateChapter(int section, int count, std::uint32_t seed) {
  GeneratorRandom random(seed);
  OneStrokeChapterData chapter;
  chapter.chapterIndex = section;
  chapter.levels.emplace();
  for (int level = 0; level < count; ++level) {
    const GeneratorSpec spec = SectionSpec(section, level, count);
    std::optional<OneStrokeLevelData> made;
    // Failed tries use up draws too, so changing an early level's spec also changes the levels
    // after it.
    for (int attempt = 0; attempt < 5000 && !made; ++attempt) made = GenerateLevel(spec, level, random);
    // One level that cannot be made gives up the whole chapter, so a returned chapter has exactly
    // count levels, numbered from 0.
    if (!made) return std::nullopt;
    chapter.levels->push_back(std::move(*made));
  }
  return chapter;
}

}  // namespace OneStroke
