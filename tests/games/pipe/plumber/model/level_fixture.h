// Small hand-made pipe levels for the model tests, and a listener that records what a board
// tells its screen.
#pragma once

#include <string>
#include <vector>

#include "games/pipe/plumber/model/board.h"
#include "games/pipe/plumber/model/level_data.h"

namespace plumber_test {

using namespace Plumber;

// Fronts of the shapes, named by their openings.
namespace front {
constexpr int EndEast = 1, EndWest = 2, EndSouth = 3, EndNorth = 4;
constexpr int StraightEW = 1, StraightSN = 2;
constexpr int ElbowES = 1, ElbowWS = 2, ElbowWN = 3, ElbowEN = 4;
constexpr int TeeSEW = 1, TeeNWS = 2, TeeNEW = 3, TeeNES = 4;
}  // namespace front

class LevelBuilder {
 public:
  LevelBuilder(int rows, int columns, int id = 0) {
    level_.MaxRow = rows;
    level_.MaxCell = columns;
    level_.Id = id;
  }
  // A pipe that starts solved (current front = target front).
  LevelBuilder& Pipe(int number, int cell, int target, int current = -1) {
    PlumberPipeData pipe;
    pipe.PipeNumber = number;
    pipe.Value = cell;
    pipe.TargetFront = target;
    pipe.CurrentFront = current < 0 ? target : current;
    pipe.eColor = PipeColorType::White;
    level_.Pipes.push_back(pipe);
    return *this;
  }
  LevelBuilder& Source(int cell, int target, PipeColorType color) {
    Pipe(1, cell, target);
    level_.Pipes.back().eColor = color;
    level_.Sources.push_back(cell);
    return *this;
  }
  LevelBuilder& Destination(int cell, int target, PipeColorType color) {
    Pipe(2, cell, target);
    level_.Pipes.back().eColor = color;
    level_.Destinations.push_back(cell);
    return *this;
  }
  PlumberLevelData Build() const { return level_; }

 private:
  PlumberLevelData level_;
};

// Blue water along the top row of a 5 x 5 board: source 0, straights 1 to 3, destination 4.
inline LevelBuilder TopRow(PipeColorType destination = PipeColorType::Blue) {
  LevelBuilder b(5, 5);
  b.Source(0, front::EndEast, PipeColorType::Blue)
      .Pipe(3, 1, front::StraightEW)
      .Pipe(3, 2, front::StraightEW)
      .Pipe(3, 3, front::StraightEW)
      .Destination(4, front::EndWest, destination);
  return b;
}

// A path of ten normal pipes on a 5 x 5 board: along row 0, down column 4, back along row 3.
// `wrong` of them (from the start of the path) start a quarter turn away from their solution.
inline PlumberLevelData Snake(int wrong) {
  struct Step { int number, cell, target; };
  const Step steps[] = {{3, 1, front::StraightEW}, {3, 2, front::StraightEW}, {3, 3, front::StraightEW},
                        {4, 4, front::ElbowWS},    {3, 9, front::StraightSN}, {3, 14, front::StraightSN},
                        {4, 19, front::ElbowWN},   {3, 18, front::StraightEW}, {3, 17, front::StraightEW},
                        {3, 16, front::StraightEW}};
  LevelBuilder b(5, 5);
  b.Source(0, front::EndEast, PipeColorType::Red);
  int i = 0;
  for (const Step& s : steps) {
    const int current = i++ < wrong ? s.target % 4 + 1 : s.target;
    b.Pipe(s.number, s.cell, s.target, current);
  }
  b.Destination(15, front::EndEast, PipeColorType::Red);
  return b.Build();
}

struct RecordingListener : BoardListener {
  int tapped = 0;
  int linked = 0;
  int completed = 0;
  std::vector<std::string> failures;
  const PipeTile* hand = nullptr;
  int handCalls = 0;

  void OnPipeTapped(PipeTile&) override { ++tapped; }
  void OnConnectedNewPipe() override { ++linked; }
  void OnCheckFailure(CheckResult, const std::string& msg) override { failures.push_back(msg); }
  void OnBoardCompleted() override { ++completed; }
  void OnGuideHand(const PipeTile* tile) override {
    hand = tile;
    ++handCalls;
  }
};

}  // namespace plumber_test
