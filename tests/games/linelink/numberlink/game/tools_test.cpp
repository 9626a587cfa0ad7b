// The generator and preview scenes over the developer's level file in a temporary data folder:
// levels made with a seeded placement, thinned, saved through the scene's button, then browsed,
// deleted and swapped in the preview, and won there.
#include <fstream>
#include <sstream>

#include "engine/io/data_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "games/linelink/numberlink/numberlink_board_view.h"
#include "games/linelink/numberlink/numberlink_game_board.h"
#include "games/linelink/numberlink/tools/numberlink_tools.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/frontend/gameview/tool_scene_fixture.h"
#include "tests/support/games/register_games.h"

namespace {

using NumberLink::NumberLinkLevel;

class NumberLinkToolScenes : public gameview_test::ToolSceneFixture {
 protected:
  void SetUp() override { test_support::RegisterGames(); }
  std::filesystem::path FilePath() const { return folder_.Path() / NumberLinkLevelHelper::kFileName; }
  NumberLink::NumberLinkLevelList File() const {
    std::ifstream in(FilePath());
    std::stringstream text;
    text << in.rdbuf();
    if (text.str().empty()) return {};
    return NumberLink::ParseLevelList(text.str());
  }
  std::string Toast(engine::UIText* text) const { return text->object().IsActiveSelf() ? text->text : ""; }
};

TEST_F(NumberLinkToolScenes, GeneratedLevelsAreSavedThenBrowsedDeletedAndSwapped) {
  Open(GeneratorController::kSceneName);
  auto* controller = engine::Object::FindFirstComponent<GeneratorController>();
  ASSERT_NE(controller, nullptr);
  ASSERT_TRUE(std::filesystem::exists(FilePath()));  // made empty on the first start
  NumberLink::LevelGenerator& generator = controller->levelGenerator->levelGenerator;
  generator.random.Seed(5);
  EXPECT_EQ(controller->cellDropdown->options.size(), 8u);
  EXPECT_EQ(controller->pointDropdown->options.size(), 20u);

  controller->cellDropdown->SetValue(2);   // 5x5
  controller->pointDropdown->SetValue(5);  // 6 cells
  StepSeconds(0.2);                        // linked 0.1 s after the placement
  EXPECT_EQ(generator.cellSize, 5);
  EXPECT_EQ(generator.pointCount, 6);
  ASSERT_FALSE(generator.Lines().empty());
  for (const auto& [key, lines] : generator.Lines()) EXPECT_EQ(lines.size(), 2u);

  // A tap on a double link, through the input path, takes one line away.
  const auto key = generator.Lines().begin()->first;
  const NumberLink::Point a(key[0], key[1]);
  const NumberLink::Point b(key[2], key[3]);
  const NumberLink::Point middle((a.x + b.x) / 2, (a.y + b.y) / 2);
  driver.TapAt(controller->levelGenerator->view->CellScreenPoint(middle));
  EXPECT_EQ(generator.LineCount(a, b), 1);

  int saved = 0;
  for (int round = 0; saved < 3 && round < 20; ++round) {
    Press("btnGenerate");
    StepSeconds(0.2);
    if (!generator.AutoThin({})) continue;
    Press("btnSave");
    if (Toast(controller->toastText) == "关卡保存成功") ++saved;
  }
  ASSERT_EQ(saved, 3);
  Press("btnSave");
  EXPECT_EQ(Toast(controller->toastText), "关卡数据相同");
  StepSeconds(2.2);
  EXPECT_EQ(Toast(controller->toastText), "");  // hidden 2 s later

  NumberLink::NumberLinkLevelList file = File();
  ASSERT_EQ(file.list.size(), 3u);
  for (const NumberLinkLevel& level : file.list) EXPECT_EQ(NumberLink::ValidateLevel(level), "");

  // An isolated cell cannot be saved.
  Press("btnGenerate");
  StepSeconds(0.2);
  const auto first = generator.Lines().begin()->first;
  const NumberLink::Point corner(first[0], first[1]);
  for (NumberLink::Side side : NumberLink::kSides) {
    if (auto partner = generator.FindNeighbour(corner, side)) {
      while (generator.LineCount(corner, *partner) > 0) generator.RemoveLine(corner, *partner);
    }
  }
  Press("btnSave");
  EXPECT_EQ(Toast(controller->toastText), "不能有单独的点");
  EXPECT_EQ(File().list.size(), 3u);

  // The preview starts at the newest level.
  Press("btnPreview");
  StepSeconds(0.3);
  auto* preview = engine::Object::FindFirstComponent<NumberLinkPreviewController>();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->textLevel->text, "Level:3/3");
  ASSERT_TRUE(preview->linkGame->game.levelData.has_value());
  EXPECT_EQ(*preview->linkGame->game.levelData, file.list[2]);
  EXPECT_EQ(preview->quickDropdown->options.size(), 3u);

  // Deleting the last level shows the new last one.
  Press("btnDelete");
  EXPECT_EQ(preview->textLevel->text, "Level:2/2");
  ASSERT_EQ(File().list.size(), 2u);

  // Swapping the first with the second: the board stays on the moved level, now second.
  Press("btnPrevious");
  EXPECT_EQ(preview->textLevel->text, "Level:1/2");
  Press("btnOrder");
  EXPECT_TRUE(preview->settingPanel->IsActiveSelf());
  preview->orderDropdown->SetValue(1);
  Press("btnOk");
  EXPECT_FALSE(preview->settingPanel->IsActiveSelf());
  EXPECT_EQ(preview->textLevel->text, "Level:2/2");
  EXPECT_EQ(*preview->linkGame->game.levelData, file.list[0]);
  NumberLink::NumberLinkLevelList swapped = File();
  ASSERT_EQ(swapped.list.size(), 2u);
  EXPECT_EQ(swapped.list[0], file.list[1]);
  EXPECT_EQ(swapped.list[1], file.list[0]);

  // Hints win a level in the preview: "Success" until the next level is shown.
  for (int i = 0; i < 40 && preview->linkGame->game.gameState == NumberLink::GameState::Started; ++i) {
    Press("btnHint");
  }
  EXPECT_EQ(Toast(preview->textToast), "Success");
  Press("btnPrevious");
  EXPECT_EQ(Toast(preview->textToast), "");

  // Deleting down to nothing leaves an empty board and 0 of 0.
  Press("btnDelete");
  Press("btnDelete");
  EXPECT_EQ(preview->textLevel->text, "Level:0/0");
  EXPECT_FALSE(preview->linkGame->game.levelData.has_value());
  EXPECT_TRUE(File().list.empty());
  Press("btnBack");
  StepSeconds(0.2);
  EXPECT_NE(engine::Object::FindFirstComponent<GeneratorController>(), nullptr);
}

TEST_F(NumberLinkToolScenes, TooManyPointsAreRefusedInTheToast) {
  Open(GeneratorController::kSceneName);
  auto* controller = engine::Object::FindFirstComponent<GeneratorController>();
  ASSERT_NE(controller, nullptr);
  controller->cellDropdown->SetValue(2);   // 5x5: a lattice of 9 at most
  controller->pointDropdown->SetValue(9);  // 10
  EXPECT_EQ(Toast(controller->toastText), "点数超出最大值:9");
}

// Hand-edited levels the game cannot lay out: a side of 100000 cells once built a board of
// 10^10 cells, and counts of 2147483647 made one hint add lines 2^31 times. The game's
// ValidateLevel refuses both before any board is built; the preview names them.
TEST_F(NumberLinkToolScenes, PreviewRefusesLevelsTheGameCannotLayOut) {
  const std::string text =
      R"({"list":[{"size":100000,"hints":[{"index":0,"values":[0,0,1,0]},{"index":2,"values":[0,0,0,1]}]},)"
      R"({"size":3,"hints":[{"index":0,"values":[0,0,2147483647,0]},{"index":6,"values":[2147483647,0,0,0]}]}]})";
  data_.WriteText(NumberLinkLevelHelper::kFileName, text);
  Open(NumberLinkPreviewController::kSceneName);
  auto* preview = engine::Object::FindFirstComponent<NumberLinkPreviewController>();
  ASSERT_NE(preview, nullptr);
  for (int level : {2, 1}) {
    SCOPED_TRACE(level);
    EXPECT_EQ(preview->textLevel->text, "Level:" + std::to_string(level) + "/2");
    EXPECT_FALSE(preview->linkGame->game.levelData.has_value()) << "no board from a refused level";
    EXPECT_EQ(Toast(preview->textToast).rfind("Level " + std::to_string(level) + " refused: ", 0), 0u)
        << Toast(preview->textToast);
    EXPECT_TRUE(log.Contains("level " + std::to_string(level) + " of " + FilePath().string() + " is refused"));
    Press("btnHint");
    Press("btnReset");
    EXPECT_FALSE(preview->linkGame->game.levelData.has_value());
    Press("btnPrevious");
  }
  std::ifstream in(FilePath());
  std::stringstream kept;
  kept << in.rdbuf();
  EXPECT_EQ(kept.str(), text) << "nothing is written";
}

// A level file that is there but cannot be read is left as it is, and both scenes say so.
TEST_F(NumberLinkToolScenes, UnreadableLevelFileIsLeftAsItIs) {
  std::filesystem::create_directories(FilePath() / "kept");
  const std::string problem = "cannot read " + FilePath().string() + ": it is a folder; nothing is saved over it";
  Open(GeneratorController::kSceneName);
  auto* controller = engine::Object::FindFirstComponent<GeneratorController>();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(Toast(controller->toastText), problem);
  Open(NumberLinkPreviewController::kSceneName);
  auto* preview = engine::Object::FindFirstComponent<NumberLinkPreviewController>();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(Toast(preview->textToast), problem);
  Press("btnDelete");
  EXPECT_TRUE(std::filesystem::is_directory(FilePath() / "kept"));
}

TEST_F(NumberLinkToolScenes, ClicksSwitchBetweenTheScenesOverTheirOwnEventSystem) {
  // As the desktop program opens a tool: no event system but the scene's own.
  for (engine::EventSystem* system : engine::Object::FindAllComponents<engine::EventSystem>(true)) {
    engine::Object::DestroyNow(&system->object());
  }
  Open(GeneratorController::kSceneName);
  ASSERT_NE(engine::Object::FindFirstComponent<engine::EventSystem>(), nullptr);
  ASSERT_TRUE(driver.Tap("btnPreview"));
  StepSeconds(0.3);
  ASSERT_NE(engine::Object::FindFirstComponent<NumberLinkPreviewController>(), nullptr);
  ASSERT_TRUE(driver.Tap("btnBack"));
  StepSeconds(0.3);
  EXPECT_NE(engine::Object::FindFirstComponent<GeneratorController>(), nullptr);
}

}  // namespace
