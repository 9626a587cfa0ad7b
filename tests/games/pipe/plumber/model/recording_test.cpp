// The editor's recording: graphs per colour, change events, path cells and end points.
#include <gtest/gtest.h>

#include "games/pipe/plumber/model/pipe_recording.h"

namespace {

using namespace Plumber;
using C = PipeColorType;
using D = Direction;

// PipeRecording keeps its graphs, end points and events in static state, so each test clears it
// before and after itself.
class RecordingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PipeRecording::ResetForTests();
    PipeRecording::OnGraphBeforeChanged.Add([this](C) { ++before; });
    PipeRecording::OnGraphChanged.Add([this](C) { ++after; });
  }
  // The handlers hold a pointer to this fixture and must be gone before it is destroyed.
  void TearDown() override { PipeRecording::ResetForTests(); }
  int before = 0;
  int after = 0;
};

TEST_F(RecordingTest, EdgesAnnounceOnlyRealChanges) {
  PipeRecording::SetBaseDirectedDenseGraph(5, 5);
  PipeRecording::AddVertex(C::White, 6);
  PipeRecording::AddVertex(C::White, 7);
  // Starts counting here, so that the set-up calls above do not matter.
  before = after = 0;
  EXPECT_TRUE(PipeRecording::AddEdge(C::White, 6, 7));
  EXPECT_EQ(before, 1);
  EXPECT_EQ(after, 1);
  // The edge 6 to 7 also counts as 7 to 6, so the reversed call adds nothing.
  EXPECT_FALSE(PipeRecording::AddEdge(C::White, 7, 6));
  EXPECT_EQ(before, 2);
  EXPECT_EQ(after, 1) << "an existing edge raises only the before-change event";
  // Cell 8 was never recorded as a vertex.
  EXPECT_FALSE(PipeRecording::AddEdge(C::White, 7, 8));
  EXPECT_EQ(after, 2) << "missing ends: refused, and both events raised";
  EXPECT_FALSE(PipeRecording::RemoveVertext(C::White, 20));
  EXPECT_EQ(after, 3);
}

TEST_F(RecordingTest, AGraphMadeBeforeTheBoardHasNoRoom) {
  // The graph is made on first use with the board size of that moment, so it has to be cleared
  // after the size is set before it can take vertices.
  EXPECT_FALSE(PipeRecording::AddVertex(C::White, 0));
  PipeRecording::Clear();
  PipeRecording::SetBaseDirectedDenseGraph(5, 5);
  EXPECT_TRUE(PipeRecording::AddVertex(C::White, 0));
  EXPECT_TRUE(PipeRecording::ValidEdge(0, 1));
  // On five columns, cell 4 ends row 0 and cell 5 starts row 1, so consecutive numbers alone do
  // not make neighbours.
  EXPECT_FALSE(PipeRecording::ValidEdge(4, 5)) << "the end of one row and the start of the next";
}

TEST_F(RecordingTest, PathCellsAndEndPoints) {
  PipeRecording::SetBaseDirectedDenseGraph(5, 5);
  // Recorded from east to west on purpose, to show that directions follow the order of recording
  // and not the cell numbers.
  for (int v : {8, 7, 6}) PipeRecording::AddVertex(C::White, v);
  PipeRecording::AddEdge(C::White, 6, 7);
  PipeRecording::AddEdge(C::White, 7, 8);
  auto path = PipeRecording::GetGreaterTwo(C::White);
  // Two neighbours are enough to count: 7 touches 6 and 8, while those two have one neighbour
  // each.
  ASSERT_EQ(path.Keys(), (std::vector<int>{7}));
  EXPECT_EQ(*path.Find(7), (std::vector<D>{D::East, D::West})) << "in the order 8 and 6 were recorded";

  // A vertex without edges, so the end point placed on it below has no direction to report.
  PipeRecording::AddVertex(C::White, 20);
  PipeRecording::pathEndPoints.emplace_back(C::White, 20, PipeKind::First);
  PipeRecording::pathEndPoints.emplace_back(C::White, 6, PipeKind::First);
  PipeRecording::pathEndPoints.emplace_back(C::Blue, 8, PipeKind::First);
  auto ends = PipeRecording::GetEndPointsDirections(C::White, PipeKind::First);
  EXPECT_EQ(ends.Keys(), (std::vector<int>{6})) << "20 has no recorded neighbour, 8 is blue";
  EXPECT_EQ(*ends.Find(6), (std::vector<D>{D::East}));
  EXPECT_TRUE(PipeRecording::GetEndPointsDirections(C::White, PipeKind::Last).empty());

  PipeRecording::Clear();
  // Clear drops the vertices and the end points but keeps the board size, so a vertex can be added
  // again at once.
  for (int v = 0; v < 25; ++v) EXPECT_FALSE(PipeRecording::ContainsVertext(C::White, v));
  EXPECT_TRUE(PipeRecording::pathEndPoints.empty());
  EXPECT_TRUE(PipeRecording::AddVertex(C::White, 3)) << "a new graph is made on the next use";
}

}  // namespace
