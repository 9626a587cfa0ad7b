// The per-frame touch handling of the dot-line board in world units: grabbing a line, pulling
// its two arms over the board, snapping them to the dot under the finger with markers where a
// release would be refused, hooking on release or letting the line bounce back, and two quick
// taps as a switch. The scene feeds it one pointer frame per engine frame; tests script them.
#pragma once

#include <optional>
#include <vector>

#include "games/kit/model/pointer_frame.h"
#include "games/linelink/dotline/model/dotline_board.h"
#include "games/linelink/dotline/model/dotline_layout.h"

namespace DotLine {

using kit::PointerFrame;

// What the drawers show.
struct ArmsView {
  bool shown = false;
  Vec2 start, end;  // the dragged line's ends
  Vec2 tip;         // where both arms meet
};
struct BounceView {
  Vec2 start, end;  // the line's ends
  Vec2 from;        // the release point: the bend starts here
  Vec2 target;      // and settles on the nearest point of the line
};

class DotLineTouchHandler {
 public:
  static constexpr float TOUCH_INTERVAL = 0.25f;

  DotLineTouchHandler(DotLineBoard& board, const BoardLayout& layout) : board_(board), layout_(layout) {}

  void Frame(const PointerFrame& frame);

  float DotAreaDistance() const { return layout_.itemWidth * 0.45f; }
  LinePtr FindTouchedLine(Vec2 world) const;
  const ArmsView& Arms() const { return arms_; }
  // The last bounce started, if any since the last take.
  std::optional<BounceView> TakeBounce() {
    auto b = bounce_;
    bounce_.reset();
    return b;
  }
  const std::vector<Vec2>& Crosses() const { return crosses_; }
  // Where both arms run into other active lines when they meet at `tip`.
  std::vector<Vec2> CrossPositions(Vec2 tip) const;
  // The reflection of a world position across the board's horizontal centre line.
  Vec2 MirrorPosition(Vec2 p) const;

 private:
  void Release(Vec2 at);
  void ClearCrosses() { crosses_.clear(); }

  DotLineBoard& board_;
  const BoardLayout& layout_;
  Vec2 touchPosition_;
  float touchTime_ = -1000;
  ArmsView arms_;
  std::optional<BounceView> bounce_;
  std::vector<Vec2> crosses_;
};

}  // namespace DotLine
