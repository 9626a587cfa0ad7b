// The one-stroke touch handling: a press on a node starts the stroke, dragging across nodes
// enters each in turn, the rubber band follows the finger, and the stored solution is drawn
// by drags split at wormholes.
#include <gtest/gtest.h>

#include "games/pathdraw/onestroke/model/onestroke_touch.h"

namespace OneStroke {
namespace {

OneStrokeLevelData Level(const char* text) {
  std::string error;
  auto chapter = ParseChapter(std::string(R"({"levels":[)") + text + "]}", &error);
  EXPECT_TRUE(chapter) << error;
  return chapter->levels->front();
}

// 10 - 11 - 12 in a row, and 12 - 20 into the wormhole 20 <-> 40, then 40 - 41.
const char* kRow =
    R"({"nodes":{"10":{"nodeIndex":10,"nextIndexsTwoWay":[11]},"11":{"nodeIndex":11,"nextIndexsTwoWay":[10,12]},)"
    R"("12":{"nodeIndex":12,"nextIndexsTwoWay":[11,20]},"20":{"nodeIndex":20,"nextIndexsTwoWay":[12],"wormHoleIndex":40},)"
    R"("40":{"nodeIndex":40,"nextIndexsTwoWay":[41],"wormHoleIndex":20},"41":{"nodeIndex":41,"nextIndexsTwoWay":[40]}},)"
    R"("steps":[10,11,12,40,41],"levelIndex":0})";

class OneStrokeTouchTest : public ::testing::Test {
 protected:
  OneStrokeTouchTest() : area(1300, 1300, {0, 0}), touch(area) { board.Build(Level(kRow)); }
  // A drag from node a to node b in a few frames, the pointer down all the way.
  void Drag(int a, int b, int frames = 6) {
    const Vec2 p = area.getNodePosition(a), q = area.getNodePosition(b);
    for (int i = 0; i <= frames; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(frames);
      touch.Frame(board, true, {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
    }
  }
  OneStrokeAreaUtils area;
  OneStrokeTouch touch;
  OneStrokeBoard board;
};

TEST_F(OneStrokeTouchTest, PressStartsAndDraggingEntersEachNode) {
  EXPECT_EQ(touch.Frame(board, true, area.getNodePosition(11)), 11);
  EXPECT_EQ(board.steps(), (std::vector<int>{11}));
  EXPECT_EQ(touch.Frame(board, true, {area.getNodePosition(11).x + 10, area.getNodePosition(11).y}), -1)
      << "moving inside the node enters nothing";
  Drag(11, 10);
  EXPECT_EQ(board.steps(), (std::vector<int>{11, 10}));
  Drag(10, 12);  // across 11: 10 - 11 is used, 11 is entered from 10? no line left: refused
  EXPECT_EQ(board.steps(), (std::vector<int>{11, 10})) << "no line from 10 to 11 any more, none to 12";
}

TEST_F(OneStrokeTouchTest, BandFollowsTheFingerAndGoesOutsideTheArea) {
  touch.Frame(board, true, area.getNodePosition(10));
  ASSERT_TRUE(touch.Band());
  EXPECT_EQ(touch.Band()->first, area.getNodePosition(10)) << "from the node just entered";
  const Vec2 finger{area.getNodePosition(10).x + 70, area.getNodePosition(10).y + 20};
  touch.Frame(board, true, finger);
  ASSERT_TRUE(touch.Band());
  EXPECT_EQ(touch.Band()->first, area.getNodePosition(10));
  EXPECT_EQ(touch.Band()->second, finger);
  touch.Frame(board, false, finger);
  EXPECT_TRUE(touch.Band()) << "lifted inside the area: the band stays";
  touch.Frame(board, false, {5000, 0});
  EXPECT_FALSE(touch.Band());
}

TEST_F(OneStrokeTouchTest, SolutionRunsSplitAtWormHoles) {
  const std::vector<std::vector<int>> runs = SolutionRuns(Level(kRow));
  EXPECT_EQ(runs, (std::vector<std::vector<int>>{{10, 11, 12, 20}, {41}}));
  for (const auto& run : runs) {
    touch.Frame(board, true, area.getNodePosition(run.front()));
    for (std::size_t i = 1; i < run.size(); ++i) Drag(run[i - 1], run[i]);
    touch.Frame(board, false, area.getNodePosition(run.back()));
  }
  EXPECT_TRUE(board.IsWon());
  EXPECT_EQ(board.steps(), (std::vector<int>{10, 11, 12, 40, 41}));
  EXPECT_FALSE(touch.Band()) << "no band once the level is won";
}

}  // namespace
}  // namespace OneStroke
