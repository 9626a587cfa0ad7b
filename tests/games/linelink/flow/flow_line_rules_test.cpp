// The flow line rules on the board model alone: what presses, enters and releases do to the
// lines, the cuts and their restoring, the route over skipped cells, hint locks, the tutorial
// and a closed board, and the events the screen follows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/linelink/flow/model/flow_line_rules.h"

namespace flow {
namespace {

// 4 x 4, three colours:
//    0  1  2  3      A: 0 1 2 3
//    4  5  6  7      B: 4 8 12 13 14 15 11 7
//    8  9 10 11      C: 5 6 10 9
//   12 13 14 15
constexpr const char* kFour = "0|4,0&1&2&3|4&8&12&13&14&15&11&7|5&6&10&9";

class FlowLineRules : public ::testing::Test {
 protected:
  void SetUp() override {
    graph = FlowGraph::Parse(kFour);
    ASSERT_TRUE(graph);
    rules.Bind(graph.get());
    rules.events.pressAccepted = [this](Vertex* v) { log.push_back("press " + v->name); };
    rules.events.coverLine = [this](Vertex* v, bool on) { log.push_back((on ? "cover " : "uncover ") + v->name); };
    rules.events.lineCancelled = [this] { log.push_back("cancel"); };
    rules.events.lineEnded = [this](bool joined) { log.push_back(joined ? "ended joined" : "ended"); };
    rules.events.cutsCommitted = [this](const std::vector<Vertex*>& cells) {
      std::string line = "commit";
      for (Vertex* v : cells) line += " " + v->name;
      log.push_back(line);
    };
  }

  Vertex* V(int cell) { return graph->VertexAt(cell); }
  // Grid steps cost their distance; the route search takes the cheapest.
  static int Cost(const Vertex* a, const Vertex* b) { return FlowGraph::GridDistance(a, b); }
  bool Down(int cell) { return rules.Press(V(cell)); }
  void Move(int cell) { rules.Enter(V(cell), &Cost); }
  LineRules::GuideStep Up(int pressed) { return rules.Release(V(pressed)); }
  void Draw(const std::vector<int>& cells) {
    Down(cells.front());
    for (std::size_t i = 1; i < cells.size(); ++i) Move(cells[i]);
    Up(cells.front());
  }
  // The board's links from the end point `start`.
  std::vector<int> Links(int start) {
    std::vector<int> cells;
    for (Vertex* at = V(start); at != nullptr && cells.size() <= 16; at = at->GetNext()) cells.push_back(at->Index());
    return cells;
  }
  // The points the screen draws for the line started at `start`.
  std::vector<int> Drawn(int start) {
    std::vector<int> cells;
    auto it = rules.Lines().find(V(start));
    if (it == rules.Lines().end()) return cells;
    for (Vertex* v : it->second) cells.push_back(v->Index());
    return cells;
  }
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

  std::unique_ptr<FlowGraph> graph;
  LineRules rules;
  std::vector<std::string> log;
};

TEST_F(FlowLineRules, AStrokeFromAnEndPointToItsPartnerMakesTheLineAndRaisesItsMoments) {
  EXPECT_FALSE(Down(1)) << "a free plain cell takes no press";
  EXPECT_TRUE(rules.Lines().empty());
  EXPECT_TRUE(TakeLog().empty());

  ASSERT_TRUE(Down(0));
  EXPECT_TRUE(rules.IsDown());
  EXPECT_EQ(Drawn(0), (std::vector<int>{0}));
  EXPECT_TRUE(V(0)->reachable) << "a line's start stays free until a second cell follows";
  Move(1);
  Move(2);
  EXPECT_FALSE(rules.ReachedPartner());
  Move(3);
  EXPECT_TRUE(rules.ReachedPartner());
  Move(7);  // after the partner only the step back counts
  EXPECT_EQ(Links(0), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(Up(0), LineRules::GuideStep::None);
  EXPECT_FALSE(rules.IsDown());
  EXPECT_EQ(rules.DrawingEnd(), nullptr);
  EXPECT_EQ(Drawn(0), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"press 0", "uncover 0", "uncover 3", "ended joined", "cover 3"}));
  EXPECT_EQ(rules.CountLinkedPairs(), 1);
  EXPECT_FALSE(rules.AllEndpointsLinked());

  // Pressing the far end cancels the whole line and starts a new one from there.
  ASSERT_TRUE(Down(3));
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"press 3", "uncover 3", "uncover 3", "cancel"}));
  EXPECT_EQ(Drawn(0), (std::vector<int>{}));
  EXPECT_EQ(Drawn(3), (std::vector<int>{3}));
  for (int cell : {0, 1, 2}) EXPECT_TRUE(V(cell)->reachable) << cell;
}

TEST_F(FlowLineRules, ReleasesBesideThePartnerOrOnTheStartAlone) {
  struct Case {
    const char* what;
    std::vector<int> stroke;
    std::vector<int> links;  // from 5 after the release
    std::vector<int> drawn;
    bool linked;
  };
  const Case cases[] = {
      {"lifted next to the partner: joined there", {5, 6, 10}, {5, 6, 10, 9}, {5, 6, 10, 9}, true},
      {"the start alone next to its partner: no line", {5}, {5}, {}, false},
      {"stepped back onto the start: no line", {5, 6, 5}, {5}, {}, false},
      {"lifted short of the partner: the line stays", {5, 6}, {5, 6}, {5, 6}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    graph->ResetState();
    rules.Bind(graph.get());
    Draw(c.stroke);
    EXPECT_EQ(Links(5), c.links);
    EXPECT_EQ(Drawn(5), c.drawn);
    EXPECT_EQ(!V(9)->reachable, c.linked);
  }
}

TEST_F(FlowLineRules, CrossingCutsAnotherLineGoingBackRestoresItAndTheReleaseMakesItFinal) {
  Draw({4, 8, 12, 13, 14, 15});
  TakeLog();
  Down(5);
  Move(6);
  Move(10);
  Move(14);
  EXPECT_EQ(Links(4), (std::vector<int>{4, 8, 12, 13}));
  EXPECT_EQ(Drawn(4), (std::vector<int>{4, 8, 12, 13}));
  ASSERT_EQ(rules.CutSegments(V(4)).size(), 1U);
  Move(10);  // back: the cut line comes back whole
  EXPECT_EQ(Links(4), (std::vector<int>{4, 8, 12, 13, 14, 15}));
  EXPECT_EQ(Drawn(4), (std::vector<int>{4, 8, 12, 13, 14, 15}));
  EXPECT_TRUE(rules.CutSegments(V(4)).empty());
  Move(14);
  TakeLog();
  Up(5);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"commit 14 15", "cover 14"}));
  EXPECT_EQ(Links(4), (std::vector<int>{4, 8, 12, 13}));
  EXPECT_EQ(Links(5), (std::vector<int>{5, 6, 10, 14}));
  EXPECT_TRUE(V(15)->reachable);
  // The next stroke cannot bring the cut back.
  Draw({5, 6});
  EXPECT_EQ(Links(4), (std::vector<int>{4, 8, 12, 13}));
}

TEST_F(FlowLineRules, APressInTheMiddleCutsWhatFollowsAndAJumpFollowsTheRouteSearch) {
  Draw({4, 8, 12, 13, 14});
  ASSERT_TRUE(Down(12));
  EXPECT_EQ(Links(4), (std::vector<int>{4, 8, 12}));
  EXPECT_EQ(Drawn(4), (std::vector<int>{4, 8, 12}));
  EXPECT_TRUE(V(13)->reachable);
  Up(12);

  Down(0);
  Move(2);  // skips 1
  EXPECT_EQ(Links(0), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Drawn(0), (std::vector<int>{0, 1, 2}));
  Move(7);  // another colour's end point: refused
  EXPECT_EQ(Links(0), (std::vector<int>{0, 1, 2}));
  Up(0);
  Down(5);
  Move(11);  // two cells away, round the corner
  EXPECT_EQ(Links(5).front(), 5);
  EXPECT_EQ(Links(5).back(), 11);
  EXPECT_EQ(Links(5).size(), 4U);
  EXPECT_EQ(Drawn(5), Links(5));
}

TEST_F(FlowLineRules, HintLocksTheTutorialAndAClosedBoardRefuseInput) {
  // A locked cell takes no press and no enter.
  rules.Lock(V(5));
  rules.Lock(V(6));
  EXPECT_FALSE(Down(5));
  Down(4);
  Move(5);
  EXPECT_EQ(Links(4), (std::vector<int>{4})) << "5 is locked";
  Up(4);

  // The tutorial: only the first cell of the shown path, no cut of another line.
  graph->ResetState();
  rules.Bind(graph.get());
  Draw({4, 8, 12, 13, 14, 15});
  rules.SetGuide(true);
  rules.SetGuidePath(graph->answer[2].path);  // C: 5 6 10 9
  EXPECT_FALSE(Down(0));
  EXPECT_FALSE(rules.ValidGuideTouch());
  Move(1);
  EXPECT_TRUE(V(1)->reachable);
  EXPECT_EQ(Up(0), LineRules::GuideStep::None);
  ASSERT_TRUE(Down(5));
  EXPECT_TRUE(rules.ValidGuideTouch());
  Move(6);
  Move(10);
  Move(14);  // B's cell: the tutorial cuts nothing
  EXPECT_EQ(Links(4), (std::vector<int>{4, 8, 12, 13, 14, 15}));
  EXPECT_EQ(Up(5), LineRules::GuideStep::Done) << "lifted beside 9: the path shown";
  EXPECT_EQ(Links(5), (std::vector<int>{5, 6, 10, 9}));
  rules.SetGuidePath(graph->answer[0].path);  // A: 0 1 2 3
  Down(0);
  Move(1);
  EXPECT_EQ(Up(0), LineRules::GuideStep::Wrong) << "0 1 is not the path shown";
  EXPECT_EQ(Links(0), (std::vector<int>{0})) << "a wrong line is taken away";
  EXPECT_TRUE(V(1)->reachable);

  // A closed board takes nothing until the next Bind.
  rules.Close();
  EXPECT_FALSE(rules.IsDown());
  EXPECT_FALSE(Down(0));
  EXPECT_EQ(Up(0), LineRules::GuideStep::None);
  rules.Bind(graph.get());
  EXPECT_FALSE(rules.IsClosed());
}

TEST_F(FlowLineRules, TheHintPathIsTheFirstStoredPathNotDrawnEitherWayAndAFullBoardSaysSo) {
  ASSERT_NE(rules.HintPath(), nullptr);
  EXPECT_EQ(rules.HintPath(), &graph->answer[0]);
  Draw({3, 2, 1, 0});  // A drawn backwards
  EXPECT_EQ(rules.HintPath(), &graph->answer[1]);
  Draw({4, 8, 12, 13, 14, 15, 11, 7});
  EXPECT_EQ(rules.HintPath(), &graph->answer[2]);
  EXPECT_FALSE(rules.AllEndpointsLinked());
  Down(5);
  Move(6);
  Move(10);
  // Lifted beside 9: the release joins it and the board is full.
  EXPECT_EQ(Up(5), LineRules::GuideStep::AllFilled);
  EXPECT_EQ(Links(5), (std::vector<int>{5, 6, 10, 9}));
  EXPECT_TRUE(rules.IsAllFilled());
  EXPECT_TRUE(rules.AllEndpointsLinked());
  EXPECT_EQ(rules.CountLinkedPairs(), 3);
  EXPECT_EQ(rules.HintPath(), nullptr);
}

}  // namespace
}  // namespace flow
