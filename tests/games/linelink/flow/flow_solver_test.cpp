// The solver, its region test and the route search.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "games/linelink/flow/model/flow_graph.h"

namespace flow {
namespace {

std::vector<std::string> Names(const std::vector<Vertex*>& vertices) {
  std::vector<std::string> names;
  for (const Vertex* v : vertices) names.push_back(v->name);
  return names;
}

// Records the model's log lines for one test.
class LogRecorder {
 public:
  LogRecorder() {
    SetLogSink([this](const std::string& line) { lines.push_back(line); });
  }
  ~LogRecorder() { SetLogSink(nullptr); }
  bool Has(const std::string& prefix) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  }
  std::vector<std::string> lines;
};

// Whether `paths` join exactly the given pairs with steps between neighbours and cover every
// cell of the board once.
::testing::AssertionResult IsSolution(const FlowGraph& graph, const std::vector<Path>& paths,
                                      const std::vector<std::string>& pairs) {
  std::set<std::string> seen;
  std::set<std::pair<std::string, std::string>> joined;
  for (const Path& p : paths) {
    if (p.Count() < 3) return ::testing::AssertionFailure() << "a path of " << p.Count() << " cells";
    for (std::size_t i = 0; i < p.Count(); ++i) {
      if (!seen.insert(p.path[i]->name).second) return ::testing::AssertionFailure() << p.path[i]->name << " twice";
      if (i > 0 && FlowGraph::GridDistance(p.path[i - 1], p.path[i]) != 1) {
        return ::testing::AssertionFailure() << "a jump to " << p.path[i]->name;
      }
    }
    auto ends = std::minmax(p.path.front()->name, p.path.back()->name);
    joined.insert({ends.first, ends.second});
  }
  if (seen.size() != graph.vertexList.size()) return ::testing::AssertionFailure() << "cells left free";
  for (std::size_t k = 0; k + 1 < pairs.size(); k += 2) {
    auto ends = std::minmax(pairs[k], pairs[k + 1]);
    if (!joined.count({ends.first, ends.second})) {
      return ::testing::AssertionFailure() << "pair " << pairs[k] << "-" << pairs[k + 1] << " not joined";
    }
  }
  if (joined.size() * 2 != pairs.size()) return ::testing::AssertionFailure() << "extra paths";
  return ::testing::AssertionSuccess();
}

TEST(FlowSolver, TwoByTwoRefusesTheDirectJoin) {
  LogRecorder log;
  auto graph = FlowGraph::CreateGrid(2);
  auto result = graph->Solve({"0", "1"});
  ASSERT_EQ(result.size(), 1U);
  EXPECT_EQ(Names(result[0].path), (std::vector<std::string>{"0", "2", "3", "1"}));
  ASSERT_EQ(graph->answer.size(), 1U);
  EXPECT_EQ(Names(graph->answer[0].path), (std::vector<std::string>{"0", "2", "3", "1"}));
  EXPECT_TRUE(log.Has("success"));
}

TEST(FlowSolver, SolvesBoardsThatHaveASolution) {
  struct Case {
    int side;
    std::vector<std::string> pairs;
  };
  const Case cases[] = {
      {3, {"0", "4", "3", "8"}},  // the example level's end points
      {3, {"0", "8"}},
      {4, {"0", "3"}},
      {5, {"0", "4", "5", "9", "10", "14", "15", "19", "20", "24"}},  // five rows
      {5, {"0", "24", "1", "2"}},
      {6, {"0", "5", "6", "30", "7", "35"}},
  };
  for (const Case& c : cases) {
    LogRecorder log;
    auto graph = FlowGraph::CreateGrid(c.side);
    auto result = graph->Solve(c.pairs);
    ASSERT_FALSE(result.empty()) << "side " << c.side;
    EXPECT_TRUE(graph->CoversAll(result));
    EXPECT_TRUE(IsSolution(*graph, result, c.pairs)) << "side " << c.side;
    EXPECT_TRUE(log.Has("success"));
    // The search leaves every solved cell covered; a reset frees them again.
    EXPECT_TRUE(std::none_of(graph->vertexList.begin(), graph->vertexList.end(), [](auto& v) { return v->reachable; }));
  }
}

TEST(FlowSolver, FailsWithItsLogLines) {
  struct Case {
    int side;
    std::vector<std::string> pairs;
    const char* log;
  };
  const Case cases[] = {
      {3, {}, "target fail:"},                 // a region without end points
      {3, {"0", "4", "3"}, "target fail:"},    // odd list
      {3, {"0", "9"}, "target fail:"},         // no such cell
      {3, {"0", "x"}, "target fail:"},
      {3, {"0", "4", "4", "8"}, "target fail:"},  // a cell twice
      {31, {"0", "2"}, "target fail:"},           // larger than any level
      {2, {"0", "3", "1", "2"}, "logic fail"},  // the two diagonals must cross
      {3, {"0", "2", "6", "8", "1", "7"}, "logic fail"},
      {5, {"0", "24", "1", "23"}, "logic fail"},  // both paths odd in length: 25 cells cannot be met  // 0-2 and 1-7 must cross at 4
  };
  for (const Case& c : cases) {
    LogRecorder log;
    auto graph = FlowGraph::CreateGrid(c.side);
    EXPECT_TRUE(graph->Solve(c.pairs).empty()) << c.log;
    EXPECT_TRUE(log.Has(c.log)) << c.log << " / " << (log.lines.empty() ? "" : log.lines.back());
    EXPECT_TRUE(graph->answer.empty());
  }
}

TEST(FlowSolver, StepLimitEndsTheSearch) {
  LogRecorder log;
  // Solvable, but not in ten steps: a 25-cell board needs at least one step per cell.
  const std::vector<std::string> pairs{"0", "4", "5", "9", "10", "14", "15", "19", "20", "24"};
  auto graph = FlowGraph::CreateGrid(5);
  EXPECT_TRUE(graph->Solve(pairs, 10).empty());
  EXPECT_TRUE(graph->HitStepLimit());
  EXPECT_EQ(graph->LastSolveSteps(), 11);
  EXPECT_TRUE(log.Has("step limit:10"));
  EXPECT_TRUE(graph->answer.empty());
  // A limit the search stays under changes nothing.
  graph->ResetState();
  EXPECT_FALSE(graph->Solve(pairs, 100000).empty());
  EXPECT_FALSE(graph->HitStepLimit());
}

TEST(FlowRegions, DeadEndsAndRegionsWithoutEnds) {
  // A plain cell with a single free neighbour fails; the same cell as an end point passes.
  auto graph = FlowGraph::CreateGrid(3);
  ASSERT_TRUE(graph->SetTargets({"0", "8"}));
  graph->GetVertex("4")->reachable = false;
  graph->GetVertex("6")->reachable = false;
  EXPECT_FALSE(graph->CheckRegions(nullptr)) << "3 is next to 0 alone";
  ASSERT_TRUE(graph->SetTargets({"3", "7"}));
  graph->GetVertex("4")->reachable = false;
  graph->GetVertex("6")->reachable = false;
  EXPECT_TRUE(graph->CheckRegions(nullptr)) << "an end point may be a dead end";

  // A free region cut off from every end point.
  auto walled = FlowGraph::CreateGrid(3);
  ASSERT_TRUE(walled->SetTargets({"0", "2"}));
  for (const char* n : {"3", "4", "5"}) walled->GetVertex(n)->reachable = false;
  EXPECT_FALSE(walled->CheckRegions(nullptr));

  // A region whose end point's partner lies in a region it cannot reach.
  auto split = FlowGraph::CreateGrid(4);
  ASSERT_TRUE(split->SetTargets({"0", "15", "3", "12"}));
  EXPECT_TRUE(split->CheckRegions(nullptr));
  for (const char* n : {"2", "6", "9", "13"}) split->GetVertex(n)->reachable = false;
  EXPECT_FALSE(split->CheckRegions(nullptr));
}

TEST(FlowRouteSearch, FindsRoutesThroughFreeCells) {
  auto graph = FlowGraph::CreateGrid(3);
  auto route = graph->FindPath(graph->GetVertex("0"), graph->GetVertex("8"), FlowGraph::GridDistance);
  EXPECT_EQ(Names(route), (std::vector<std::string>{"0", "3", "6", "7", "8"}));
  for (auto& v : graph->vertexList) EXPECT_EQ(v->AHead, nullptr);

  // Around a wall.
  auto walled = FlowGraph::CreateGrid(3);
  for (const char* n : {"3", "4"}) walled->GetVertex(n)->reachable = false;
  auto around = walled->FindPath(walled->GetVertex("0"), walled->GetVertex("6"), FlowGraph::GridDistance);
  EXPECT_EQ(Names(around), (std::vector<std::string>{"0", "1", "2", "5", "8", "7", "6"}));
}

TEST(FlowRouteSearch, UnreachableCellsGiveNoRouteAndNoLinks) {
  auto graph = FlowGraph::CreateGrid(3);
  for (const char* n : {"2", "4", "6"}) graph->GetVertex(n)->reachable = false;
  EXPECT_TRUE(graph->FindPath(graph->GetVertex("0"), graph->GetVertex("8"), FlowGraph::GridDistance).empty());
  for (auto& v : graph->vertexList) EXPECT_EQ(v->AHead, nullptr);

  // Another colour's end point is no way through.
  auto pairs = FlowGraph::CreateGrid(3);
  pairs->GetVertex("3")->target = pairs->GetVertex("5");
  pairs->GetVertex("5")->target = pairs->GetVertex("3");
  pairs->GetVertex("4")->reachable = false;
  EXPECT_TRUE(pairs->FindPath(pairs->GetVertex("0"), pairs->GetVertex("6"), FlowGraph::GridDistance).empty());
  // A cost of 10000 or more is never taken.
  auto blocked = FlowGraph::CreateGrid(2);
  EXPECT_TRUE(blocked->FindPath(blocked->GetVertex("0"), blocked->GetVertex("3"),
                                [](const Vertex*, const Vertex*) { return 10000; })
                  .empty());
}

}  // namespace
}  // namespace flow
