// The flow board: the level line format, the grid, and the line links of the player's lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "games/linelink/flow/model/flow_graph.h"

namespace flow {
namespace {

// Parses short level lines into boards, checks the cells, partners and stored paths that come out,
// and then links and cuts drawn lines on such boards by hand. A line reads type, side, then the
// paths, with cells numbered row * side + column. Most tests use this 3 x 3 level, whose two paths
// cover all nine cells and whose path ends become each other's target. Parsing draws nothing, so a
// test that needs covered cells sets them itself, through SetHead or reachable.
constexpr const char* kExample = "0|3,0&1&2&5&4|3&6&7&8";

// Keeps the order of the vertices, so comparisons check order as well as content. A null entry
// becomes "none" and shows up as a readable mismatch instead of a crash.
std::vector<std::string> Names(const std::vector<Vertex*>& vertices) {
  std::vector<std::string> names;
  for (const Vertex* v : vertices) names.push_back(v ? v->name : "none");
  return names;
}

TEST(FlowGraphFormat, ExampleLineGivesPairsAnswerAndEdges) {
  auto graph = FlowGraph::Parse(kExample);
  ASSERT_TRUE(graph);
  EXPECT_EQ(graph->type, 0);
  EXPECT_EQ(graph->vertexList.size(), 9U);
  EXPECT_TRUE(graph->targets.empty());
  ASSERT_EQ(graph->answer.size(), 2U);
  EXPECT_EQ(Names(graph->answer[0].path), (std::vector<std::string>{"0", "1", "2", "5", "4"}));
  EXPECT_EQ(Names(graph->answer[1].path), (std::vector<std::string>{"3", "6", "7", "8"}));
  EXPECT_EQ(graph->GetVertex("0")->target->name, "4");
  EXPECT_EQ(graph->GetVertex("4")->target->name, "0");
  EXPECT_EQ(graph->GetVertex("8")->target->name, "3");
  // Only the two ends of a path have a partner; 1 lies inside the first path.
  EXPECT_EQ(graph->GetVertex("1")->target, nullptr);
  // Up, left, down, right.
  EXPECT_EQ(Names(graph->GetVertex("4")->edge), (std::vector<std::string>{"1", "3", "7", "5"}));
  // Cell 0 has nothing above or to the left, and those sides are left out rather than filled with
  // null.
  EXPECT_EQ(Names(graph->GetVertex("0")->edge), (std::vector<std::string>{"3", "1"}));
  // The pair is (row, column): 5 = 1 * 3 + 2.
  EXPECT_EQ(graph->GetVertex("5")->location, (std::pair<float, float>{1.0F, 2.0F}));
  EXPECT_EQ(FlowGraph::Serialize(*graph), kExample);
}

TEST(FlowGraphFormat, RoundTripsAndIgnoresTextAfterASecondComma) {
  for (const char* line : {kExample, "0|2,0&2&3&1", "0|5,0&1&2&3&4&9&8&7&6&5&10&11&12&13&14&19&18&17&16&15&20&21&22&23&24"}) {
    auto graph = FlowGraph::Parse(line);
    ASSERT_TRUE(graph) << line;
    // Comparing the text exactly also proves that the order of the paths and the direction of each
    // one survive.
    EXPECT_EQ(FlowGraph::Serialize(*graph), line);
    auto again = FlowGraph::Parse(FlowGraph::Serialize(*graph));
    ASSERT_TRUE(again);
    EXPECT_EQ(FlowGraph::Serialize(*again), line);
  }
  // The extra text holds a | of its own, and still no third path comes of it.
  auto trailing = FlowGraph::Parse(std::string(kExample) + ",whatever|1");
  ASSERT_TRUE(trailing);
  EXPECT_EQ(FlowGraph::Serialize(*trailing), kExample);
}

TEST(FlowGraphFormat, RefusesLinesThatAreNotLevels) {
  struct Case {
    const char* line;
    const char* reason;  // a word of the error
  };
  // On a 3 x 3 board the cells are 0 to 8, so 9 is the first number outside. A cell must be
  // spelled exactly as its name, which is why 05 fails although 5 exists. A repeat is refused
  // within one path and across two. An empty path counts as a bad cell name, not as a short path.
  const Case cases[] = {
      {"", "header"},
      {"0|3", "header"},
      {"garbage", "header"},
      {"x|3,0&1", "header"},
      {"1|3,0&1", "type"},
      {"-1|3,0&1", "type"},
      {"0|0,0&1", "side"},
      {"0|-2,0&1", "side"},
      {"0|x,0&1", "side"},
      {"0|99,0&1", "side"},
      {"0|3,0&9", "not a cell"},
      {"0|3,0&-1", "not a cell"},
      {"0|3,0&05", "not a cell"},
      {"0|3,0&a", "not a cell"},
      {"0|3,0&&1", "not a cell"},
      {"0|3,0&1|1&2", "twice"},
      {"0|3,0&1&0", "twice"},
      {"0|3,0", "fewer than two"},
      {"0|3,0&1|4", "fewer than two"},
      {"0|3,", "not a cell"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(FlowGraph::Parse(c.line, &error), nullptr) << c.line;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.line << ": " << error;
  }
}

TEST(FlowGraphFormat, SectionTextSplitsAtEveryLineBreak) {
  auto lines = SplitLevelLines("0|2,0&2&3&1\r\n\r\n0|3,0&1&2&5&4|3&6&7&8\n");
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0], "0|2,0&2&3&1");
  EXPECT_EQ(lines[1], kExample);
  EXPECT_TRUE(SplitLevelLines("").empty());
  EXPECT_TRUE(SplitLevelLines("\r\n\n\r").empty());
  // A lone carriage return also ends a line.
  EXPECT_EQ(SplitLevelLines("a\rb").size(), 2U);
}

TEST(FlowGraphGrid, CreateGridNumbersRowsAndGivesEmptyBoardsForNoSide) {
  auto grid = FlowGraph::CreateGrid(4);
  ASSERT_EQ(grid->vertexList.size(), 16U);
  EXPECT_EQ(grid->Side(), 4);
  EXPECT_EQ(grid->VertexAt(6)->name, "6");
  EXPECT_EQ(grid->VertexAt(6)->location, (std::pair<float, float>{1.0F, 2.0F}));
  EXPECT_EQ(Names(grid->VertexAt(6)->edge), (std::vector<std::string>{"2", "5", "10", "7"}));
  EXPECT_EQ(Names(grid->VertexAt(15)->edge), (std::vector<std::string>{"11", "14"}));
  EXPECT_TRUE(grid->answer.empty());
  // A side of zero or less gives a graph without vertices, not null, whereas Parse refuses such a
  // side.
  EXPECT_TRUE(FlowGraph::CreateGrid(0)->vertexList.empty());
  EXPECT_TRUE(FlowGraph::CreateGrid(-3)->vertexList.empty());
  EXPECT_EQ(grid->GetVertex("16"), nullptr);
  // Lookup compares names as text, so "+1" is not read as 1.
  EXPECT_EQ(grid->GetVertex("+1"), nullptr);
}

TEST(FlowGraphGrid, FreeNeighboursSkipCoveredCellsAndForeignEndPoints) {
  auto graph = FlowGraph::Parse(kExample);
  Vertex* centre = graph->GetVertex("4");
  graph->GetVertex("1")->reachable = false;
  // 3 is an end point of another colour; 4's own partner is 0, not a neighbour.
  EXPECT_EQ(Names(graph->FreeNeighbours(centre, centre->target)), (std::vector<std::string>{"7", "5"}));
  // Without a partner to compare with, end points are not filtered, so 3 comes back in; 1 stays
  // out because it is covered.
  EXPECT_EQ(Names(graph->FreeNeighbours(centre, nullptr)), (std::vector<std::string>{"3", "7", "5"}));
  Vertex* six = graph->GetVertex("6");
  // The end point passed in is the one that may be entered, so 6 can step onto 3.
  EXPECT_EQ(Names(graph->FreeNeighbours(six, graph->GetVertex("3"))), (std::vector<std::string>{"3", "7"}));
}

// Draws a line through the named cells with the links the controller uses.
void DrawLine(FlowGraph& graph, std::initializer_list<const char*> names) {
  Vertex* previous = nullptr;
  for (const char* name : names) {
    Vertex* v = graph.GetVertex(name);
    // Setting the head also sets the previous vertex's next link, so the line can be walked both
    // ways. The first cell gets a null head and is covered once the second one links to it. Each
    // name must be a cell of the board, as the vertex is used without a null check.
    v->SetHead(previous);
    previous = v;
  }
}

TEST(FlowGraphLines, LinksCutsAndLineStarts) {
  auto graph = FlowGraph::Parse(kExample);
  FlowGraph& g = *graph;
  DrawLine(g, {"3", "6", "7", "8"});
  EXPECT_EQ(g.GetVertex("8")->GetLineStart(), g.GetVertex("3"));
  EXPECT_EQ(g.GetVertex("7")->GetLineStart(), g.GetVertex("3"));
  EXPECT_EQ(g.GetVertex("3")->GetLineStart(), g.GetVertex("3"));
  EXPECT_EQ(g.GetVertex("3")->LastInLine(), g.GetVertex("8"));
  EXPECT_EQ(g.GetVertex("5")->GetLineStart(), nullptr);  // a free plain cell
  for (const char* n : {"3", "6", "7", "8"}) EXPECT_FALSE(g.GetVertex(n)->reachable) << n;

  // Cutting in the middle frees what follows and keeps the middle covered.
  Vertex* cut = g.GetVertex("6")->CutNext();
  // CutNext returns the first vertex of the part cut off. That vertex loses its head but keeps its
  // own next link, here to 8.
  EXPECT_EQ(cut, g.GetVertex("7"));
  EXPECT_TRUE(cut->reachable);
  EXPECT_EQ(cut->GetHead(), nullptr);
  EXPECT_FALSE(g.GetVertex("6")->reachable);
  EXPECT_EQ(g.GetVertex("6")->GetNext(), nullptr);
  // The rest of the line dissolves by cutting each returned vertex.
  EXPECT_EQ(cut->CutNext(), g.GetVertex("8"));
  EXPECT_TRUE(g.GetVertex("8")->reachable);
  // Null marks the end, so a loop that cuts each returned vertex stops here.
  EXPECT_EQ(g.GetVertex("8")->CutNext(), nullptr);

  // On the start of a two-vertex line both vertices are freed.
  g.ResetState();
  DrawLine(g, {"0", "1"});
  EXPECT_EQ(g.GetVertex("0")->CutNext(), g.GetVertex("1"));
  // With 1 gone, 0 has neither head nor next and is free again, unlike 6 above, which still had 3
  // as its head.
  EXPECT_TRUE(g.GetVertex("0")->reachable);
  EXPECT_TRUE(g.GetVertex("1")->reachable);
}

TEST(FlowGraphLines, ResetClearsPlayAndSearchStateButKeepsPairs) {
  auto graph = FlowGraph::Parse(kExample);
  DrawLine(*graph, {"0", "1", "2"});
  Vertex* two = graph->GetVertex("2");
  // Drawing leaves these fields alone, so they are filled by hand to give the reset something to
  // clear.
  two->AHead = graph->GetVertex("5");
  two->regionVisited = true;
  two->pathChildReached.push_back(graph->GetVertex("5"));
  graph->ResetState();
  for (auto& v : graph->vertexList) {
    EXPECT_TRUE(v->reachable);
    EXPECT_EQ(v->GetHead(), nullptr);
    EXPECT_EQ(v->GetNext(), nullptr);
    EXPECT_EQ(v->AHead, nullptr);
    EXPECT_FALSE(v->regionVisited);
    EXPECT_TRUE(v->pathChildReached.empty());
  }
  // Partners and answers come from the level line, not from play, so a reset board can be played
  // again without parsing.
  EXPECT_EQ(graph->GetVertex("0")->target, graph->GetVertex("4"));
  EXPECT_EQ(graph->answer.size(), 2U);
}

TEST(FlowGraphPath, GetPopAddAndEmpty) {
  auto graph = FlowGraph::Parse(kExample);
  Path path;
  EXPECT_TRUE(path.IsEmpty());
  // Index -1 means the last vertex; on an empty path it gives null, as does any index past the
  // end.
  EXPECT_EQ(path.Get(-1), nullptr);
  EXPECT_EQ(path.Get(0), nullptr);
  EXPECT_EQ(path.Pop(), nullptr);
  path.Add(graph->GetVertex("0"));
  path.Add(graph->GetVertex("1"));
  EXPECT_EQ(path.Get(-1)->name, "1");
  EXPECT_EQ(path.Get(0)->name, "0");
  EXPECT_EQ(path.Get(2), nullptr);
  EXPECT_EQ(path.Pop()->name, "1");
  EXPECT_EQ(path.Count(), 1U);
}

TEST(FlowGraphFile, AppendToFileAddsOneLineEachTime) {
  auto dir = std::filesystem::temp_directory_path() / "flow_append_test";
  // Files left by an interrupted run would be appended to and spoil the exact comparison below.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::string file = (dir / "levels.txt").string();
  auto graph = FlowGraph::Parse(kExample);
  ASSERT_TRUE(graph->AppendToFile(file));
  ASSERT_TRUE(graph->AppendToFile(file));
  // Binary mode keeps line ends untranslated, so the text is compared byte for byte.
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), std::string(kExample) + "\n" + kExample + "\n");
  // A missing directory is not created; the append reports failure.
  EXPECT_FALSE(graph->AppendToFile((dir / "missing" / "x.txt").string()));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace flow
