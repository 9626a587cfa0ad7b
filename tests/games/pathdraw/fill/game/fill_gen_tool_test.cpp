// The design tool "FillGen" driven through the screen: cell kinds by clicks, the three
// refusals, the solve and its drawn result, the export into the data folder, and the exported
// line read by the game's loader and won by its answer.
#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "engine/ui/text.h"
#include "games/kit/model/section_reader.h"
#include "games/pathdraw/fill/fill_level_store.h"
#include "games/pathdraw/fill/model/fill_play.h"
#include "games/pathdraw/fill/tools/fill_gen_scene.h"
#include "tests/frontend/gameview/tool_scene_fixture.h"
#include "tests/games/pathdraw/fill/fill_check.h"
#include "tests/support/games/unreadable_file.h"

namespace {

class FillGenTool : public gameview_test::ToolSceneFixture {
 protected:
  void SetUp() override {
    engine::Scenes::Register("FillGen", [] { FillGenScene::Build(); });
    Open("FillGen");
    ASSERT_NE(Tool(), nullptr);
  }
  FillGenController* Tool() { return engine::Object::FindFirstComponent<FillGenController>(); }
  // Clicks a cell button through the input path, `times` times.
  void Click(int index, int times = 1) {
    for (int k = 0; k < times; ++k) ASSERT_TRUE(driver.Tap("FillGenCanvas/Board/" + std::to_string(index))) << index;
  }
  std::string Toast() { return Tool()->toast->object().IsActiveSelf() ? Tool()->toast->text : ""; }
};

TEST_F(FillGenTool, RefusesABoardWithoutStartOrWithUnpairedHoles) {
  Press("size4");
  Press("sovle");
  EXPECT_EQ(Toast(), "没有起点");
  for (int index : {1, 2, 3}) Click(index, 3);  // three holes
  Press("sovle");
  EXPECT_EQ(Toast(), "没有起点");  // no start comes first, whatever else is wrong
  Click(0, 4);                     // the start
  Press("sovle");
  EXPECT_EQ(Toast(), "虫洞没配对");
  Press("close");
  EXPECT_EQ(Toast(), "");
}

TEST_F(FillGenTool, ACentreCrossOn3x3HasNoPath) {
  Press("size3");
  Click(0, 4);
  Click(4, 2);
  EXPECT_EQ(Tool()->Design().Record().cross, std::vector<int>{4});
  Press("sovle");
  EXPECT_EQ(Toast(), "无解");
}

TEST_F(FillGenTool, ASecondStartTurnsTheFirstBackAndClickingOnClearsIt) {
  Press("size4");
  Click(0, 4);
  Click(5, 4);
  EXPECT_EQ(Tool()->Design().Record().start, 5);
  EXPECT_EQ(Tool()->Design().TypeOf(0), fill::kGenNormal);
  Click(0);  // its count runs on: 5 clicks make it normal again, the next one blocked
  EXPECT_EQ(Tool()->Design().TypeOf(0), fill::kGenNormal);
  Click(0);
  EXPECT_EQ(Tool()->Design().TypeOf(0), fill::kGenBlocked);
  Click(5);  // the start clicked on to normal: no start
  EXPECT_EQ(Tool()->Design().Record().start, -1);
}

TEST_F(FillGenTool, SolvesDrawsAndExportsALevelTheGameReadsAndWins) {
  Press("size4");
  Click(0, 4);  // start
  Click(5, 2);  // cross
  Press("sovle");
  EXPECT_EQ(Toast(), "");
  StepSeconds(2.5);  // one cell every 0.1 s
  Shot("FILL_tool_540");
  ASSERT_EQ(Tool()->DrawnLines().size(), 1u);
  EXPECT_EQ(Tool()->DrawnLines()[0],
            (std::vector<int>{0, 1, 5, 6, 2, 3, 7, 11, 15, 14, 10, 9, 5, 4, 8, 12, 13}));
  Press("export");
  const auto text = data_.ReadText(FillGenController::kSectionFile);
  ASSERT_TRUE(text);
  const auto lines = kit::SplitSection(PackFormat::Lines, *text).lines;
  ASSERT_EQ(lines.size(), 1u);
  // The game's loader reads it; its answer covers the board and wins through the game's rules.
  const auto read = FillLevelStore::ReadText(*text);
  ASSERT_EQ(read.Refusal(0), "");
  const fill::FillGraphBuilder& level = *read.Get(0);
  EXPECT_EQ(fill::check::CoveringProblem(level, level.answer), "");
  fill::FillBoardPlay play(fill::FillGraphBuilder::Build(level));
  play.OnPointerDown(play.Board().At(level.answer[0]), false);
  for (int a : level.answer) play.OnPointerMove(play.Board().At(a), false);
  EXPECT_TRUE(play.IsCompleted());
}

TEST_F(FillGenTool, AHolePairBreaksTheDrawnResult) {
  Press("size4");
  Click(4, 4);   // start (1,0)
  Click(5, 3);   // holes (1,1) and (2,1)
  Click(9, 3);
  Press("sovle");
  ASSERT_EQ(Toast(), "");
  StepSeconds(2.5);
  const auto& drawn = Tool()->DrawnLines();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].back(), 5);   // the first line ends in the entry hole
  EXPECT_EQ(drawn[1].front(), 9);  // the next begins at its partner
}

TEST_F(FillGenTool, AnUnreadableSectionFileIsKeptAsideAndAFreshOneStarted) {
  data_.WriteText(FillGenController::kSectionFile, "not a level\n");
  Press("size3");
  Click(0, 4);
  Press("sovle");
  Press("export");
  EXPECT_EQ(data_.ReadText(std::string(FillGenController::kSectionFile) + ".bad").value_or(""), "not a level\n");
  const auto text = data_.ReadText(FillGenController::kSectionFile).value_or("");
  ASSERT_EQ(kit::SplitSection(PackFormat::Lines, text).lines.size(), 1u);
  EXPECT_TRUE(fill::ParseFillLevel(kit::SplitSection(PackFormat::Lines, text).lines[0]));
}

TEST_F(FillGenTool, ASectionFileThatCannotBeReadIsLeftAsItIs) {
  for (test_support::Unreadable kind : test_support::UnreadableKinds()) {
    SCOPED_TRACE(test_support::KindName(kind));
    const std::filesystem::path path = folder_.Path() / FillGenController::kSectionFile;
    test_support::UnreadableFile file(path, kind);
    Press("size3");
    Click(0, 4);
    Press("sovle");
    EXPECT_FALSE(Tool()->exportLevel());
    EXPECT_EQ(Toast().rfind(test_support::CannotReadPrefix(path), 0), 0u) << Toast();
    EXPECT_TRUE(file.LeftAsItWas());
    EXPECT_FALSE(data_.Exists(std::string(FillGenController::kSectionFile) + ".bad"));
    Press("reset");
    StepSeconds(0.3);
  }
}

}  // namespace
