// Drawing lines on the flow board through the real input path, one frame per step.
#include "tests/games/linelink/flow/flow_board_fixture.h"

namespace {

// 4 x 4, three colours:
//    0  1  2  3      A: 0 1 2 3
//    4  5  6  7      B: 4 8 12 13 14 15 11 7
//    8  9 10 11      C: 5 6 10 9
//   12 13 14 15
constexpr const char* kFour = "0|4,0&1&2&3|4&8&12&13&14&15&11&7|5&6&10&9";

// Each test starts from an empty 4 x 4 board and plays strokes through the fixture's finger
// helpers. Afterwards it compares three views of the result: the model's chain of vertices
// (LineFrom, Free), the drawn line (LinePoints) and the cell covers (Covered).
class FlowDrawing : public FlowBoardTest {
 protected:
  void SetUp() override {
    FlowBoardTest::SetUp();
    Packs({{1, kFour}, {2, kFour}});
    ASSERT_NE(Start(2, 0), nullptr);
    // In the guide only the first cell of the shown path can be pressed, so the free strokes below
    // would be refused.
    ASSERT_FALSE(Controller()->lineRules.IsGuide());
  }
};

TEST_F(FlowDrawing, BuildsOneCellPerVertexWithPairColoursInRowOrder) {
  EXPECT_EQ(Controller()->vertexToUI.size(), 16U);
  // Read row by row, the first end points met are 0, 4 and 5, so those pairs take colours 0, 1 and
  // 2, and both ends of a pair share one colour.
  const auto& colours = FlowGame::PairColors();
  EXPECT_EQ(View(0)->color, colours[0]);
  EXPECT_EQ(View(3)->color, colours[0]);
  EXPECT_EQ(View(4)->color, colours[1]);
  EXPECT_EQ(View(7)->color, colours[1]);
  EXPECT_EQ(View(5)->color, colours[2]);
  EXPECT_EQ(View(9)->color, colours[2]);
  EXPECT_TRUE(View(0)->colorPair->object().IsActiveSelf());
  EXPECT_FALSE(View(1)->colorPair->object().IsActiveSelf());
  // Cells sit in rows from the top left.
  EXPECT_LT(Point(0).x, Point(1).x);
  // Screen y grows upwards, so the row below has the smaller y.
  EXPECT_GT(Point(0).y, Point(4).y);
}

TEST_F(FlowDrawing, APressOnAFreePlainCellDoesNothing) {
  Down(1);
  EXPECT_FALSE(Controller()->lineRules.IsDown());
  EXPECT_FALSE(Controller()->lineRules.DrawingEnd());
  EXPECT_FALSE(Controller()->TouchTip->IsActiveSelf());
  // The finger is still down and enters the next cell; with no line started by the press, nothing
  // may be marked.
  Move(2);
  Up();
  EXPECT_TRUE(Free(1));
  EXPECT_TRUE(Free(2));
  EXPECT_TRUE(Controller()->lines.empty());
}

TEST_F(FlowDrawing, DrawsALineThatFollowsTheFingerAndCoversItOnRelease) {
  Down(0);
  EXPECT_TRUE(Controller()->TouchTip->IsActiveSelf());
  Move(1);
  Move(2);
  EXPECT_EQ(LineFrom(0), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(LinePoints(0), 3U);
  EXPECT_FALSE(Covered(1)) << "covers are hidden while the colour is drawn";
  Move(3);
  EXPECT_TRUE(Controller()->lineRules.ReachedPartner());
  Up();
  EXPECT_FALSE(Controller()->TouchTip->IsActiveSelf());
  EXPECT_EQ(LineFrom(0), (std::vector<int>{0, 1, 2, 3}));
  for (int cell : {0, 1, 2, 3}) {
    EXPECT_FALSE(Free(cell));
    EXPECT_TRUE(Covered(cell));
  }
  // The chain keeps the direction of the stroke, so the far end names 0, where the finger went
  // down, as its start.
  EXPECT_EQ(V(3)->GetLineStart(), V(0));
}

TEST_F(FlowDrawing, AfterThePartnerOnlyTheStepBackCounts) {
  Down(5);
  Move(9);  // the partner, next to the start
  EXPECT_TRUE(Controller()->lineRules.ReachedPartner());
  Move(10);
  Move(13);
  EXPECT_EQ(LineFrom(5), (std::vector<int>{5, 9}));
  Move(10);  // still ignored: 10 is not the vertex before 9
  Move(5);   // back onto the previous vertex
  // Stepping back onto 5 takes 9 off the line and clears the reached state; without that the
  // stroke could not go on to 6.
  EXPECT_FALSE(Controller()->lineRules.ReachedPartner());
  EXPECT_EQ(LineFrom(5), (std::vector<int>{5}));
  EXPECT_TRUE(Free(9));
  Move(6);
  Move(10);
  Up();  // 10 is next to 9: the release completes the line wherever the finger is lifted
  EXPECT_EQ(LineFrom(5), (std::vector<int>{5, 6, 10, 9}));
}

// The release joins a line whose last cell touches the partner, and 5 already touches 9. A press
// without a move must not count as such a line. LineFrom gives 5 even with no line, since it
// begins with the cell asked for, so the free cells and the zero points are the real proof.
TEST_F(FlowDrawing, ReleasingRightAfterPressingAnEndPointNextToItsPartnerLeavesNoLine) {
  Draw({5});
  EXPECT_EQ(LineFrom(5), (std::vector<int>{5}));
  EXPECT_TRUE(Free(5));
  EXPECT_TRUE(Free(9));
  EXPECT_FALSE(Covered(5));
  EXPECT_EQ(LinePoints(5), 0U);
}

TEST_F(FlowDrawing, PressingAJoinedEndPointCancelsTheWholeLineAndStartsANewOne) {
  Draw({0, 1, 2, 3});
  // Drains the connect sound of the first stroke, so that the next call returns just what the
  // press starts.
  TakeSounds();
  Down(3);  // the far end of the line
  EXPECT_EQ(TakeSounds(), (std::vector<AudioId>{AudioId::audio_Cancel_connection}));
  for (int cell : {0, 1, 2}) EXPECT_TRUE(Free(cell)) << cell;
  // Lines are stored under the cell they start from; the new one belongs to 3, so nothing may be
  // left to draw under 0.
  EXPECT_EQ(LinePoints(0), 0U);
  Move(2);
  Move(1);
  Move(0);
  Up();
  EXPECT_EQ(LineFrom(3), (std::vector<int>{3, 2, 1, 0}));
  EXPECT_EQ(V(0)->GetLineStart(), V(3));
}

TEST_F(FlowDrawing, PressingTheMiddleOfALineCutsWhatFollowsAndDrawsOn) {
  Draw({4, 8, 12, 13, 14});
  Down(12);
  // The pressed cell stays as the new tip and the line keeps its start at 4, so drawing on from 12
  // extends the same line.
  EXPECT_EQ(LineFrom(4), (std::vector<int>{4, 8, 12}));
  EXPECT_TRUE(Free(13));
  EXPECT_TRUE(Free(14));
  EXPECT_EQ(LinePoints(4), 3U);
  Move(13);
  Up();
  EXPECT_EQ(LineFrom(4), (std::vector<int>{4, 8, 12, 13}));
}

TEST_F(FlowDrawing, CrossingCutsAnotherLineAndGoingBackRestoresIt) {
  Draw({4, 8, 12, 13, 14, 15});
  Down(5);
  Move(6);
  Move(10);
  Move(14);  // B's cell: B is cut before it
  EXPECT_EQ(LineFrom(4), (std::vector<int>{4, 8, 12, 13}));
  EXPECT_EQ(LineFrom(5), (std::vector<int>{5, 6, 10, 14}));
  Move(10);  // back: B comes back whole
  EXPECT_EQ(LineFrom(5), (std::vector<int>{5, 6, 10}));
  // While the finger is down, the cut part (14, 15) is only set aside. Leaving 14 puts both cells
  // back, in the model and in the drawn line.
  EXPECT_EQ(LineFrom(4), (std::vector<int>{4, 8, 12, 13, 14, 15}));
  EXPECT_EQ(LinePoints(4), 6U);
  Move(14);
  Up();  // the release makes the cut final
  EXPECT_EQ(LineFrom(4), (std::vector<int>{4, 8, 12, 13}));
  EXPECT_TRUE(Free(15));
  EXPECT_FALSE(Covered(15));
  EXPECT_TRUE(Covered(13));
  EXPECT_TRUE(Covered(14)) << "14 now shows C's cover";
  EXPECT_EQ(View(14)->color, View(5)->color);
  // The parts set aside must be dropped on release; otherwise a later stroke could restore cells
  // that the player has already given up.
  EXPECT_TRUE(Controller()->lineRules.CutSegments(V(4)).empty());
  // The next press cannot bring the cut back.
  Down(5);
  Move(6);
  Up();
  EXPECT_EQ(LineFrom(4), (std::vector<int>{4, 8, 12, 13}));
}

TEST_F(FlowDrawing, AJumpOverFreeCellsFollowsTheRouteSearch) {
  Down(0);
  Move(2);  // skips 1
  EXPECT_EQ(LineFrom(0), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(LinePoints(0), 3U);
  Move(7);  // another colour's end point: ignored
  // The refused cell leaves the line as it was, with its tip at 2 and the stroke still running.
  EXPECT_EQ(LineFrom(0), (std::vector<int>{0, 1, 2}));
  Up();
  Down(4);
  Move(13);  // two cells away, round the corner
  EXPECT_EQ(LineFrom(4).front(), 4);
  EXPECT_EQ(LineFrom(4).back(), 13);
  // 13 lies two rows down and one column across, three steps and so four cells. The other
  // three-step routes pass 5 or 9, the end points of C, which leaves 4, 8, 12, 13.
  EXPECT_EQ(LineFrom(4).size(), 4U);
  Up();
}

TEST_F(FlowDrawing, ASecondFingerStopsPressesEntersAndTheTip) {
  engine::Input::Instance().SetMultiTouchEnabled(true);
  // This finger goes straight to Input and not through the driver, so a frame is run by hand
  // before the board can react to it.
  engine::Input::Instance().FingerDown(1, {5, 5});
  Frames(1);
  Down(0);
  EXPECT_FALSE(Controller()->lineRules.IsDown());
  Up();
  engine::Input::Instance().FingerUp(1, {5, 5});
  Frames(1);
  // Drawing, then a second finger arrives mid-stroke.
  Down(0);
  Move(1);
  engine::Input::Instance().FingerDown(1, {5, 5});
  Frames(1);
  // Taken after the second finger has landed, so a difference later can only come from the move to
  // 2.
  engine::Vector2 tipBefore = Controller()->TouchTip->rectTransform()->anchoredPosition();
  Move(2);
  EXPECT_EQ(LineFrom(0), (std::vector<int>{0, 1}));
  EXPECT_EQ(Controller()->TouchTip->rectTransform()->anchoredPosition(), tipBefore);
  engine::Input::Instance().FingerUp(1, {5, 5});
  Up();
  engine::Input::Instance().SetMultiTouchEnabled(false);
}

TEST_F(FlowDrawing, TheTouchTipFollowsTheFingerOverTheBoard) {
  Down(0);
  Move(1);
  engine::Vector2 atOne = Controller()->TouchTip->rectTransform()->anchoredPosition();
  Move(2);
  engine::Vector2 atTwo = Controller()->TouchTip->rectTransform()->anchoredPosition();
  EXPECT_GT(atTwo.x, atOne.x);
  EXPECT_NEAR(atTwo.y, atOne.y, 1.0f);
  // Off the board it stays where it was.
  driver_.MoveTo({2, 2});
  // Compared exactly, without a tolerance, because the tip must not be moved at all here.
  EXPECT_EQ(Controller()->TouchTip->rectTransform()->anchoredPosition(), atTwo);
  Up();
}

}  // namespace
