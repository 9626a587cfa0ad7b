// The one-stroke designer's rules: loading, special nodes, the stroke with its parallel lines,
// directions, wormholes and triggers, undo, clear and save, and the typed numbers' range.
#include <gtest/gtest.h>

#include <map>

#include "games/pathdraw/onestroke/model/onestroke_board.h"
#include "games/pathdraw/onestroke/model/onestroke_designer.h"

namespace OneStroke {
namespace {

// Drives the designer without files or screen: its load and save callbacks read and write the
// chapter map files_, so a test can seed a chapter, save, and look at what was stored. A test
// first calls LoadNew for chapter 3, level 0, then sets special nodes, because a press that starts
// the stroke ends that phase. Press draws the stroke, and the checks read the designer's steps,
// lines and toast, or the stored level through Saved. The saves_ counter and the failSaves_ switch
// show whether a save reached storage and what follows when storage refuses.
class OneStrokeDesignerTest : public ::testing::Test {
 protected:
  OneStrokeDesignerTest()
      : designer_({[this](int chapter) -> std::optional<OneStrokeChapterData> {
                     // A chapter absent from the map comes back as nullopt, which the designer
                     // takes as a level not designed yet, not as an error.
                     auto it = files_.find(chapter);
                     if (it == files_.end()) return std::nullopt;
                     return it->second;
                   },
                   [this](const OneStrokeChapterData& chapter) {
                     // Counted before the failure switch is looked at, so saves_ holds attempts,
                     // failed ones included, and a save the designer refuses by itself leaves it
                     // unchanged.
                     ++saves_;
                     if (failSaves_) return false;
                     files_[chapter.chapterIndex] = chapter;
                     return true;
                   }}) {}

  // The assertion inside ends only this helper when it fails; the calling test runs on.
  void LoadNew() {
    designer_.load("3", "0");
    ASSERT_TRUE(designer_.specialButtonsShown());
  }
  void Press(std::initializer_list<int> nodes) {
    for (int node : nodes) designer_.gotoIndex(node);
  }
  // Dereferences the lookup without a check, so the index must already be in the designer's node
  // table.
  const OneStrokeNode& Node(int index) { return *designer_.nodes().Find(index); }
  // Refers into files_, and the next save assigns over that chapter; copy the level to compare it
  // across saves. The chapter must be stored, since at() throws otherwise.
  const OneStrokeLevelData& Saved(int chapter = 3, int level = 0) { return *FindLevel(files_.at(chapter), level); }

  std::map<int, OneStrokeChapterData> files_;
  int saves_ = 0;
  bool failSaves_ = false;
  // Declared last so that the map and flags its callbacks use are built before it and destroyed
  // after it.
  OneStrokeDesigner designer_;
};

TEST_F(OneStrokeDesignerTest, StartsEmptyAndRefusesPresses) {
  EXPECT_EQ(designer_.title(), "请先加载关卡");
  EXPECT_FALSE(designer_.specialButtonsShown());
  EXPECT_FALSE(designer_.undoButtonShown());
  designer_.gotoIndex(40);
  EXPECT_EQ(designer_.toast(), "请先设置加载的关卡");
  EXPECT_TRUE(designer_.steps().empty());
  // The chapter field has no integer while the level field is valid, so one bad field is enough to
  // refuse the load.
  designer_.load("three", "0");
  EXPECT_FALSE(designer_.loaded()) << "a field without an integer leaves the designer empty";
  EXPECT_EQ(designer_.title(), "请先加载关卡");
}

TEST_F(OneStrokeDesignerTest, LoadingAMissingLevelStartsANewOne) {
  LoadNew();
  EXPECT_EQ(designer_.title(), "第 3 章节第 0 关");
  EXPECT_EQ(designer_.toast(), "还没有该关卡数据， 你可以开始重新设计了");
  EXPECT_TRUE(designer_.undoButtonShown());
  EXPECT_FALSE(designer_.isOriData());
  EXPECT_TRUE(designer_.inputsCleared());
}

// Walking a pair again in either direction raises one shared count. After 10, 11, 10 the line
// "10-11" counts 2 and each end lists the other twice; one more press of 11 makes it 3.
TEST_F(OneStrokeDesignerTest, PressingAPairAgainAddsParallelLines) {
  LoadNew();
  Press({10, 11, 10});
  // Line keys put the smaller index first, so the way back from 11 to 10 is found under the same
  // key.
  EXPECT_EQ(designer_.nodeLines().at("10-11").lineCount, 2);
  EXPECT_EQ(Entries(Node(10).nextIndexsTwoWay), (std::vector<int>{11, 11}));
  EXPECT_EQ(Entries(Node(11).nextIndexsTwoWay), (std::vector<int>{10, 10}));
  Press({11});
  EXPECT_EQ(designer_.nodeLines().at("10-11").lineCount, 3);
  EXPECT_EQ(designer_.steps(), (std::vector<int>{10, 11, 10, 11}));
  EXPECT_FALSE(designer_.specialButtonsShown()) << "special nodes only before the stroke";
  Press({11});
  EXPECT_EQ(designer_.steps().size(), 4u) << "the stroke's own end is refused";
}

TEST_F(OneStrokeDesignerTest, DirectionsBindTheStroke) {
  LoadNew();
  designer_.setDirection("20", "21");
  EXPECT_TRUE(designer_.nodeLines().at("20-21").arrow);
  EXPECT_EQ(designer_.nodeLines().at("20-21").arrowFrom, 20);
  // 21 is accepted as a start, but the step to 20 runs against the arrow and is dropped, leaving a
  // stroke of one node.
  Press({21, 20});
  EXPECT_EQ(designer_.steps(), (std::vector<int>{21})) << "against the arrow";
  // Taking back the lone start empties the stroke, so the next press may choose 20 as a new start.
  designer_.unDo();
  Press({20, 21});
  EXPECT_EQ(Entries(Node(20).nextIndexsOneWay), (std::vector<int>{21}));
  // Walking along an arrow records the link at its tail only. The head's lists stay without a
  // value, which differs from holding an empty list.
  EXPECT_FALSE(Node(21).nextIndexsOneWay.has_value());
  EXPECT_FALSE(Node(21).nextIndexsTwoWay.has_value());
}

TEST_F(OneStrokeDesignerTest, TypingADirectionTwiceRemovesIt) {
  LoadNew();
  designer_.setDirection("20", "21");
  designer_.setDirection("20", "21");
  EXPECT_TRUE(designer_.directionNodeIndexs().empty());
  // The line entry itself outlives the removed direction; only its arrow is switched off, and at()
  // would throw if the entry had gone.
  EXPECT_FALSE(designer_.nodeLines().at("20-21").arrow);
  // Typing the pair reversed is not a removal: the list ends with the single pair 20, 21, not with
  // both directions.
  designer_.setDirection("21", "20");
  designer_.setDirection("20", "21");
  EXPECT_EQ(designer_.directionNodeIndexs(), (std::vector<int>{20, 21})) << "the other direction is replaced";
}

// The line is drawn to the node pressed, but the stroke goes on from its partner: pressing 5 after
// 4 adds the line "4-5" and the step 7. Undo therefore has to remove a line whose end is not the
// last step.
TEST_F(OneStrokeDesignerTest, WormHolePressLandsOnThePartner) {
  LoadNew();
  designer_.setWormHole("5", "7");
  EXPECT_EQ(designer_.nodeView(5).sprite, DesignerSprite::WormHole);
  Press({4, 5});
  EXPECT_EQ(designer_.steps(), (std::vector<int>{4, 7}));
  EXPECT_EQ(Node(5).wormHoleIndex, 7);
  EXPECT_EQ(Node(7).wormHoleIndex, 5);
  EXPECT_EQ(designer_.pulsingNode(), 7);
  Press({5});
  EXPECT_EQ(designer_.steps(), (std::vector<int>{4, 7})) << "from a wormhole to its partner is refused";
  designer_.unDo();
  EXPECT_EQ(designer_.steps(), (std::vector<int>{4}));
  // The lookup again finds an entry after the undo, now with a count of 0, so a line's presence in
  // the map does not mean that it is drawn.
  EXPECT_EQ(designer_.nodeLines().at("4-5").lineCount, 0);
  EXPECT_FALSE(Node(4).IsLinkedTo(5));
}

// A node carries one kind of mark at a time, and the newest wins. Giving node 5 a trigger also
// frees node 7, because a wormhole cannot stand without its partner.
TEST_F(OneStrokeDesignerTest, SpecialMarksReplaceEachOther) {
  LoadNew();
  designer_.setDirection("5", "7");
  designer_.setWormHole("5", "7");
  EXPECT_TRUE(designer_.directionNodeIndexs().empty()) << "a wormhole pair takes the place of a direction";
  designer_.setTrigger("5");
  EXPECT_TRUE(designer_.wormHoleNodeIndexs().empty()) << "a trigger dissolves the wormhole pair";
  EXPECT_EQ(designer_.nodeView(7).sprite, DesignerSprite::Unselected);
  EXPECT_EQ(designer_.nodeView(5).sprite, DesignerSprite::Trigger);
  // Node 5 is still the trigger here, so pairing it with 8 must take that mark off.
  designer_.setWormHole("5", "8");
  EXPECT_TRUE(designer_.triggerNodeIndexs().empty());
  designer_.setTrigger("9");
  designer_.setTrigger("9");
  EXPECT_TRUE(designer_.triggerNodeIndexs().empty()) << "typing a trigger twice removes it";
}

TEST_F(OneStrokeDesignerTest, TypedNodeNumbersOutsideTheBoardAreRefused) {
  LoadNew();
  // 81 and -1 lie just outside the two ends of the range, and 99 lies well past it.
  for (const char* number : {"99", "-1", "81"}) {
    designer_.setTrigger(number);
    EXPECT_EQ(designer_.toast(), "节点编号必须在 0 到 80 之间") << number;
    // The other number, 3, is valid, so these calls show that one bad number refuses the whole
    // pair, whether it stands in the second field or the first.
    designer_.setWormHole("3", number);
    designer_.setDirection(number, "3");
  }
  EXPECT_TRUE(designer_.triggerNodeIndexs().empty());
  EXPECT_TRUE(designer_.wormHoleNodeIndexs().empty());
  EXPECT_TRUE(designer_.directionNodeIndexs().empty());
  designer_.setTrigger("x");
  EXPECT_TRUE(designer_.triggerNodeIndexs().empty());
  // Blanks around the number are accepted, and 80 is the highest node, so the upper bound is
  // inclusive.
  designer_.setTrigger(" 80 ");
  EXPECT_EQ(designer_.triggerNodeIndexs(), (std::vector<int>{80}));
}

// Entering a trigger reverses the arrows at that node, both outgoing and incoming: 4 to 3 and 6 to
// 4 become 3 to 4 and 4 to 6. Undoing the step reverses them once more and gives back the order in
// which they were typed.
TEST_F(OneStrokeDesignerTest, UndoAfterATriggerRestoresItsArrows) {
  LoadNew();
  designer_.setTrigger("4");
  designer_.setDirection("4", "3");
  designer_.setDirection("6", "4");
  Press({5, 4});
  EXPECT_EQ(designer_.directionNodeIndexs(), (std::vector<int>{3, 4, 4, 6}));
  // The key stays "3-4" through the turn; the direction is held in arrowFrom alone.
  EXPECT_EQ(designer_.nodeLines().at("3-4").arrowFrom, 3);
  EXPECT_EQ(designer_.nodeLines().at("4-6").arrowFrom, 4);
  designer_.unDo();
  EXPECT_EQ(designer_.directionNodeIndexs(), (std::vector<int>{4, 3, 6, 4}));
  EXPECT_EQ(designer_.nodeLines().at("3-4").arrowFrom, 4);
  EXPECT_EQ(designer_.nodeLines().at("4-6").arrowFrom, 6);
  EXPECT_EQ(designer_.steps(), (std::vector<int>{5}));
}

TEST_F(OneStrokeDesignerTest, SaveKeepsTheDesignedOrientationAtTriggers) {
  // 5 - 4 into trigger 4 turns 6 -> 4 into 4 -> 6, which the stroke then walks; the saved level
  // holds 6 -> 4 again, as the game reads it before any trigger.
  LoadNew();
  designer_.setTrigger("4");
  designer_.setDirection("6", "4");
  Press({5, 4, 6});
  designer_.save();
  EXPECT_EQ(designer_.toast(), "保存成功 第3章节第0关");
  const OneStrokeLevelData& level = Saved();
  EXPECT_EQ(Entries(level.nodes.Find(6)->nextIndexsOneWay), (std::vector<int>{4}));
  // The stroke left 4 towards 6, yet 4 lists no one-way exit, since the link is stored at the tail
  // of the designed arrow.
  EXPECT_TRUE(Entries(level.nodes.Find(4)->nextIndexsOneWay).empty());
  EXPECT_TRUE(level.nodes.Find(4)->triggerToChangeDirection);
  EXPECT_EQ(Entries(level.steps), (std::vector<int>{5, 4, 6}));
  EXPECT_EQ(CheckLevel(level), "") << "the game's rules replay the saved steps";
}

TEST_F(OneStrokeDesignerTest, SaveDropsNodesTheStrokeLeftAndSortsTheChapter) {
  OneStrokeLevelData later;
  later.levelIndex = 4;
  // The chapter already holds level 4, so the new level 0 is added after it in time and must still
  // come first in the list.
  files_[3] = OneStrokeChapterData{3, std::vector<OneStrokeLevelData>{later}};
  LoadNew();
  // The stroke never touches this pair, so neither of its nodes may appear in the saved table.
  designer_.setWormHole("30", "31");
  Press({20, 21, 22});
  designer_.unDo();  // 22 stays in the table without a line
  designer_.save();
  const OneStrokeChapterData& chapter = files_.at(3);
  ASSERT_EQ(chapter.levels->size(), 2u);
  EXPECT_EQ((*chapter.levels)[0].levelIndex, 0);
  EXPECT_EQ((*chapter.levels)[1].levelIndex, 4);
  std::vector<int> order;
  for (const OneStrokeNode& node : Saved().nodes) order.push_back(node.nodeIndex);
  EXPECT_EQ(order, (std::vector<int>{20, 21}));
}

TEST_F(OneStrokeDesignerTest, AStrokeOfOnlyTheStartSavesAnEmptyTable) {
  LoadNew();
  // With no step drawn the designer refuses before it calls the save callback, which is why the
  // counter stays at 0.
  designer_.save();
  EXPECT_EQ(designer_.toast(), "保存失败，你还没有设计完该关卡，无法保存");
  EXPECT_EQ(saves_, 0);
  Press({40});
  designer_.save();
  // The table keeps nodes that have a line, so a lone start leaves it empty while the steps still
  // record 40.
  EXPECT_TRUE(Saved().nodes.empty());
  EXPECT_EQ(Entries(Saved().steps), (std::vector<int>{40}));
}

TEST_F(OneStrokeDesignerTest, SavedLevelIsStoredDataUntilCleared) {
  LoadNew();
  Press({1, 2, 11});
  designer_.save();
  EXPECT_TRUE(designer_.isOriData());
  EXPECT_FALSE(designer_.undoButtonShown());
  Press({10});
  EXPECT_EQ(designer_.toast(), "要修改这个关卡，请先清除之前的数据");
  EXPECT_EQ(designer_.steps().size(), 3u);
  // A copy, not a reference, because the second save replaces the stored chapter this level lives
  // in.
  const OneStrokeLevelData first = Saved();
  designer_.save();
  EXPECT_EQ(saves_, 2);
  EXPECT_EQ(Saved(), first) << "saving again writes the same level again";

  designer_.load("3", "0");
  EXPECT_EQ(designer_.toast(), "关卡数据加载成功");
  EXPECT_TRUE(designer_.isOriData());
  EXPECT_FALSE(designer_.specialButtonsShown());
  EXPECT_EQ(designer_.steps(), (std::vector<int>{1, 2, 11}));
  EXPECT_EQ(designer_.nodeLines().at("1-2").lineCount, 1);
  EXPECT_EQ(designer_.nodeView(1).sprite, DesignerSprite::Start);
  EXPECT_EQ(designer_.nodeView(2).sprite, DesignerSprite::Normal);

  designer_.clear();
  EXPECT_EQ(designer_.toast(), "数据清除成功，可以开始重新设计这个关卡");
  EXPECT_FALSE(designer_.isOriData());
  EXPECT_TRUE(designer_.specialButtonsShown());
  EXPECT_TRUE(designer_.steps().empty());
  EXPECT_TRUE(designer_.nodeLines().empty());
  // The cleared level takes a different stroke, and saving it replaces the stored steps 1, 2, 11
  // under the same chapter and level.
  Press({30, 31});
  designer_.save();
  EXPECT_EQ(Entries(Saved().steps), (std::vector<int>{30, 31}));
}

TEST_F(OneStrokeDesignerTest, AFailedWriteSaysSoAndStaysEditable) {
  LoadNew();
  Press({1, 2});
  failSaves_ = true;
  designer_.save();
  EXPECT_EQ(designer_.toast(), "保存失败");
  EXPECT_FALSE(designer_.isOriData());
  // A failed write must not turn the level into stored data, or this press would be refused and
  // the stroke would stay at two steps.
  Press({3});
  EXPECT_EQ(designer_.steps().size(), 3u);
}

TEST_F(OneStrokeDesignerTest, StoredLevelShowsItsSpecialNodesAndParallelLines) {
  LoadNew();
  designer_.setWormHole("30", "50");
  designer_.setTrigger("12");
  designer_.setDirection("12", "13");
  // The trigger is entered twice. The first entry turns the arrow to point from 13 to 12, the
  // second turns it back, and only then can the stroke go on to 13. Pressing 30 lands on 50, from
  // where 51 is reached.
  Press({11, 12, 11, 12, 13, 14, 30, 51});
  designer_.save();
  ASSERT_EQ(CheckLevel(Saved()), "");
  designer_.load("3", "0");
  EXPECT_EQ(designer_.wormHoleNodeIndexs(), (std::vector<int>{30, 50}));
  EXPECT_EQ(designer_.triggerNodeIndexs(), (std::vector<int>{12}));
  EXPECT_EQ(designer_.nodeLines().at("11-12").lineCount, 3);
  EXPECT_EQ(designer_.nodeLines().at("12-13").lineCount, 1);
  EXPECT_TRUE(designer_.nodeLines().at("12-13").arrow);
  // The stroke stood on 50 without it being pressed, and after loading it still shows as a
  // wormhole.
  EXPECT_EQ(designer_.nodeView(50).sprite, DesignerSprite::WormHole);
}

}  // namespace
}  // namespace OneStroke
