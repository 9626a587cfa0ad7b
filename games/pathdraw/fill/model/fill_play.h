// Playing one fill board: the touch rules (a press and a drag extend the path cell by cell,
// step through hole pairs in one move, and cut the path back when the finger enters a cell of
// the path again), the path lines (one line through the centres of its cells, a cross cell once
// per pass, broken at every hole pair), the tutorial's gate on the guided path, the hint's
// schedule and the full board.
//
// The game's controller feeds it the cell under the finger and draws what it holds; hints and
// autoplay feed it the same way with `force`. Nothing here knows the engine.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "games/pathdraw/fill/model/fill_graph.h"

namespace fill {

// One drawn path line: its cells in order.
struct PathLine {
  int id = 0;
  std::vector<FillVertex*> points;
};

enum class TouchResult {
  Ignored,  // the touch was not handled (completed, hinting, several fingers, no press, gate)
  Stepped,  // the path grew (by one cell, or through a hole pair)
  Undone,   // the path was cut back
  Nothing,  // handled, but neither a step nor a cut
};

class FillBoardPlay {
 public:
  // Takes the board; the path begins as the bare start cell with one line.
  explicit FillBoardPlay(std::unique_ptr<FillGraph> board);

  FillGraph& Board() { return *levelInfo; }
  const FillGraph& Board() const { return *levelInfo; }
  FillVertex* Current() const { return current; }
  const std::vector<std::unique_ptr<PathLine>>& Lines() const { return lineCache; }
  // The line that holds the point of a cell that is not a cross cell, or none.
  const PathLine* LineOf(const FillVertex* cell) const;

  // Set by the controller: a second finger is on the screen (every touch is ignored but the
  // forced ones of a hint).
  bool multiTouch = false;
  bool isHint = false;

  TouchResult OnPointerDown(FillVertex* cell, bool force);
  TouchResult OnPointerMove(FillVertex* cell, bool force);
  TouchResult OnPointerUp(FillVertex* cell, bool force);

  // Clears the path back to the bare start cell with a fresh line.
  void ResetState();
  bool IsCompleted() const { return isCompleted; }
  // The cells whose look changed since the last call (stepped into, left by a cut).
  std::vector<FillVertex*> TakeChanged();
  // Called once per cell stepped into by the player's or the hint's moves (the link sound).
  std::function<void()> onLink;
  // Called once, when the last cell is covered.
  std::function<void()> onCompleted;

  // --- The tutorial -------------------------------------------------------------------------

  // Turns the gate on: touches must follow `path` (the solver's path) from its start.
  void StartGuide(std::vector<FillVertex*> path);
  void StopGuide() { isGuide = false; }
  bool IsGuide() const { return isGuide; }
  const std::vector<FillVertex*>& GuideResult() const { return guideResult; }
  int GuideCurrentIndex() const { return guideCurrentIndex; }
  // The guided cells still to go, from the one reached: the hand's path.
  std::vector<FillVertex*> GuideRemaining() const;

  // --- Hints --------------------------------------------------------------------------------

  // Answer cells already given by hints (the start cell counts as given).
  int hintSteps = 1;
  // The cells a hint plays on `answer`: first the ones earlier hints gave, drawn at once, then up
  // to five more, one every 0.1 s. Empty when the answer is empty.
  struct HintPlan {
    int redraw = 0;  // answer[0 .. redraw-1] at once
    int end = 0;     // then answer[redraw .. end-1]
  };
  HintPlan PlanHint(std::size_t answerCount) const;
  // The cells a hint replays: the level's stored answer, else the solver's path within its
  // bound (which clears the path to the bare start); empty when there is neither: no hint can
  // be given, and none may be charged.
  std::vector<int> HintAnswer();

 private:
  PathLine* GetLine(FillVertex* cell);
  void AddLinePoint(FillVertex* cell, PathLine* line);
  void RemoveLinePoint(FillVertex* cell, PathLine* line);
  bool CheckCompleted();
  void Changed(FillVertex* cell) { changed.push_back(cell); }

  std::unique_ptr<FillGraph> levelInfo;
  FillVertex* current = nullptr;
  std::vector<std::unique_ptr<PathLine>> lineCache;
  std::vector<std::pair<const FillVertex*, PathLine*>> vertexToLine;
  int nextLineId = 1;
  bool touchValid = false;
  bool isCompleted = false;
  bool isGuide = false;
  std::vector<FillVertex*> guideResult;
  int guideCurrentIndex = 0;
  std::vector<FillVertex*> changed;
};

}  // namespace fill
