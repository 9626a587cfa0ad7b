// The cell graph, the grid helpers and the direction records.
#include <gtest/gtest.h>

#include "app/core/core_log.h"
#include "engine/base/log.h"
#include "games/pipe/plumber/model/grid_graph.h"

namespace {

using namespace Plumber;
using D = Direction;

// Checks the graph of cells and the helpers that turn cell numbers into neighbours and directions.
// Cells are numbered row by row, so east is one more and south is one board width more. Much of
// what is compared here is order, because the slots of a graph and the entries of an InsertionMap
// decide how results are listed. Entries turns such a map into a vector so that its order is
// compared too.
std::vector<std::pair<int, D>> Entries(const InsertionMap<int, D>& map) {
  return {map.begin(), map.end()};
}

TEST(UndirectedGraph, SlotsAreReusedAndListedInOrder) {
  CellGraph g(3);
  EXPECT_TRUE(g.AddVertex(7));
  // With room for three, 7, 2 and 9 take the first, second and third slot.
  EXPECT_TRUE(g.AddVertex(2));
  EXPECT_TRUE(g.AddVertex(9));
  EXPECT_FALSE(g.AddVertex(4)) << "full";
  EXPECT_FALSE(g.AddVertex(2)) << "present";
  EXPECT_TRUE(g.AddEdge(7, 9));
  EXPECT_TRUE(g.AddEdge(7, 2));
  EXPECT_FALSE(g.AddEdge(2, 7)) << "exists";
  EXPECT_FALSE(g.AddEdge(7, 5)) << "missing end";
  EXPECT_EQ(g.Neighbours(7), (std::vector<int>{2, 9})) << "slot order, not insertion order";
  EXPECT_TRUE(g.RemoveVertex(7));
  // Removing a vertex also removes its edges, so 5, which takes over the slot next, does not
  // inherit the neighbours of 7.
  EXPECT_TRUE(g.Edges().empty());
  EXPECT_TRUE(g.AddVertex(5));
  EXPECT_EQ(g.Vertices(), (std::vector<int>{5, 2, 9})) << "the freed first slot is taken";
  CellGraph none(0);
  EXPECT_FALSE(none.AddVertex(0));
}

TEST(UndirectedGraph, SearchAnswersReachability) {
  CellGraph g(6);
  // The graph has room for six, but 5 is never added; asking for a path to it below must answer
  // false.
  for (int v = 0; v < 5; ++v) g.AddVertex(v);
  g.AddEdge(0, 1);
  g.AddEdge(1, 2);
  g.AddEdge(3, 4);
  CellGraph::Search s(g, 0);
  EXPECT_TRUE(s.HasPathTo(2));
  EXPECT_TRUE(s.HasPathTo(0));
  EXPECT_FALSE(s.HasPathTo(3));
  EXPECT_FALSE(s.HasPathTo(5));
}

TEST(GridGraph, AdjacentCellsOfCorners) {
  // Neighbours come in the order east, west, south, north, and those beyond the border are left
  // out.
  EXPECT_EQ(Entries(ComponentExtensions::GetGridDirections(0, 5, 5)),
            (std::vector<std::pair<int, D>>{{1, D::East}, {5, D::South}}));
  EXPECT_EQ(Entries(ComponentExtensions::GetGridDirections(24, 5, 5)),
            (std::vector<std::pair<int, D>>{{23, D::West}, {19, D::North}}));
  EXPECT_EQ(Entries(ComponentExtensions::GetGridDirections(7, 5, 5)),
            (std::vector<std::pair<int, D>>{{8, D::East}, {6, D::West}, {12, D::South}, {2, D::North}}));
}

TEST(GridGraph, VerticesAndEdgesOfTheGrid) {
  EXPECT_EQ(PipeGraphUtils::GridVertices(2, 3), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  // Each cell gives its right and then its lower neighbour, so no edge is listed twice. On 5 by 5
  // that makes 5 * 4 across and 4 * 5 down, 40 in all.
  EXPECT_EQ(PipeGraphUtils::GridEdges(2, 2), (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 3}, {2, 3}}));
  EXPECT_EQ(PipeGraphUtils::GridEdges(5, 5).size(), 40u);
}

TEST(GridGraph, PathPairsOfAStroke) {
  CellGraph grid(25);
  for (int v : PipeGraphUtils::GridVertices(5, 5)) grid.AddVertex(v);
  for (auto [a, b] : PipeGraphUtils::GridEdges(5, 5)) grid.AddEdge(a, b);
  // Each joined cell maps to the one before it in the stroke. The first has none before it, so 3
  // points forward to 4.
  EXPECT_EQ(PipeGraphUtils::PathPairs(grid, {3, 4, 9, 10}), (std::map<int, int>{{3, 4}, {4, 3}, {9, 4}}))
      << "9 and 10 are not neighbours on a board 5 wide (10 starts the next row)";
  EXPECT_EQ(PipeGraphUtils::PathPairs(grid, {3, 4, 9, 8}), (std::map<int, int>{{3, 4}, {4, 3}, {9, 4}, {8, 9}}));
  EXPECT_TRUE(PipeGraphUtils::PathPairs(grid, {7}).empty());
  EXPECT_EQ(PipeGraphUtils::PathPairs(grid, {6, 8}).size(), 0u) << "a jump over a cell joins nothing";
}

TEST(DirectionRecords, EmptyAndIsolatedGraphsGiveNone) {
  CellGraph empty(25);
  EXPECT_TRUE(PipePathFinder::BuildDirectionRecords(empty, nullptr, 5, 5, false, false, false).empty());
  CellGraph one(25);
  one.AddVertex(12);
  // A vertex with no neighbouring vertex gets no record at all, unlike 8 in the joined-neighbours
  // test, which gets an empty one.
  EXPECT_TRUE(PipePathFinder::BuildDirectionRecords(one, nullptr, 5, 5, false, false, false).empty());
}

TEST(DirectionRecords, FillingAnEmptyGraphAsItGoes) {
  CellGraph g(4);
  auto records = PipePathFinder::BuildDirectionRecords(g, nullptr, 2, 2, false, true, true);
  EXPECT_EQ(g.Vertices(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(g.HasEdge(0, 1) && g.HasEdge(0, 2) && g.HasEdge(1, 3) && g.HasEdge(2, 3));
  EXPECT_FALSE(g.HasEdge(0, 3));
  // Cells are added while the walk goes on, so a cell sees only those added earlier. 0 sees none
  // and has no record, and 3 sees 2 and 1.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].Vertex, 1);
  EXPECT_EQ(records[0].ToString(), "West->0 \t");
  EXPECT_EQ(records[1].Vertex, 2);
  EXPECT_EQ(records[1].ToString(), "North->0 \t");
  EXPECT_EQ(records[2].Vertex, 3);
  EXPECT_EQ(records[2].ToString(), "West->2 \tNorth->1 \t");
}

TEST(DirectionRecords, ValidEdgeKeepsOnlyJoinedNeighbours) {
  CellGraph g(25);
  for (int v : {6, 7, 8}) g.AddVertex(v);
  g.AddEdge(6, 7);
  auto records = PipePathFinder::BuildDirectionRecords(g, nullptr, 5, 5, true, false, false);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].Vertex, 6);
  EXPECT_EQ(records[0].ToString(), "East->7 \t");
  EXPECT_EQ(records[1].Vertex, 7);
  EXPECT_EQ(records[1].ToString(), "West->6 \t");
  EXPECT_EQ(records[2].Vertex, 8);
  EXPECT_TRUE(records[2].diretion2v.empty()) << "8 has a neighbouring vertex but no edge to it";
}

TEST(DirectionRecords, RectangularBoard) {
  CellGraph g(30);
  g.AddVertex(0);
  g.AddVertex(6);
  // With 6 columns, cell 6 lies right below 0. If rows and columns were swapped it would be
  // diagonal to 0 and the north entry would be missing.
  auto records = PipePathFinder::BuildDirectionRecords(g, nullptr, 5, 6, false, false, false);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].Vertex, 6);
  EXPECT_EQ(*records[1].diretion2v.Find(D::North), 0);
}

TEST(DirectionRecords, ASecondNeighbourInOneDirectionIsDropped) {
  engine::LogCapture capture;
  VertexDirections record(7);
  record.AddNeighbour(D::East, 8);
  record.AddNeighbour(D::East, 9);
  EXPECT_EQ(*record.diretion2v.Find(D::East), 8);
  // The refused neighbour must stay out of both maps, or the two would disagree.
  EXPECT_FALSE(record.v2direction.Contains(9));
  EXPECT_TRUE(capture.Contains("重复添加方位数据7-East-->>9", engine::LogLevel::Error));
}

TEST(GridNeighbours, OnlyGridAdjacentNeighboursInSlotOrder) {
  CellGraph far(25);
  far.AddVertex(0);
  far.AddVertex(6);
  far.AddEdge(0, 6);
  // The edge exists, but on a board 5 wide cell 6 is diagonal to 0, so it has no direction.
  EXPECT_TRUE(ComponentExtensions::GetGridNeighbours(far, 5, 5, nullptr).empty());

  CellGraph g(25);
  for (int v : {2, 7, 6, 8, 12}) g.AddVertex(v);
  for (int v : {2, 6, 8, 12}) g.AddEdge(v, 7);
  auto all = ComponentExtensions::GetGridNeighbours(g, 5, 5, nullptr);
  ASSERT_NE(all.Find(7), nullptr);
  EXPECT_EQ(*all.Find(7), (std::vector<D>{D::North, D::West, D::East, D::South}));
  // The filter picks which cells get an entry, not which neighbours count: 6 still lists east
  // towards 7, which is not in the filter.
  std::vector<int> only{6};
  auto filtered = ComponentExtensions::GetGridNeighbours(g, 5, 5, &only);
  EXPECT_EQ(filtered.Keys(), (std::vector<int>{6}));
  EXPECT_EQ(*filtered.Find(6), (std::vector<D>{D::East}));
}

}  // namespace
