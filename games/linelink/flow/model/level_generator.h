// The flow level generator: random end points on an empty grid, solved until a set is found
// that can be joined with lines that cover the board. The solution found becomes the level's
// stored answer, so every generated level can be hinted to a win.
//
// Each try draws the end points and hands them to the pruned search (flow_search.h), which
// refuses most hopeless draws at once and solves the others; a solvable draw then gets the
// level order search's answer (the one `FlowGraph::Solve` gives) when that search finishes
// within the step cap, and the pruned search's answer otherwise (on large boards the level
// order rarely finishes). With `levelOrderOnly` a try counts only when the level order finishes.
//
// Random end points are often hopeless, and either search can grow without bound on a large
// board, so a generation is capped three times: each search of a try may take at most
// `maxSteps` steps (the pruned one `pruneSteps`), at most `maxTries` tries are made, and the whole generation may last at
// most `maxSeconds`; past a cap the generator gives up and says which. The work is done in
// slices of a given number of steps (GeneratorRun), so a tool can spread it over frames and
// stop it between two slices. One seed gives the same levels on every machine (the time cap
// can only end a generation, never change a level).
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "games/linelink/flow/model/flow_graph.h"
#include "games/linelink/flow/model/flow_search.h"
#include "games/linelink/flow/model/level_order_search.h"

namespace flow {

// A seeded source of numbers whose mapping to ranges is our own, so that a seed gives the same
// levels with every standard library.
class GeneratorRandom {
 public:
  explicit GeneratorRandom(std::uint64_t seed) : engine_(seed) {}
  // A whole number in [0, bound); 0 when bound is 0 or less.
  int Below(int bound);

 private:
  std::mt19937_64 engine_;
};

struct GeneratorSettings {
  int rectLength = 7;
  int colorPairCount = 5;
  int maxTries = 50000;
  long maxSteps = 20000;
  double maxSeconds = 0;  // 0: no time cap
  // A try counts only when the level order search finishes within maxSteps (the pruned
  // search then only skips the draws it proves hopeless): the generator of the committed
  // sections, whose levels this gives again.
  bool levelOrderOnly = false;
  // The pruned search's steps per try, at most maxSteps: it solves most solvable draws in far
  // fewer, and a draw it cannot settle in them is cheaper to replace than to search on.
  long pruneSteps = 500;
};

struct GeneratorResult {
  std::unique_ptr<FlowGraph> level;  // reset, with its answer; none when it gave up
  int tries = 0;
  long steps = 0;  // solver steps over all tries
  std::string failure;  // why it gave up
};

class LevelGenerator {
 public:
  // 2 x pairCount names drawn from the graph's cells, without repeats; names 2i and 2i+1 form
  // pair i. While more than one cell is left the last cell of the remaining list is never
  // drawn. Empty when the grid has fewer than 2 x pairCount cells, or pairCount < 1.
  static std::vector<std::string> PickEndpoints(const FlowGraph& graph, int pairCount, GeneratorRandom& random);

  // One level, or none past a cap (logged).
  static GeneratorResult Generate(const GeneratorSettings& settings, GeneratorRandom& random);

  // Why the settings cannot give a level (a side outside the board sizes, pairs that do not
  // fit); empty when they can.
  static std::string CheckSettings(const GeneratorSettings& settings);
};

// The answer a try of the generator gives end points that it has drawn (ends[2k], ends[2k + 1]
// on a side x side grid): the pruned search decides within `maxSteps`, then the level order's
// answer within `maxSteps` where it has one, else the pruned search's. Paths are empty unless
// the status is kSolved.
struct EndPointAnswer {
  SearchStatus status = SearchStatus::kNoSolution;
  std::vector<std::vector<int>> paths;
  long steps = 0;  // of both searches
};
EndPointAnswer SolveEndPoints(int side, const std::vector<int>& ends, long maxSteps);

// One generation, advanced slice by slice. A slice takes at most the steps it is given: the
// search steps of both searches, and one for each try's draw and set-up.
class GeneratorRun {
 public:
  // `random` must outlive the run.
  GeneratorRun(const GeneratorSettings& settings, GeneratorRandom& random);
  ~GeneratorRun();
  GeneratorRun(const GeneratorRun&) = delete;
  GeneratorRun& operator=(const GeneratorRun&) = delete;

  // Works for at most `stepBudget` steps (at least 1); true once the generation has ended.
  bool Advance(long stepBudget);
  bool Done() const { return done_; }
  // The steps the last Advance took.
  long LastSliceSteps() const { return sliceSteps_; }
  const GeneratorResult& result() const { return result_; }
  GeneratorResult TakeResult() { return std::move(result_); }

 private:
  enum class Phase { kDraw, kPruned, kLevelOrder };
  void Finish(std::string failure);
  void Accept(const std::vector<std::vector<int>>& paths);

  GeneratorSettings settings_;
  GeneratorRandom& random_;
  std::unique_ptr<FlowGraph> graph_;
  std::unique_ptr<FlowSearch> pruned_;
  std::unique_ptr<LevelOrderSearch> levelOrder_;
  std::vector<int> ends_;
  Phase phase_ = Phase::kDraw;
  GeneratorResult result_;
  bool done_ = false;
  long sliceSteps_ = 0;
  double begin_ = 0;
};

}  // namespace flow
