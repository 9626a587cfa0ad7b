// The win, the unfill shine and its tip, the success sounds, hints and the guide.
#include "data/player/prefs_store.h"
#include "frontend/shell/guide_hand.h"
#include "games/linelink/flow/flow_unfill_tip_view.h"
#include "tests/games/linelink/flow/flow_board_fixture.h"

namespace {

constexpr const char* kFour = "0|4,0&1&2&3|4&8&12&13&14&15&11&7|5&6&10&9";
// 3 x 3: A 0 1 2, B 3 4 5 8 7 6. B's end points 3 and 6 touch, so B can be joined short.
constexpr const char* kShortcut = "0|3,0&1&2|3&4&5&8&7&6";
// 5 x 5, five rows.
constexpr const char* kRows =
    "0|5,0&1&2&3&4|5&6&7&8&9|10&11&12&13&14|15&16&17&18&19|20&21&22&23&24";

class FlowCompletion : public FlowBoardTest {
 protected:
  void Open(const std::string& level, int section = 2) {
    Packs({{1, level}, {2, level}});
    ASSERT_NE(Start(section, 0), nullptr);
  }
};

TEST_F(FlowCompletion, TheLastReleaseWinsOnceAndClosesTheLevel) {
  Open(kFour);
  Draw({0, 1, 2, 3});
  Draw({5, 6, 10, 9});
  EXPECT_EQ(completedEvents, 0);
  Draw({4, 8, 12, 13, 14, 15, 11, 7});
  EXPECT_EQ(completedEvents, 1);
  EXPECT_EQ(disableButtonEvents, 1);
  EXPECT_TRUE(Controller()->lineRules.IsClosed());
  EXPECT_FALSE(Controller()->TouchTip->IsActiveSelf());
  for (auto& v : Board().vertexList) EXPECT_TRUE(Controller()->ViewOf(v.get())->IsCoverVisible()) << v->name;
  // Nothing before the settlement reports it again: a redraw, a hint, a reset.
  Draw({4, 8, 12, 13, 14, 15, 11, 7});
  Down(0);
  Up();
  SendShell(UIEventType::UI_Game_Hint);
  SendShell(UIEventType::UI_Game_Reset);
  Draw({5, 6, 10, 9});
  Frames(10);
  EXPECT_EQ(completedEvents, 1);
  EXPECT_EQ(disableButtonEvents, 1);
  EXPECT_EQ(LineFrom(4).size(), 8U) << "the won board stays as it was";
  EXPECT_FALSE(TipOnTop());
}

TEST_F(FlowCompletion, ConnectSoundsRiseWithTheJoinedPairs) {
  Open(kRows);
  std::vector<AudioId> sounds;
  for (int row : {0, 1, 2}) {
    Draw({row * 5, row * 5 + 1, row * 5 + 2, row * 5 + 3, row * 5 + 4});
    auto played = TakeSounds();
    sounds.insert(sounds.end(), played.begin(), played.end());
  }
  EXPECT_EQ(sounds, (std::vector<AudioId>{AudioId::connect1, AudioId::connect2, AudioId::connect3}));
  // Four lines complete: the next completion plays connect5... after connect4.
  Draw({15, 16, 17, 18, 19});
  EXPECT_EQ(TakeSounds(), (std::vector<AudioId>{AudioId::connect4}));
  // A line that stops short plays nothing.
  Down(20);
  Move(21);
  Up();
  EXPECT_TRUE(TakeSounds().empty());
  // The table of twelve wraps: the eighth pair plays connect6, the thirteenth connect1.
  EXPECT_EQ(Controller()->successSound[7], AudioId::connect6);
  EXPECT_EQ(Controller()->successSound.size(), 12U);
}

TEST_F(FlowCompletion, FreeCellsFlashAndTheTipOpensOnceAfterHalfASecond) {
  Open(kShortcut);
  Draw({0, 1, 2});
  Draw({3, 6});  // joined the short way: 4, 5, 7 and 8 stay free
  EXPECT_EQ(completedEvents, 0);
  for (int cell : {4, 5, 7, 8}) EXPECT_TRUE(View(cell)->isShine) << cell;
  EXPECT_FALSE(View(1)->isShine);
  EXPECT_FALSE(TipOnTop());
  Seconds(0.6);
  EXPECT_TRUE(TipOnTop());
  EXPECT_TRUE(View(4)->unfill->object().IsActiveSelf());
  // The flash stops after three seconds.
  Seconds(3);
  for (int cell : {4, 5, 7, 8}) EXPECT_FALSE(View(cell)->isShine) << cell;
  EXPECT_FALSE(View(4)->unfill->object().IsActiveSelf());

  // Closed, and the same again: the cells flash, the tip does not come back in this level.
  auto* tip = UIManager::Instance().GetView(UIType::FlowUnfillTipView, false)->GetComponent<FlowUnfillTipView>();
  tip->OnClose();
  Frames(2);
  EXPECT_FALSE(TipOnTop());
  Draw({3, 6});
  EXPECT_TRUE(View(5)->isShine);
  // A press stops the flash at once.
  Down(0);
  EXPECT_FALSE(View(5)->isShine);
  Up();
  Seconds(1);
  EXPECT_FALSE(TipOnTop());
}

TEST_F(FlowCompletion, TheTipTurnedOffStaysOff) {
  PrefsStore::Set<int>(FlowUnfillTipView::kShowTipKey, 1);
  FlowUnfillTipView::Show();
  Frames(2);
  ASSERT_TRUE(TipOnTop());
  UIManager::Instance().GetView(UIType::FlowUnfillTipView, false)->GetComponent<FlowUnfillTipView>()->OnNoPrompt();
  Frames(2);
  EXPECT_FALSE(TipOnTop());
  EXPECT_EQ(PrefsStore::GetOrDefault<int>(FlowUnfillTipView::kShowTipKey, 1), 0);
  FlowUnfillTipView::Show();
  Frames(2);
  EXPECT_FALSE(TipOnTop());
}

TEST_F(FlowCompletion, HintsReplayStoredPathsLockedAndReturnAfterAReset) {
  Open(kFour);
  SendShell(UIEventType::UI_Game_Hint);
  EXPECT_EQ(LineFrom(0), (std::vector<int>{0, 1, 2, 3}));
  for (int cell : {0, 1, 2, 3}) EXPECT_TRUE(View(cell)->isHint) << cell;
  EXPECT_EQ(Controller()->hints.size(), 2U) << "a marker on each end point";
  EXPECT_TRUE(TakeSounds().empty()) << "no sound inside a hint";
  // Hinted cells can be neither pressed nor entered.
  Down(3);
  EXPECT_FALSE(Controller()->lineRules.IsDown());
  Up();
  Down(5);
  Move(1);
  Up();
  EXPECT_EQ(LineFrom(0), (std::vector<int>{0, 1, 2, 3}));

  // The player draws C backwards; the next hint skips it and shows B, cutting nothing.
  Draw({9, 10, 6, 5});
  SendShell(UIEventType::UI_Game_Hint);
  EXPECT_EQ(LineFrom(4), (std::vector<int>{4, 8, 12, 13, 14, 15, 11, 7}));
  EXPECT_EQ(Controller()->hintPathCache.size(), 2U);
  EXPECT_EQ(completedEvents, 1) << "the hint that fills the board wins";
}

TEST_F(FlowCompletion, AResetClearsThePlayersLinesAndRedrawsTheHints) {
  Open(kFour);
  Draw({4, 8, 12, 13});
  SendShell(UIEventType::UI_Game_Hint);  // A
  Draw({5, 6});
  SendShell(UIEventType::UI_Game_Hint);  // B, cutting nothing of A
  EXPECT_EQ(LineFrom(4), (std::vector<int>{4, 8, 12, 13, 14, 15, 11, 7}));
  TakeSounds();
  SendShell(UIEventType::UI_Game_Reset);
  EXPECT_EQ(LineFrom(0), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(LineFrom(4), (std::vector<int>{4, 8, 12, 13, 14, 15, 11, 7}));
  EXPECT_TRUE(Free(5));
  EXPECT_TRUE(Free(6));
  EXPECT_EQ(Controller()->hints.size(), 4U);
  EXPECT_TRUE(View(14)->isHint);
  // The replay after a reset plays each path's sound.
  EXPECT_EQ(TakeSounds(), (std::vector<AudioId>{AudioId::connect1, AudioId::connect2}));
  EXPECT_EQ(completedEvents, 0);
}

TEST_F(FlowCompletion, AnEmptyHintReplaysAsNothingAfterAReset) {
  Open(kFour);
  // A hint that found every path drawn leaves an empty entry.
  Controller()->hintPathCache.push_back(nullptr);
  SendShell(UIEventType::UI_Game_Reset);
  EXPECT_TRUE(Controller()->lines.empty());
  SendShell(UIEventType::UI_Game_Hint);
  SendShell(UIEventType::UI_Game_Reset);
  EXPECT_EQ(Controller()->hintPathCache.size(), 2U);
  EXPECT_EQ(LineFrom(0), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(Free(4));
}

TEST_F(FlowCompletion, TheGuideShowsEachPathAndRemovesOtherLines) {
  Open(kFour, 1);  // the first level of the first section teaches the game
  ASSERT_TRUE(Controller()->lineRules.IsGuide());
  Frames(2);
  GuideHand* hand = Controller()->guideHand.Get();
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(Controller()->lineRules.GuidePath().size(), 4U);
  EXPECT_EQ(Controller()->lineRules.GuidePath().front(), V(0));
  Seconds(1);
  EXPECT_TRUE(hand->IsAnimRunning());

  // Only the first cell of the shown path can be pressed.
  Down(4);
  EXPECT_FALSE(Controller()->lineRules.ValidGuideTouch());
  Move(8);
  Up();
  EXPECT_EQ(LineFrom(4), (std::vector<int>{4}));
  // Drawn differently: removed, and the hand goes on showing the same path.
  Draw({0, 1});
  EXPECT_TRUE(Free(1));
  EXPECT_EQ(Controller()->lineRules.GuidePath().front(), V(0));
  // Drawn as shown: the hand moves on to the next path.
  Draw({0, 1, 2, 3});
  EXPECT_EQ(LineFrom(0), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(Controller()->lineRules.GuidePath().front(), V(4));
  EXPECT_EQ(Controller()->lineRules.GuidePath().size(), 8U);
  Draw({4, 8, 12, 13, 14, 15, 11, 7});
  Draw({5, 6, 10, 9});
  EXPECT_EQ(completedEvents, 1);
  EXPECT_FALSE(hand->IsAnimRunning());
}

TEST_F(FlowCompletion, SkippingTheGuideStopsTheHandAndFreesTheBoard) {
  Open(kFour, 1);
  Frames(2);
  GuideHand* hand = Controller()->guideHand.Get();
  ASSERT_NE(hand, nullptr);
  SendShell(UIEventType::UI_Skip_NewbieGuide);
  EXPECT_FALSE(Controller()->lineRules.IsGuide());
  EXPECT_FALSE(hand->IsAnimRunning());
  Draw({4, 8, 12});
  EXPECT_EQ(LineFrom(4), (std::vector<int>{4, 8, 12}));
}

TEST_F(FlowCompletion, ABadLevelOrAnEmptySectionGoesBackToTheSectionList) {
  int returned = 0;
  LevelManager::Hooks().backToSectionList = [&] { ++returned; };
  Packs({{1, kFour}, {2, "0|3,0&1|1&2\n"}, {3, "\n"}});
  Start(2, 0);
  EXPECT_EQ(returned, 1);
  EXPECT_TRUE(Controller()->vertexToUI.empty());
  EXPECT_TRUE(log_.Contains("refused", engine::LogLevel::Error));
  LevelManager::currentSection = 3;
  Controller()->reloadData();
  EXPECT_EQ(returned, 2);
  EXPECT_TRUE(log_.Contains("flow section 3 has no levels", engine::LogLevel::Error));
}

}  // namespace
