// The editor's board rebuilt from the recording: signs, lines, path pipes and end pipes.
#include <algorithm>

#include "editor_fixture.h"
#include "engine/base/log.h"

namespace {

using namespace plumber_test;
using C = PipeColorType;
using D = Direction;

// Draws on the editor with strokes, drops and clicks, then checks that the signs, lines and pipes
// it shows agree with the recording behind them. Input changes the static PipeRecording, whose
// strokes go into the white graph, and the editor rebuilds its cells from that. A cell with one
// joined neighbour stays a sign, and one with two or four gets one or two pipes. Sorted lets
// openings be compared as a set where their order carries no meaning.
std::vector<D> Sorted(std::vector<D> d) {
  std::sort(d.begin(), d.end());
  return d;
}

TEST(DrawLines, OneLinePerPairWhateverTheOrder) {
  DrawLineManager lines;
  lines.Clear();
  const PipeLine first = lines.DrawLine(C::White, 3, 4);
  // A line matches a request in the same direction only if the colour agrees too, but a request in
  // the opposite direction matches whatever the colour. That is why blue 4 to 3 finds the white
  // line, while blue 3 to 4 further down does not.
  EXPECT_EQ(lines.DrawLine(C::White, 3, 4), first);
  EXPECT_EQ(lines.DrawLine(C::White, 4, 3), first);
  EXPECT_EQ(lines.DrawLine(C::Blue, 4, 3), first);
  EXPECT_EQ(lines.GetInnerConnectors().size(), 1u);
  lines.DrawLine(C::Blue, 3, 4);
  EXPECT_EQ(lines.GetInnerConnectors().size(), 2u) << "the same direction in another colour is another line";
  EXPECT_TRUE(lines.RemoveLine(C::White, 3, 4));
  EXPECT_FALSE(lines.RemoveLine(C::White, 3, 4)) << "the blue line 3 to 4 matches only in its own colour";
  EXPECT_TRUE(lines.RemoveLine(C::White, 4, 3)) << "... or the other way round in any colour";
  EXPECT_EQ(lines.FindLine(C::Blue, 3, 4), nullptr);
  EXPECT_TRUE(lines.GetInnerConnectors().empty());
}

TEST_F(EditorTest, SignsLinesAndPipesFollowTheRecording) {
  EditorBoard& e = Open();
  Stroke({7});
  EXPECT_TRUE(e.CellAt(7).sign);
  EXPECT_TRUE(PipesAt(7).empty());
  Stroke({6});
  Stroke({8});
  ControlClick(6, 7);
  ControlClick(7, 8);
  ASSERT_EQ(PipesAt(7).size(), 1u);
  EXPECT_EQ(PipesAt(7)[0]->GetBasePipe().PipeNumber(), 3);
  EXPECT_EQ(Sorted(Openings(7)), Sorted({D::West, D::East}));
  // 6 and 8 have one neighbour apiece, which is too few for a path pipe, so they keep their signs
  // while 7 gives its sign up for the pipe.
  EXPECT_TRUE(e.CellAt(6).sign && e.CellAt(8).sign && !e.CellAt(7).sign);
  EXPECT_EQ(e.Lines().GetInnerConnectors().size(), 2u);

  e.PointerDown(7, PointerButton::Left, false, false);  // a press on a recorded cell removes it
  e.PointerUp(7, PointerButton::Left, false, false);
  EXPECT_TRUE(PipesAt(7).empty());
  EXPECT_TRUE(e.Lines().GetInnerConnectors().empty());
  // Removing 7 takes its two edges along but leaves the neighbouring cells recorded.
  EXPECT_TRUE(PipeRecording::ContainsVertext(C::White, 6) && PipeRecording::ContainsVertext(C::White, 8));
  EXPECT_TRUE(e.CellAt(6).sign && e.CellAt(8).sign);
}

TEST_F(EditorTest, AFourWayCellSplitsByTheOrderOfItsNeighbours) {
  struct Case { std::vector<int> order; int number; };
  // The first two neighbours form the first pipe and the last two the second. 2, 6, 8, 12 pairs
  // north with west and east with south, two elbows of number 4; 6, 8, 2, 12 pairs west with east,
  // a straight of number 3.
  for (const Case& c : {Case{{2, 6, 8, 12}, 4}, Case{{6, 8, 2, 12}, 3}}) {
    // The recording survives the change of editor, so without this the second case would start
    // with the cells of the first, and pressing them would remove them.
    PipeRecording::ResetForTests();
    EditorBoard& e = Open();
    Stroke({c.order[0]});
    Stroke({7});
    for (size_t i = 1; i < c.order.size(); ++i) Stroke({c.order[i]});
    for (int v : c.order) ControlClick(v, 7);
    ASSERT_EQ(PipesAt(7).size(), 2u);
    EXPECT_EQ(PipesAt(7)[0]->GetBasePipe().PipeNumber(), c.number);
    if (c.number == 4) {
      EXPECT_EQ(Sorted(Openings(7, 0)), Sorted({D::North, D::West}));
      EXPECT_EQ(Sorted(Openings(7, 1)), Sorted({D::East, D::South}));
    }
    (void)e;
  }
}

TEST_F(EditorTest, EndPipesFaceThePathTheyAreJoinedTo) {
  EditorBoard& e = Open();
  Stroke({6, 7, 8});
  Drop(PipeKind::First, C::Blue, 5);
  ControlClick(5, 6);
  ASSERT_EQ(PipesAt(5).size(), 1u);
  // An end pipe has a single opening, so no sorting is needed. The drop alone does not join it to
  // the path; the Control click does.
  EXPECT_EQ(Openings(5), (std::vector<D>{D::East}));
  Drop(PipeKind::Last, C::Blue, 9);
  ControlClick(8, 9);
  EXPECT_EQ(Openings(9), (std::vector<D>{D::West}));
  bool solved = false;
  // The result is read straight after the call, so the check has to run its callback before it
  // returns.
  e.CheckBoard([&](CheckResult r, const std::string&, const std::vector<PipeTile*>&) { solved = r == CheckResult::Success; });
  EXPECT_TRUE(solved);
}

TEST_F(EditorTest, AnUnchangedRecordingCausesNoRebuild) {
  EditorBoard& e = Open();
  Stroke({6, 7});
  int changes = 0;
  // Attached after the stroke, so that the changes made by drawing are not counted.
  e.OnBoardChanged.Add([&] { ++changes; });
  EXPECT_FALSE(PipeRecording::AddEdge(C::White, 6, 7));
  EXPECT_EQ(changes, 0);
}

TEST_F(EditorTest, StrokesRecordNeighboursOnly) {
  EditorBoard& e = Open();
  // 7 and 12 are neighbours because a row is 5 cells wide: 7 + 5 = 12.
  Stroke({6, 7, 12});
  // The reference is kept for the whole test, and the later checks read the same graph as the
  // strokes change it.
  auto& g = PipeRecording::GetGraph(C::White);
  EXPECT_EQ(g.Vertices(), (std::vector<int>{6, 7, 12}));
  EXPECT_TRUE(g.HasEdge(6, 7) && g.HasEdge(7, 12));
  EXPECT_EQ(g.Edges().size(), 2u);

  // The press lands on the recorded cell 6, so 6, 7 and 12 are removed. 13 was not recorded before
  // and ends up recorded.
  Stroke({6, 7, 12, 13});
  EXPECT_EQ(g.Vertices(), (std::vector<int>{13})) << "a stroke from a recorded cell wipes what it crosses";

  // The pointer jumps from 13 straight to 11, a recorded cell two columns away.
  Stroke({11});
  // 18 is not recorded, so this stroke draws instead of wiping, and 13 and 11 survive being
  // crossed. 13 is directly above 18, which is why that edge is made.
  e.PointerDown(18, PointerButton::Left, false, false);
  e.PointerEnter(13, true, PointerButton::Left, false, false);
  e.PointerEnter(11, true, PointerButton::Left, false, false);
  e.PointerUp(11, PointerButton::Left, false, false);
  EXPECT_TRUE(g.HasEdge(18, 13));
  EXPECT_FALSE(g.HasEdge(13, 11)) << "cells that are not neighbours are never joined";
}

TEST_F(EditorTest, ControlClicksToggleEdgesBetweenNeighbours) {
  EditorBoard& e = Open();
  Stroke({6});
  Stroke({7});
  Stroke({9});
  engine::LogCapture capture;
  e.SetLeftControl(true);
  e.Click(6, PointerButton::Left, false, true);
  // Choosing the same cell again is refused with an error but keeps it as the first choice, so the
  // click on 7 below still completes the pair.
  e.Click(6, PointerButton::Left, false, true);
  EXPECT_EQ(e.ControlList(), (std::vector<int>{6}));
  EXPECT_TRUE(capture.Contains("选择了两个相同的点", engine::LogLevel::Error));
  e.Click(7, PointerButton::Left, false, true);
  EXPECT_TRUE(PipeRecording::HasEdge(C::White, 6, 7));
  e.Click(7, PointerButton::Left, false, true);
  // 7 and 9 are two columns apart. The refused pair is dropped whole, so the next click starts a
  // new one.
  e.Click(9, PointerButton::Left, false, true);
  EXPECT_TRUE(e.ControlList().empty());
  EXPECT_TRUE(capture.Contains("边不合法", engine::LogLevel::Error));
  e.Click(7, PointerButton::Left, false, true);
  // The edge was made from 6 to 7 and is taken away from 7 to 6: the order of the clicks does not
  // matter.
  e.Click(6, PointerButton::Left, false, true);
  EXPECT_FALSE(PipeRecording::HasEdge(C::White, 6, 7)) << "a second join separates";
  e.Click(6, PointerButton::Left, false, true);
  // Both flags passed here are false, so the refusal comes from the Control state the editor keeps
  // and not from the arguments.
  e.PointerDown(12, PointerButton::Left, false, false);
  EXPECT_FALSE(PipeRecording::ContainsVertext(C::White, 12)) << "no strokes while Control is held";
  e.SetLeftControl(false);
  EXPECT_TRUE(e.ControlList().empty()) << "releasing Control forgets the first choice";
}

TEST_F(EditorTest, AltClicksReshapeCrossingsAndTurnPipesWhenSolved) {
  EditorBoard& e = Open();
  Stroke({5, 6, 7, 8, 9});
  // The stroke starts on the unrecorded cell 2, so it joins 7 instead of removing it. The
  // neighbours of 7 were then recorded as 6, 8, 2, 12, which gives two straights with west and
  // east first.
  Stroke({2, 7, 12});
  ASSERT_EQ(PipesAt(7).size(), 2u);
  ASSERT_EQ(PipesAt(7)[0]->GetBasePipe().PipeNumber(), 3);
  e.Click(7, PointerButton::Left, true, false);
  ASSERT_EQ(PipesAt(7).size(), 2u);
  EXPECT_EQ(PipesAt(7)[0]->GetBasePipe().PipeNumber(), 4);
  EXPECT_EQ(Sorted(Openings(7, 0)), Sorted({D::North, D::West}));
  EXPECT_EQ(Sorted(Openings(7, 1)), Sorted({D::East, D::South}));
  e.Click(7, PointerButton::Left, true, false);
  EXPECT_EQ(PipesAt(7)[0]->GetBasePipe().PipeNumber(), 3);
  EXPECT_EQ(Sorted(Openings(7, 0)), Sorted({D::West, D::East}));
  // The middle button leaves the first pipe running west to east, while the right button makes the
  // vertical one first.
  e.Click(7, PointerButton::Middle, true, false);
  EXPECT_EQ(Sorted(Openings(7, 0)), Sorted({D::West, D::East}));
  e.Click(7, PointerButton::Right, true, false);
  EXPECT_EQ(Sorted(Openings(7, 0)), Sorted({D::North, D::South}));

  ASSERT_EQ(e.GetEditState(), EditState::Edit);
  const int front = PipesAt(6)[0]->GetBasePipe().CurrentFront();
  e.Click(6, PointerButton::Left, true, false);
  EXPECT_EQ(PipesAt(6)[0]->GetBasePipe().CurrentFront(), front) << "a single pipe turns only once the level checks";
}

TEST_F(EditorTest, PaletteDropsAndDrags) {
  EditorBoard& e = Open();
  e.SelectColor(C::Purple);
  EXPECT_FALSE(e.PaletteOffers(PipeKind::First));
  EXPECT_TRUE(e.PaletteOffers(PipeKind::Last));
  EXPECT_FALSE(e.BeginPaletteDrag(PipeKind::First));

  std::vector<C> rebuilds;
  // Attached after the refused purple drag, so the list holds the events of the blue drop alone.
  // That drop changes the white graph, where end cells are recorded as well, before the blue one.
  PipeRecording::OnGraphChanged.Add([&](C c) { rebuilds.push_back(c); });
  Drop(PipeKind::First, C::Blue, 12);
  EXPECT_EQ(rebuilds, (std::vector<C>{C::White, C::White, C::Blue}));
  EXPECT_TRUE(PipeRecording::ContainsVertext(C::White, 12));
  ASSERT_EQ(PipeRecording::pathEndPoints.size(), 1u);
  EXPECT_EQ(PipeRecording::pathEndPoints[0].eColor, C::Blue);
  EXPECT_EQ(PipeRecording::pathEndPoints[0].ePipeType, PipeKind::First);
  EXPECT_EQ(e.CellAt(12).pointKind, PipeKind::First);

  ASSERT_TRUE(e.BeginPlacedDrag(12));
  // -1 stands for a release off the board, which deletes the lifted end pipe instead of putting it
  // back.
  e.EndDrag(-1);
  EXPECT_FALSE(PipeRecording::ContainsVertext(C::White, 12));
  EXPECT_TRUE(PipeRecording::pathEndPoints.empty());
  EXPECT_TRUE(PipesAt(12).empty());
  EXPECT_EQ(e.CellAt(12).pointKind, PipeKind::Normal);

  Drop(PipeKind::Last, C::Blue, 13);
  e.SelectColor(C::Red);
  engine::LogCapture capture;
  ASSERT_TRUE(e.BeginPlacedDrag(13));
  EXPECT_TRUE(capture.Contains("移除失败", engine::LogLevel::Error)) << "registered under blue, looked for under red";
  e.EndDrag(14);
  // The moved pipe takes the colour selected now, not the one it was first dropped with.
  EXPECT_EQ(PipesAt(14).at(0)->eColor(), C::Red);

  e.SetLeftControl(true);
  EXPECT_FALSE(e.BeginPaletteDrag(PipeKind::Last));
  // Cell 14 does hold an end pipe, so this refusal is due to Control.
  EXPECT_FALSE(e.BeginPlacedDrag(14));
}

}  // namespace
