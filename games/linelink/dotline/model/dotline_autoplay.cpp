/*
 * Replays a level's hints on a game of its own by feeding made-up pointer frames to the touch
 * handler, and reports whether the success event fired.
 */
#include "games/linelink/dotline/model/dotline_autoplay.h"

#include "games/linelink/dotline/model/dotline_game.h"
#include "games/linelink/dotline/model/dotline_touch.h"

namespace DotLine {

BoardLayout GameScreenLayout() {
  BoardLayout layout;
  layout.Layout(1080, 1920, 5.4f, {0, -0.2f});
  return layout;
}

bool PlayLevelByTouch(const DotLineLevel& level, const BoardLayout& layout) {
  DotLineGame game(layout.cellSize);
  DotLineTouchHandler touch(game, layout);
  bool won = false;
  game.gameSuccessEvent = [&] { won = true; };
  game.SetLevelData(level);
  // A level that does not start, or that is already won before a move, counts as not playable.
  if (!game.IsGameOn() || game.CheckWin()) return false;
  float time = 0;
  auto frame = [&](bool pressed, bool down, bool released, Vec2 at) {
    time += 1.0f / 60;
    touch.Frame({.pressed = pressed, .down = down, .released = released, .world = at, .time = time});
  };
  // The hints are played from the last entry to the first.
  for (auto it = level.hints.rbegin(); it != level.hints.rend(); ++it) {
    const DotLineStep move = HintToStep(*it, layout.cellSize);
    if (move.IsEmpty()) {
      // The taps need a dot where no line would be grabbed; if every dot touches one, the replay
      // fails.
      std::optional<Vec2> spot;
      for (int x = 0; x < layout.cellSize && !spot; ++x)
        for (int y = 0; y < layout.cellSize && !spot; ++y)
          if (!touch.FindTouchedLine(layout.GetDotPosition(Point(x, y)))) spot = layout.GetDotPosition(Point(x, y));
      if (!spot) return false;
      // The extra second keeps these two taps apart in time from earlier input.
      time += 1;
      frame(true, true, false, *spot);
      frame(false, false, true, *spot);
      frame(true, true, false, *spot);
      frame(false, false, true, *spot);
      frame(false, false, false, *spot);
      continue;
    }
    const Vec2 p = layout.GetDotPosition(move.pointPair->start), q = layout.GetDotPosition(move.pointPair->end);
    const Vec2 target = layout.GetDotPosition(*move.point);
    std::optional<Vec2> grab;
    // Tries the middle first, then points ever further out, because where lines meet the handler
    // may answer with another line.
    for (float t : {0.5f, 0.45f, 0.55f, 0.4f, 0.6f, 0.35f, 0.65f, 0.3f, 0.7f}) {
      Vec2 at{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
      LinePtr line = touch.FindTouchedLine(at);
      if (line && line->Pair() == *move.pointPair) {
        grab = at;
        break;
      }
    }
    if (!grab) return false;
    const std::size_t steps = game.GetUserSteps().size();
    frame(true, true, false, *grab);
    for (int i = 1; i <= 4; ++i) {
      frame(false, true, false, {grab->x + (target.x - grab->x) * i / 4, grab->y + (target.y - grab->y) * i / 4});
    }
    frame(false, false, true, target);
    frame(false, false, false, target);
    // Each pull must record exactly one step, unless the level is won.
    if (game.GetUserSteps().size() != steps + 1 && !won) return false;
  }
  return won;
}

}  // namespace DotLine
