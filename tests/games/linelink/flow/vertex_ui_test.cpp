// The cell view: its colour and cover, the unfill flash, and the pointer calls it passes on.
#include "tests/games/linelink/flow/flow_board_fixture.h"

namespace {

constexpr const char* kFour = "0|4,0&1&2&3|4&8&12&13&14&15&11&7|5&6&10&9";

// Records the calls the cells make instead of drawing.
class RecordingController : public FlowGameController {
 public:
  std::vector<std::string> calls;
  void onVertexDown(VertexUI* v, bool isHint) override { calls.push_back("down " + v->vertex->name + (isHint ? " hint" : "")); }
  void onVertexEnter(VertexUI* v, bool) override { calls.push_back("enter " + v->vertex->name); }
  void onVertexUp(VertexUI* v) override { calls.push_back("up " + v->vertex->name); }

 protected:
  void StartLevel() override {}
};

class FlowCellView : public FlowBoardTest {
 protected:
  void SetUp() override {
    FlowBoardTest::SetUp();
    Packs({{1, kFour}, {2, kFour}});
    ASSERT_NE(Start(2, 0), nullptr);
  }
};

TEST_F(FlowCellView, ACoveredCellKeepsItsColourUnlessForced) {
  const engine::Color red{1, 0, 0, 1};
  VertexUI* cell = View(1);
  cell->setColor(engine::Color{0, 0, 1, 1}, false);
  cell->setCoverVisibility(true);
  cell->setColor(red, false);
  EXPECT_EQ(cell->color, (engine::Color{0, 0, 1, 1}));
  cell->setColor(red, true);
  EXPECT_EQ(cell->color, red);
  EXPECT_EQ(cell->Cover->color, (engine::Color{1, 0, 0, 0.2f}));
  EXPECT_EQ(cell->colorPair->color, red);
  cell->reset();
  EXPECT_FALSE(cell->IsCoverVisible());
  EXPECT_FALSE(cell->isHint);
  EXPECT_EQ(cell->color, red) << "a reset keeps the colour";
}

TEST_F(FlowCellView, TheFlashChangesColourEveryStepUntilStopped) {
  VertexUI* cell = View(1);
  cell->shine();
  std::set<std::tuple<float, float, float>> seen;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    const engine::Color c = cell->unfill->color;
    seen.insert({c.r, c.g, c.b});
  }
  EXPECT_GT(seen.size(), 1U);
  // Started and stopped in the same frame: hidden, and no further colour change.
  cell->stopShine();
  cell->shine();
  cell->stopShine();
  const engine::Color last = cell->unfill->color;
  EXPECT_FALSE(cell->unfill->object().IsActiveSelf());
  Frames(20);
  EXPECT_EQ(cell->unfill->color, last);
}

TEST_F(FlowCellView, PressDragAndReleaseReachTheControllerFromThePressedCell) {
  // The cells' places are read before the recorder becomes the running controller.
  std::vector<VertexUI*> cells{View(0), View(1), View(2)};
  std::vector<engine::Vector2> points{Point(0), Point(1), Point(2)};
  engine::Object* holder = engine::Object::Create("Recorder");
  auto* recorder = holder->AddComponent<RecordingController>();
  for (VertexUI* cell : cells) cell->controller = recorder;
  driver_.Down(points[0]);
  driver_.MoveTo(points[1]);
  driver_.MoveTo(points[2]);
  driver_.Up();
  // The finger's arrival on the pressed cell comes just before the press; the controller
  // takes no enter while no press is held.
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"enter 0", "down 0", "enter 1", "enter 2", "up 0"}));
  // Without a controller nothing is called.
  recorder->calls.clear();
  cells[1]->controller.Reset();
  driver_.Down(points[1]);
  driver_.Up();
  EXPECT_TRUE(recorder->calls.empty());
}

}  // namespace
