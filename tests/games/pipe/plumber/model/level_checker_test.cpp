// The checker: joins, water and every outcome of the win check.
#include <gtest/gtest.h>

#include "level_fixture.h"

namespace {

using namespace plumber_test;
using C = PipeColorType;

// Keeps what the checker handed to its callback. Cells are stored as numbers, not tile pointers,
// so an outcome can be compared with plain literals. If the callback never runs, the result stays
// UnKnown and a case expecting any other result fails.
struct Outcome {
  CheckResult result = CheckResult::UnKnown;
  std::string message;
  std::vector<int> cells;
};

// Runs one rebuild and one check on a loaded board. The callback writes into a local by reference
// and the local is returned straight after, so this works only because CheckLevel calls back
// before it returns.
Outcome Check(PlumberBoard& board) {
  Outcome outcome;
  LevelChecker& checker = board.GetLevelChecker();
  checker.RebuildGraph();
  checker.CheckLevel([&](CheckResult r, const std::string& m, const std::vector<PipeTile*>& list) {
    outcome.result = r;
    outcome.message = m;
    // The cells keep the order in which the checker lists them, and the comparisons below depend
    // on that order.
    for (PipeTile* p : list) outcome.cells.push_back(p->Vertex);
  });
  return outcome;
}

// Blue and yellow sources meet in a tee and feed one destination (the mixed colour).
LevelBuilder Mix(C destination) {
  // Source 0 runs east to the elbow at 1 and down into the tee at 6 from the north. Source 10 runs
  // east to the elbow at 11 and up into the same tee from the south. The tee's east opening then
  // feeds the destination at 7.
  LevelBuilder b(5, 5);
  b.Source(0, front::EndEast, C::Blue)
      .Pipe(4, 1, front::ElbowWS)
      .Pipe(5, 6, front::TeeNES)
      .Source(10, front::EndEast, C::Yellow)
      .Pipe(4, 11, front::ElbowWN)
      .Destination(7, front::EndWest, destination);
  return b;
}

TEST(LevelChecker, EveryOutcome) {
  struct Case {
    const char* what;
    PlumberLevelData level;
    CheckResult result;
    std::string message;
    std::vector<int> cells;
  };
  // The rows also pin which failure wins. A spare pipe is reported before a wrong colour: with a
  // red destination on blue water and a loose elbow at 24, the result is NoConnectedAll, not
  // ColorError. The all-pipes message comes only when the destination is properly filled;
  // otherwise the message is empty.
  const std::vector<Case> cases = {
      {"solved", TopRow().Build(), CheckResult::Success, "", {}},
      {"spare elbow, destination filled", TopRow().Pipe(4, 24, front::ElbowWN).Build(), CheckResult::NoConnectedAll,
       LevelChecker::kAllPipesKey, {24}},
      {"spare elbow, destination wrong", TopRow(C::Red).Pipe(4, 24, front::ElbowWN).Build(),
       CheckResult::NoConnectedAll, "", {24}},
      {"pipe cut off, destination dry", [] {
         PlumberLevelData l = TopRow().Build();
         // Pipes[2] is the straight in cell 2. Turned south-north it meets neither 1 nor 3, so the
         // water stops at 1. The expected list holds the dry straights 2 and 3 but not the dry
         // destination 4. Only the current front is changed, so the check goes by how a pipe
         // stands, not by its target.
         l.Pipes[2].CurrentFront = front::StraightSN;
         return l;
       }(),
       CheckResult::NoConnectedAll, "", {2, 3}},
      {"an opening to the edge", [] {
         // The tee in cell 2 joins both neighbours but also opens north, off the top row. All
         // pipes are wet and the colour is right, yet the one unanswered opening still refuses the
         // win.
         LevelBuilder b(5, 5);
         b.Source(0, front::EndEast, C::Blue).Pipe(3, 1, front::StraightEW).Pipe(5, 2, front::TeeNEW)
             .Pipe(3, 3, front::StraightEW).Destination(4, front::EndWest, C::Blue);
         return b.Build();
       }(),
       CheckResult::NoConnectedAll, LevelChecker::kOpenPipesKey, {2}},
      {"wrong colour", TopRow(C::Green).Build(), CheckResult::ColorError, LevelChecker::kColorKey, {4}},
      {"blue and yellow make green", Mix(C::Green).Build(), CheckResult::Success, "", {}},
      {"blue and yellow are not purple", Mix(C::Purple).Build(), CheckResult::ColorError, LevelChecker::kColorKey, {7}},
  };
  for (const Case& c : cases) {
    // A fresh board per case keeps joins and water of one level out of the next.
    PlumberBoard board;
    ASSERT_EQ(board.Load(c.level, 0, false).eElevelStatu, LevelStatus::Success) << c.what;
    const Outcome outcome = Check(board);
    EXPECT_EQ(outcome.result, c.result) << c.what;
    EXPECT_EQ(outcome.message, c.message) << c.what;
    EXPECT_EQ(outcome.cells, c.cells) << c.what;
  }
}

TEST(LevelChecker, ThreeSourcesGiveTheLastJoinedColour) {
  // Blue comes through 1 into the tee at 6, yellow through 11 into the same tee, and red drops
  // from 2 into the tee at 7, which passes everything east to 8.
  LevelBuilder b(5, 5);
  b.Source(0, front::EndEast, C::Blue)
      .Pipe(4, 1, front::ElbowWS)
      .Source(2, front::EndSouth, C::Red)
      .Pipe(5, 6, front::TeeNES)
      .Pipe(5, 7, front::TeeNEW)
      .Source(10, front::EndEast, C::Yellow)
      .Pipe(4, 11, front::ElbowWN)
      .Destination(8, front::EndWest, C::Green);
  PlumberBoard board;
  board.Load(b.Build(), 0, false);
  const Outcome outcome = Check(board);
  EXPECT_EQ(outcome.result, CheckResult::ColorError);
  PipeTile* destination = board.TilesInCell(8)[0];
  // One entry per source that reaches the destination. With three there is no mix, so the last
  // joined colour, yellow, stands, and the green destination is refused.
  EXPECT_EQ(destination->GetConnComps().size(), 3u);
  EXPECT_EQ(destination->GetConnEColor(), C::Yellow) << "sources join in cell order: 0, 2, 10";
}

TEST(LevelChecker, PipesJoinOnlyWhenBothOpenTowardEachOther) {
  LevelBuilder b(5, 5);
  // The source at 5 lies under the elbow at 0 and opens north into its south opening. The straight
  // at 1 meets the destination at 2. These two joined pairs stay apart, and the second is an edge
  // although no water reaches it.
  b.Pipe(4, 0, front::ElbowWS).Pipe(3, 1, front::StraightEW).Source(5, front::EndNorth, C::Blue)
      .Destination(2, front::EndWest, C::Blue);
  PlumberBoard board;
  board.Load(b.Build(), 0, false);
  const auto& graph = board.GetLevelChecker().PipeGraph();
  PipeTile* elbow = board.TilesInCell(0)[0];
  PipeTile* straight = board.TilesInCell(1)[0];
  PipeTile* source = board.TilesInCell(5)[0];
  EXPECT_FALSE(graph.HasEdge(elbow, straight)) << "the straight opens west, the elbow does not open east";
  EXPECT_TRUE(graph.HasEdge(elbow, source));
  EXPECT_TRUE(graph.HasEdge(straight, board.TilesInCell(2)[0]));
}

TEST(LevelChecker, LinkSoundOnlyForANewlyFilledDestination) {
  RecordingListener listener;
  PlumberBoard board;
  // The listener is set before Load because loading already rebuilds and reports the first link.
  board.SetListener(&listener);
  board.Load(TopRow().Pipe(4, 24, front::ElbowWN).Build(), 0, false);
  EXPECT_EQ(listener.linked, 1) << "the first rebuild of a checker counts a filled destination as new";
  board.Tap(24);
  // Turning the spare elbow leaves the destination filled, so nothing counts as newly linked.
  EXPECT_EQ(listener.linked, 1);
  board.Tap(2);  // cuts the water off
  board.Tap(2);
  // Two taps take the straight from front 1 to 2 and then 3, which opens east-west again, so the
  // destination refills and counts once more.
  EXPECT_EQ(listener.linked, 2);
  ASSERT_FALSE(listener.failures.empty());
  EXPECT_EQ(listener.failures.back(), LevelChecker::kAllPipesKey);
}

TEST(LevelChecker, WithoutCallbackOnlyTheActionHears) {
  PlumberBoard board;
  board.Load(TopRow().Build(), 0, false);
  std::vector<PipeTile*> pipes = board.TilesInCellOrder();
  std::vector<int> cells;
  for (PipeTile* p : pipes) cells.push_back(p->Vertex);
  LevelChecker checker(nullptr, 5, 5, cells);
  // This second checker works on the board's own tiles, so the board has to stay alive while it is
  // used.
  checker.SetPipes(pipes);
  ASSERT_TRUE(checker.RebuildGraph());
  // The count proves that the action ran; an expectation inside an uncalled lambda would pass
  // unnoticed.
  int calls = 0;
  checker.CheckLevel([&](CheckResult r, const std::string&, const std::vector<PipeTile*>&) {
    ++calls;
    EXPECT_EQ(r, CheckResult::Success);
  });
  EXPECT_EQ(calls, 1);
}

TEST(PipeTiles, WaterColoursFollowTheSources) {
  PipeTile blue{SourcePipe{}}, red{SourcePipe{}}, pipe{StraightPipe{}}, destination{DestinationPipe{}};
  blue.eColor(C::Blue);
  red.eColor(C::Red);
  std::vector<C> shown;
  pipe.OnShownColorChanged.Add([&](C c) { shown.push_back(c); });
  pipe.AddConnComp(&blue);
  pipe.AddConnComp(&red);
  // Each event carries the colour after the change: blue alone, then blue with red as purple.
  EXPECT_EQ(shown, (std::vector<C>{C::Blue, C::Purple}));
  pipe.RemoveConnComp(&blue);
  EXPECT_EQ(pipe.ShownColor(), C::Red);
  pipe.RemoveConnComp(&red);
  EXPECT_EQ(pipe.ShownColor(), C::White);

  destination.eColor(C::Green);
  destination.AddConnComp(&blue);
  EXPECT_EQ(destination.ShownColor(), C::Green) << "a destination shows its own colour";
  blue.eColor(C::White);
  EXPECT_EQ(blue.eColor(), C::Blue) << "white is ignored on an end pipe";
  pipe.eColor(C::White);
  EXPECT_EQ(pipe.ShownColor(), C::White);
}

TEST(PipeTiles, ResetAndFinishTurnClockwise) {
  BasePipe model = ElbowPipe();
  model.CurrentFront(2);
  model.TargetFront(1);
  PipeTile tile(model);
  std::vector<int> turns;
  tile.OnFrontTurnedBy.Add([&](int steps) { turns.push_back(steps); });
  tile.ResetFront();
  tile.SetFinishFront();
  tile.ResetFront();
  // Turns are counted in clockwise steps from the present front. The tile starts at 2, so the
  // first reset is 0 steps and still raises the event. Going to the target 1 passes 3 and 4, which
  // is 3 steps, and coming back from 1 to 2 is 1.
  EXPECT_EQ(turns, (std::vector<int>{0, 3, 1}));
  EXPECT_EQ(tile.GetBasePipe().CurrentFront(), 2);
}

}  // namespace
