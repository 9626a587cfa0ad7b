// The sliding-block game's drag and exit arithmetic, apart from the views so it can be tested:
// how far a released block moves, and how the target slides into the exit and is cut away.
// Lengths are in cells or in the board's own units; times in seconds.
#pragma once

namespace Glidebar {

// A drag this long or longer is slow: its distance rounds to the nearest cell (a half to the
// even one). A shorter one is a flick: a fifth of a cell or more past a whole cell goes one
// cell further.
inline constexpr float kSlowDragSeconds = 0.5f;
int GdCellsOfDrag(float cellsTravelled, float seconds);

// The target's way out: from where it stands to half a cell past the exit's left edge, at 1.5
// of the way per second, cut away over the last two cells.
class GdExitMotion {
 public:
  static constexpr float kRate = 1.5f;

  // `startX` the target's position, `exitLeftX` the exit's left edge, `cell` a cell's length.
  GdExitMotion(float startX, float exitLeftX, float cell)
      : startX_(startX), fillStartX_(exitLeftX - 1.5f * cell), fillEndX_(exitLeftX + 0.5f * cell), cell_(cell) {}

  // Advances by one frame; true while the motion runs.
  bool Step(float frameSeconds);
  bool Done() const { return t_ >= 1; }
  float Progress() const { return t_ < 1 ? t_ : 1; }
  float X() const { return startX_ + (fillEndX_ - startX_) * Progress(); }
  // The part of the target still drawn, from its left end: 1 until it reaches the cut.
  float Fill() const;
  float EndX() const { return fillEndX_; }

 private:
  float startX_;
  float fillStartX_;
  float fillEndX_;
  float cell_;
  float t_ = 0;
};

}  // namespace Glidebar
