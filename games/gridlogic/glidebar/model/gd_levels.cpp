#include "games/gridlogic/glidebar/model/gd_levels.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "games/kit/model/random.h"
#include "games/gridlogic/glidebar/model/gd_generator.h"

namespace Glidebar {
namespace {

// Sets of more positions than this are loose boards with much free space; their hardest
// positions are easy and walking them is slow.
constexpr std::size_t kMaxPositions = 60000;
// A chain ends after this many changes without a harder board.
constexpr int kStaleSteps = 40;
constexpr int kChainSteps = 160;

GdBlock RandomBlock(kit::Random& random, int n, int id) {
  const bool horizontal = random.Int(0, 2) == 0;
  const int length = random.Int(0, 10) < 7 ? 2 : 3;
  const int fixed = random.Int(0, n);
  const int pos = random.Int(0, n - length + 1);
  return GdBlock(horizontal ? GdOrientation::Horizontal : GdOrientation::Vertical,
                 horizontal ? GdCell{fixed, pos} : GdCell{pos, fixed}, length, id);
}

// One change of a board: a block taken away, one added, or one replaced by another. IDs are
// given again in list order, so the target stays ID 1.
GdBoardState Change(const GdBoardState& board, kit::Random& random) {
  std::vector<GdBlock> blocks = board.blocks();
  const int op = random.Int(0, 3);
  if (op != 1 && blocks.size() > 2) blocks.erase(blocks.begin() + random.Int(1, static_cast<int>(blocks.size())));
  GdBoardState changed(board.length());
  int id = 1;
  for (GdBlock b : blocks) {
    b.ID = id++;
    changed.AddBlock(b, -1);
  }
  if (op == 0) return changed;
  const int targetRow = board.Target().first.x;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const GdBlock b = RandomBlock(random, board.length(), id);
    if (b.IsHorizontal() && b.first.x == targetRow) continue;
    if (changed.AddBlock(b, -1)) break;
  }
  return changed;
}

struct Candidate {
  GdMadeLevel level;
  int chain = 0;
};

// Runs one chain: a random board, then changes kept when the board gets no easier. Every
// distinct board met goes to `found`; a chain stops early once it is harder than `stopAbove`.
void RunChain(kit::Random& random, int chain, int stopAbove, std::vector<Candidate>& found,
              std::set<std::string>& seen) {
  std::optional<GdLevelPick> current;
  for (int attempt = 0; attempt < 50 && !current; ++attempt) {
    current = GdHardestOf(GdRandomBoard(random, random.Int(9, 14)), kMaxPositions);
  }
  if (!current) return;
  int stale = 0;
  for (int step = 0; step < kChainSteps && stale < kStaleSteps; ++step) {
    if (seen.insert(current->board.ToLine()).second) found.push_back({{current->board, current->fewestMoves}, chain});
    if (stopAbove > 0 && current->fewestMoves > stopAbove) return;
    std::optional<GdLevelPick> next = GdHardestOf(Change(current->board, random), kMaxPositions);
    if (!next || next->fewestMoves < current->fewestMoves) {
      ++stale;
      continue;
    }
    stale = next->fewestMoves > current->fewestMoves ? 0 : stale + 1;
    current = std::move(next);
  }
  if (seen.insert(current->board.ToLine()).second) found.push_back({{current->board, current->fewestMoves}, chain});
}

// Picks one board per wanted count of moves, taking at most `perChain` boards of one chain (the
// boards of one chain are alike).
std::optional<std::vector<GdMadeLevel>> Assign(const std::vector<Candidate>& found, const std::vector<int>& wanted,
                                               int perChain) {
  std::vector<GdMadeLevel> levels;
  std::map<int, int> taken;
  std::set<const Candidate*> used;
  for (const int moves : wanted) {
    const Candidate* pick = nullptr;
    for (const Candidate& c : found) {
      if (c.level.fewestMoves == moves && !used.count(&c) && taken[c.chain] < perChain) {
        pick = &c;
        break;
      }
    }
    if (!pick) return std::nullopt;
    used.insert(pick);
    ++taken[pick->chain];
    levels.push_back(pick->level);
  }
  return levels;
}

}  // namespace

GdSectionPlan GdPlanOf(int section) {
  switch (section) {
    case 1: return {2, 10, 200};
    case 2: return {10, 17, 300};
    case 3: return {17, 25, 400};
    default: return {0, 0, 90};
  }
}

std::vector<GdMadeLevel> GdMakeSection(int section, std::uint64_t seed, int count) {
  const GdSectionPlan plan = GdPlanOf(section);
  kit::Random random(seed);
  std::vector<Candidate> found;
  std::set<std::string> seen;
  if (plan.highest > 0) {
    std::vector<int> wanted;
    for (int i = 0; i < count; ++i) {
      wanted.push_back(plan.lowest + (plan.highest - plan.lowest) * i / std::max(count - 1, 1));
    }
    for (int chain = 0; chain < plan.chains; ++chain) {
      RunChain(random, chain, plan.highest, found, seen);
      if (auto levels = Assign(found, wanted, 2)) return *levels;
    }
    if (auto levels = Assign(found, wanted, count)) return *levels;
    // Not every count was met: the nearest boards in the band, in order.
    std::vector<GdMadeLevel> levels;
    for (const Candidate& c : found) {
      if (c.level.fewestMoves >= plan.lowest && c.level.fewestMoves <= plan.highest) levels.push_back(c.level);
    }
    std::stable_sort(levels.begin(), levels.end(),
                     [](const GdMadeLevel& a, const GdMadeLevel& b) { return a.fewestMoves < b.fewestMoves; });
    if (levels.size() > static_cast<std::size_t>(count)) levels.resize(static_cast<std::size_t>(count));
    return levels;
  }
  // The hardest section: the best board of every chain, then the hardest of those.
  std::vector<GdMadeLevel> best;
  for (int chain = 0; chain < plan.chains; ++chain) {
    std::vector<Candidate> mine;
    RunChain(random, chain, 0, mine, seen);
    std::stable_sort(mine.begin(), mine.end(), [](const Candidate& a, const Candidate& b) {
      return a.level.fewestMoves > b.level.fewestMoves;
    });
    if (!mine.empty()) best.push_back(mine.front().level);
  }
  std::stable_sort(best.begin(), best.end(),
                   [](const GdMadeLevel& a, const GdMadeLevel& b) { return a.fewestMoves > b.fewestMoves; });
  if (best.size() > static_cast<std::size_t>(count)) best.resize(static_cast<std::size_t>(count));
  std::stable_sort(best.begin(), best.end(),
                   [](const GdMadeLevel& a, const GdMadeLevel& b) { return a.fewestMoves < b.fewestMoves; });
  return best;
}

std::string GdSectionText(const std::vector<GdMadeLevel>& levels) {
  std::string text;
  for (const GdMadeLevel& level : levels) text += level.board.ToLine() + "\n";
  return text;
}

}  // namespace Glidebar
