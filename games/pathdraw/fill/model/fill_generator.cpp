/*
 * Makes levels by trial: TryOne deals random cells into roles, lets the solver judge the board and
 * keeps it with the path found. Next repeats this with counts drawn from the section's ranges,
 * Plain with no special cells, and MakeSection collects distinct levels and sorts them. All draws
 * come from the generator's one random source, so adding, dropping or reordering a draw changes
 * the levels a seed produces.
 */
#include "games/pathdraw/fill/model/fill_generator.h"

#include <algorithm>
#include <set>

namespace fill {

// Ranges include both ends, and counts not set stay 0. Numbers other than 1 to 3 get the last
// kind.
SectionKind ShippedSectionKind(int section) {
  SectionKind k;
  switch (section) {
    case 1:
      k.minLength = 5, k.maxLength = 6;
      k.minBlocked = 0, k.maxBlocked = 3;
      break;
    case 2:
      k.minLength = 6, k.maxLength = 7;
      k.minBlocked = 0, k.maxBlocked = 3;
      k.minCross = 1, k.maxCross = 2;
      break;
    case 3:
      k.minLength = 6, k.maxLength = 8;
      k.minBlocked = 0, k.maxBlocked = 3;
      k.minCross = 0, k.maxCross = 1;
      k.minHolePairs = 1, k.maxHolePairs = 2;
      break;
    default:
      k.minLength = 7, k.maxLength = 9;
      k.minBlocked = 1, k.maxBlocked = 4;
      k.minCross = 1, k.maxCross = 2;
      k.minHolePairs = 1, k.maxHolePairs = 2;
      break;
  }
  return k;
}

std::optional<FillGraphBuilder> FillLevelGenerator::TryOne(int length, int blocked, int cross, int holePairs) {
  ++tried;
  const int cells = length * length;
  std::vector<int> order(static_cast<std::size_t>(cells));
  for (int a = 0; a < cells; ++a) order[static_cast<std::size_t>(a)] = a;
  // Cells are dealt from the shuffled order through `next`, which only moves forward, so no cell
  // gets two roles.
  random.Shuffle(order);
  FillGraphBuilder b;
  b.length = length;
  std::size_t next = 0;
  b.start = order[next++];
  for (int k = 0; k < blocked; ++k) b.unfill.push_back(order[next++]);
  // Cross cells inside the board only: on an edge the path would have to end in one.
  for (int k = 0; k < cross && next < order.size(); ++next) {
    // On a side of 6, cell 13 is row 2, column 1 and qualifies, while 12 is in column 0 and is
    // passed over. A cell passed over is used up and cannot become a hole either.
    const int a = order[next];
    const int r = a / length, c = a % length;
    if (r == 0 || c == 0 || r == length - 1 || c == length - 1) continue;
    b.cross.push_back(a);
    ++k;
  }
  for (int k = 0; k < 2 * holePairs && next < order.size(); ++k) b.hole.push_back(order[next++]);
  // The deal can run out of cells before the counts are met; such a board is dropped, not kept
  // with fewer.
  if (static_cast<int>(b.cross.size()) < cross || static_cast<int>(b.hole.size()) < 2 * holePairs) return std::nullopt;
  if (!b.Problem().empty()) return std::nullopt;
  auto graph = FillGraphBuilder::Build(b);
  const auto path = graph->Solve(kind.maxSolveSteps);
  if (path.empty()) return std::nullopt;
  // Set for kept boards only, so it belongs to the level returned last.
  lastSteps = graph->LastSolve().steps;
  for (const FillVertex* v : path) b.answer.push_back(graph->IndexOf(v));
  return b;
}

// Every try draws the side and counts afresh, so one unlucky combination does not use up all the
// tries.
std::optional<FillGraphBuilder> FillLevelGenerator::Next(int maxTries, std::string* error) {
  for (int t = 0; t < maxTries; ++t) {
    const int length = random.IntInclusive(kind.minLength, kind.maxLength);
    const int blocked = random.IntInclusive(kind.minBlocked, kind.maxBlocked);
    const int cross = random.IntInclusive(kind.minCross, kind.maxCross);
    const int holes = random.IntInclusive(kind.minHolePairs, kind.maxHolePairs);
    if (auto level = TryOne(length, blocked, cross, holes)) return level;
  }
  if (error) *error = "no solvable board in " + std::to_string(maxTries) + " tries";
  return std::nullopt;
}

std::optional<FillGraphBuilder> FillLevelGenerator::Plain(int length, int maxTries) {
  for (int t = 0; t < maxTries; ++t)
    if (auto level = TryOne(length, 0, 0, 0)) return level;
  return std::nullopt;
}

std::vector<FillGraphBuilder> MakeSection(int section, int count, std::uint64_t seed, bool guideFirst, std::string* error) {
  FillLevelGenerator generator(ShippedSectionKind(section), seed);
  struct Made {
    FillGraphBuilder level;
    long steps;
  };
  // The steps are stored beside each level because the generator remembers only those of the last
  // one kept.
  std::vector<Made> made;
  std::set<std::string> seen;
  std::vector<FillGraphBuilder> out;
  if (guideFirst) {
    auto guide = generator.Plain(ShippedSectionKind(section).minLength);
    if (!guide) {
      if (error) *error = "no plain first level";
      return {};
    }
    out.push_back(*guide);
    seen.insert(guide->ToJson());
  }
  while (static_cast<int>(out.size() + made.size()) < count) {
    auto level = generator.Next(5000, error);
    if (!level) return {};
    // A repeat, also of the guide level, is skipped and the loop draws again.
    if (!seen.insert(level->ToJson()).second) continue;
    made.push_back({*level, generator.LastSteps()});
  }
  // The guide is already in `out`, so it stays first whatever its steps; ties keep the order of
  // generation.
  std::stable_sort(made.begin(), made.end(), [](const Made& a, const Made& b) {
    if (a.level.length != b.level.length) return a.level.length < b.level.length;
    return a.steps < b.steps;
  });
  for (auto& m : made) out.push_back(std::move(m.level));
  return out;
}

}  // namespace fill
