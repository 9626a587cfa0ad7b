// The rules of one one-stroke level as the game's controller plays them: the working node
// table (a copy of the level's, turned by triggers), one line set per joined pair, the stroke,
// the move test in free play, in the hint and on the guide level, moves, undo and the win. The
// controller turns the state into node views, line views and shell events.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "games/pathdraw/onestroke/model/onestroke_level.h"
#include "games/pathdraw/onestroke/model/onestroke_lines.h"

namespace OneStroke {

// Which rule pages a level calls for (the four kinds of line and node that have a page).
struct RuleFlags {
  bool hasMoreThanOneLine = false;
  bool hasWormHole = false;
  bool hasDirectionLine = false;
  bool hasTriggerHole = false;
  friend bool operator==(const RuleFlags&, const RuleFlags&) = default;
};

// The walk through the stored solution on the guide level: active from the build of the guide
// level until it is skipped or the level is won.
struct OneStrokeGuide {
  bool guideLevel = false;       // the level is the guide level (the level manager decides)
  bool isSkipNewbie = false;     // the guide has ended; stays set for the scene
  int currentStepIndex = 0;      // moves made during the guide: the solution step shown next

  bool isInGuideLevel() const { return guideLevel && !isSkipNewbie; }
};

// The rising notes of accepted moves: audio_logic_link1 .. audio_logic_link7 in turn (the
// eighth note of the list is never played).
class OneStrokeNoteSequence {
 public:
  static constexpr int kNotes = 7;
  // The note to play now, 0 .. 6, and the next one after it.
  int Next() {
    const int note = index_;
    index_ = (index_ + 1) % kNotes;
    return note;
  }
  void Reset() { index_ = 0; }

 private:
  int index_ = 0;
};

class OneStrokeBoard {
 public:
  // (Re)builds the level from scratch: the working table, the line sets in table order (two-way
  // entries of a node before its one-way entries; a pair is built once), the rule flags; the
  // stroke is empty, the hint off, the guide's counter back at 0.
  void Build(const OneStrokeLevelData& level);

  // Whether the stroke may enter the node now.
  bool canGoToIndex(int nodeIndex) const;
  // Makes the move canGoToIndex allowed; false (and nothing changes) for a move without a line
  // set to the current node. In hint mode the hint's bookkeeping follows.
  bool gotoNode(int nodeIndex);
  // canGoToIndex, then gotoNode.
  bool TryMove(int nodeIndex);
  // One move back; false when there was nothing to undo (no stroke, or the hint runs).
  bool undo();
  // The level again from the start with the hint walking through the stored solution.
  void hint();
  // The guide ends: on skip and on the win.
  void skipGuide();

  bool IsWon() const { return won_; }
  bool hintMode() const { return hintMode_; }
  int hintStep() const { return hintStep_; }
  const std::vector<int>& steps() const { return steps_; }
  const std::vector<int>& successSteps() const { return successSteps_; }
  const OneStrokeNodeTable& nodesCopied() const { return nodesCopied_; }
  const OneStrokeNodeTable& nodesOri() const { return nodesOri_; }
  const std::vector<OneStrokeNodeLines>& nodeLines() const { return lines_; }
  const OneStrokeNodeLines* FindLines(int a, int b) const;
  const RuleFlags& Flags() const { return flags_; }
  OneStrokeGuide& guide() { return guide_; }
  const OneStrokeGuide& guide() const { return guide_; }
  // The stroke's current node; -1 before the first step.
  int CurrentNode() const { return steps_.empty() ? -1 : steps_.back(); }
  // The node to touch for solution step `k` (its partner when the step lands on a wormhole
  // reached through it); -1 when k is past the solution.
  int NodeToTouch(int k) const;
  // The one node that pulses: the node to touch next in the guide and the hint, else the
  // stroke's current node; -1 for none (no stroke, or the level won).
  int PulsingNode() const;
  // Lines not yet used, over all sets.
  int LinesLeft() const;

 private:
  OneStrokeNodeLines* MutableLines(int a, int b);
  bool StepAllowed(int step, int nodeIndex) const;
  void TurnTrigger(OneStrokeNode& trigger);
  void CheckSuccess();

  OneStrokeLevelData level_;
  OneStrokeNodeTable nodesOri_;
  OneStrokeNodeTable nodesCopied_;
  std::vector<int> successSteps_;
  std::vector<int> steps_;
  std::vector<OneStrokeNodeLines> lines_;
  std::map<std::string, std::size_t> lineIndex_;
  RuleFlags flags_;
  OneStrokeGuide guide_;
  bool hintMode_ = false;
  int hintStep_ = -1;
  bool won_ = false;
};

// Plays the level's stored steps on a fresh board in free play; true when they win it.
bool ReplayWins(const OneStrokeLevelData& level);

}  // namespace OneStroke
