// Touch handling of the dot-line board from scripted pointer frames, and autoplay: every
// shipped level played through the same frames at the dots' screen positions.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "games/linelink/dotline/model/dotline_game.h"
#include "games/linelink/dotline/model/dotline_touch.h"

namespace DotLine {
namespace {

int Key(int ax, int ay, int bx, int by) { return PackLineKey(PointPair(Point(ax, ay), Point(bx, by)), 5); }

// A board laid out for a 1080x1920 screen whose camera is 19.2 world units tall.
struct TouchFixture {
  DotLineGame game;
  BoardLayout layout;
  DotLineTouchHandler touch{game, layout};
  float time = 0;

  TouchFixture() { layout.Layout(1080, 1920, 5.4f, {0, -0.2f}); }
  Vec2 At(int x, int y) const { return layout.GetDotPosition(Point(x, y)); }
  Vec2 Between(Point a, Point b) const {
    Vec2 p = layout.GetDotPosition(a), q = layout.GetDotPosition(b);
    return {(p.x + q.x) / 2, (p.y + q.y) / 2};
  }
  void Step(PointerFrame f) {
    time += 1.0f / 60;
    f.time = time;
    touch.Frame(f);
  }
  void Press(Vec2 p) { Step({true, true, false, p}); }
  void Hold(Vec2 p) { Step({false, true, false, p}); }
  void Up(Vec2 p) { Step({false, false, true, p}); }
  void Idle() { Step({}); }
  // A point of the line a press grabs it at: its middle, or the nearest point along it that
  // no other line lies closer to (two lines leaving one dot at a narrow angle).
  Vec2 GrabPoint(Point a, Point b) const {
    Vec2 p = layout.GetDotPosition(a), q = layout.GetDotPosition(b);
    for (float t : {0.5f, 0.45f, 0.55f, 0.4f, 0.6f, 0.35f, 0.65f, 0.3f, 0.7f}) {
      Vec2 at{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
      LinePtr line = touch.FindTouchedLine(at);
      if (line && line->Pair() == PointPair(a, b)) return at;
    }
    return Between(a, b);
  }
  // Press on the line, pull to the dot in a few frames, let go there.
  void Drag(Point a, Point b, Point to) {
    Vec2 from = GrabPoint(a, b), target = layout.GetDotPosition(to);
    Press(from);
    for (int i = 1; i <= 4; ++i) Hold({from.x + (target.x - from.x) * i / 4, from.y + (target.y - from.y) * i / 4});
    Up(target);
    Idle();
  }
};

DotLineLevel OneLine(int mode = 0) {
  DotLineLevel level;
  level.m = mode;
  level.lines = {Key(0, 0, 2, 0)};
  level.graphs = {Key(0, 0, 1, 1), Key(1, 1, 2, 0)};
  level.hints = {{257, 10}};
  if (mode == 1) level.graphs = {Key(0, 0, 1, 1), Key(1, 1, 2, 0), Key(0, 4, 1, 3), Key(1, 3, 2, 4)};
  return level;
}

TEST(DotLineTouchTest, APressGrabsALineOnlyAwayFromItsEnds) {
  TouchFixture f;
  f.game.SetLevelData(OneLine());
  struct Case {
    const char* name;
    Vec2 at;
    bool grabbed;
  } cases[] = {
      {"middle", f.Between(Point(0, 0), Point(2, 0)), true},
      {"near an end", {f.At(0, 0).x + f.layout.dotItemWidth / 4, f.At(0, 0).y}, false},
      {"off the line", {f.At(1, 0).x, f.At(1, 0).y - f.layout.itemWidth / 2}, false},
      {"off the board", {f.At(1, 0).x, f.At(1, 0).y + 3 * f.layout.itemWidth}, false},
  };
  for (const Case& c : cases) {
    f.Press(c.at);
    EXPECT_EQ(f.game.IsTouchingLine(), c.grabbed) << c.name;
    EXPECT_EQ(f.touch.Arms().shown, c.grabbed) << c.name;
    f.Up(c.at);
    f.Idle();
  }
}

TEST(DotLineTouchTest, ADragSnapsToDotsHooksAndWins) {
  TouchFixture f;
  int wins = 0;
  f.game.gameSuccessEvent = [&] { ++wins; };
  f.game.SetLevelData(OneLine());
  f.Press(f.Between(Point(0, 0), Point(2, 0)));
  Vec2 near{f.At(1, 1).x + 0.1f * f.layout.itemWidth, f.At(1, 1).y};
  f.Hold(near);
  EXPECT_EQ(f.game.MainDrawer().focusedPoint, Point(1, 1));
  EXPECT_EQ(f.touch.Arms().tip, f.At(1, 1));  // snapped to the dot
  Vec2 between{(f.At(1, 1).x + f.At(2, 2).x) / 2, (f.At(1, 1).y + f.At(2, 2).y) / 2};
  f.Hold(between);
  EXPECT_FALSE(f.game.MainDrawer().focusedPoint.has_value());
  EXPECT_EQ(f.touch.Arms().tip, between);  // follows the finger
  f.Hold(near);
  f.Up(near);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(f.game.Lines().size(), 2u);
}

TEST(DotLineTouchTest, LeavingTheBoardBouncesTheLineBack) {
  TouchFixture f;
  f.game.SetLevelData(OneLine());
  f.Press(f.Between(Point(0, 0), Point(2, 0)));
  Vec2 outside{f.At(1, 0).x, f.At(1, 0).y + 2 * f.layout.itemWidth};
  f.Hold(outside);
  EXPECT_FALSE(f.game.IsTouchingLine());  // released although the finger is still down
  auto bounce = f.touch.TakeBounce();
  ASSERT_TRUE(bounce.has_value());
  EXPECT_EQ(bounce->from, outside);
  EXPECT_NEAR(bounce->target.x, f.At(1, 0).x, 1e-4);
  EXPECT_NEAR(bounce->target.y, f.At(1, 0).y, 1e-4);
  f.Up(outside);
  EXPECT_EQ(f.game.Lines().size(), 1u);
  EXPECT_FALSE(f.game.HasUserSteps());
}

TEST(DotLineTouchTest, ARefusedCrossingShowsItsMarkerAndBouncesBack) {
  TouchFixture f;
  DotLineLevel level = OneLine();
  level.lines = {Key(0, 0, 2, 0), Key(0, 1, 2, 1)};
  f.game.SetLevelData(level);
  f.Press(f.Between(Point(0, 0), Point(2, 0)));
  f.Hold(f.At(1, 2));
  ASSERT_EQ(f.touch.Crosses().size(), 2u);  // both arms cross (0,1)-(2,1)
  EXPECT_NEAR(f.touch.Crosses()[0].y, f.At(0, 1).y, 1e-3);
  f.Up(f.At(1, 2));
  EXPECT_TRUE(f.touch.Crosses().empty());
  EXPECT_TRUE(f.touch.TakeBounce().has_value());
  EXPECT_EQ(f.game.Lines().size(), 2u);
  EXPECT_FALSE(f.game.HasUserSteps());
}

TEST(DotLineTouchTest, TwoTapsWithinAQuarterSecondSwitch) {
  TouchFixture f;
  DotLineLevel level = OneLine(2);
  level.extras = {Key(3, 3, 4, 4)};
  level.graphs = {Key(0, 0, 2, 0), Key(3, 3, 4, 4)};
  f.game.SetLevelData(level);
  const Vec2 empty = f.At(4, 0);
  const int before = f.game.CurrentColorIndex();
  struct Tap {
    float gap;
    bool switches;
  } taps[] = {{1.0f, false}, {0.2f, true}, {0.2f, true}, {0.3f, false}};
  int index = before;
  for (const Tap& t : taps) {
    f.time += t.gap - 2.0f / 60;
    f.Press(empty);
    f.Up(empty);
    if (t.switches) index = 1 - index;
    EXPECT_EQ(f.game.CurrentColorIndex(), index) << t.gap;
  }
  EXPECT_EQ(f.game.GetUserSteps().size(), 2u);
}

TEST(DotLineTouchTest, MirrorModeRepeatsTheMove) {
  TouchFixture f;
  f.game.SetLevelData(OneLine(1));
  EXPECT_NEAR(f.touch.MirrorPosition(f.At(1, 1)).y, f.At(1, 3).y, 1e-4);
  int wins = 0;
  f.game.gameSuccessEvent = [&] { ++wins; };
  f.Drag(Point(0, 0), Point(2, 0), Point(1, 1));
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(f.game.FindLine(Point(0, 4), Point(1, 3), false));
  EXPECT_TRUE(f.game.FindLine(Point(1, 3), Point(2, 4), false));
}

std::string ReadSection(int section) {
  std::ifstream in(std::string(COGMERE_SOURCE_DIR) + "/content/levels/dotline_" + std::to_string(section) + ".json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every shipped level, played from its hints through pointer frames only.
TEST(DotLineAutoplayTest, EveryShippedLevelIsWonThroughTheInputPath) {
  int played = 0;
  for (int section = 1; section <= 4; ++section) {
    auto levels = ParseLevelList(ReadSection(section), kDefaultCellSize, nullptr);
    for (std::size_t i = 0; i < levels.size(); ++i) {
      ASSERT_TRUE(levels[i]);
      TouchFixture f;
      int wins = 0;
      f.game.gameSuccessEvent = [&] { ++wins; };
      f.game.SetLevelData(*levels[i]);
      // The hints are the answer; the player reads them back to front.
      std::vector<DotLineStep> moves;
      for (auto it = levels[i]->hints.rbegin(); it != levels[i]->hints.rend(); ++it) moves.push_back(HintToStep(*it, 5));
      for (const DotLineStep& move : moves) {
        if (move.IsEmpty()) {
          // Two taps on a spot of the board with no active line.
          Vec2 spot;
          for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 5; ++y)
              if (!f.touch.FindTouchedLine(f.At(x, y))) spot = f.At(x, y);
          f.time += 1.0f;
          f.Press(spot);
          f.Up(spot);
          f.Press(spot);
          f.Up(spot);
          f.Idle();
        } else {
          f.Drag(move.pointPair->start, move.pointPair->end, *move.point);
        }
      }
      EXPECT_EQ(wins, 1) << section << "/" << i;
      ++played;
    }
  }
  EXPECT_EQ(played, 120);
}

}  // namespace
}  // namespace DotLine
