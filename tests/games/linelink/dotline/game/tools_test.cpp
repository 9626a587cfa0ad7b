// The authoring and preview scenes over the developer's level file in a temporary data folder:
// starting lines added with right clicks, stored, solved by a drag through the input path and
// saved with the save checks' toasts; then the saved level opened, hinted and won in the preview;
// and the preview's quick-select list and reorder dialog clicked through, with the file they
// write.
#include <fstream>
#include <sstream>

#include "app/audio/audio_manager.h"
#include "engine/input/input.h"
#include "engine/io/data_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "games/linelink/dotline/dotline_game_view.h"
#include "games/linelink/dotline/dotline_hint_arrow.h"
#include "games/linelink/dotline/model/dotline_generator.h"
#include "games/linelink/dotline/tools/dotline_tools.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/frontend/gameview/tool_scene_fixture.h"
#include "tests/support/games/register_games.h"

namespace {

using DotLine::Point;

class DotLineToolScenes : public gameview_test::ToolSceneFixture {
 protected:
  void SetUp() override { test_support::RegisterGames(); }
  DotLineGameView* View() { return engine::Object::FindFirstComponent<DotLineGameView>(); }
  engine::Vector2 At(const Point& p) { return View()->DotScreenPoint(p); }
  void RightClick(engine::Vector2 at) {
    engine::Input::Instance().MouseDown(engine::MouseButton::Right, at);
    driver.StepFrames(1);
    engine::Input::Instance().MouseUp(engine::MouseButton::Right, at);
    driver.StepFrames(1);
  }
  // Grabs the line a-b at its middle and pulls it onto `to`.
  void Pull(const Point& a, const Point& b, const Point& to) {
    const engine::Vector2 from = (At(a) + At(b)) * 0.5f;
    driver.Down(from);
    for (int i = 1; i <= 4; ++i) driver.MoveTo(from + (At(to) - from) * (static_cast<float>(i) / 4.0f));
    driver.Up();
    StepSeconds(1.2);  // the bounce ends
  }
  // The sound effects started so far, in order of their sources.
  std::vector<AudioId> Sounds() {
    std::vector<AudioId> played;
    AudioManager* manager = AudioManager::Instance();
    if (manager == nullptr) return played;
    for (SoundSource* source : engine::Object::FindAllComponents<SoundSource>(true))
      for (const auto& [id, clip] : manager->dictionary)
        if (clip == source->source().Clip()) played.push_back(id);
    return played;
  }
  std::string Text(engine::UIText* text) const { return text->object().IsActiveSelf() ? text->text : ""; }
  std::string FileText() const {
    std::ifstream in(folder_.Path() / DotLineLevelDataHelper::kFileName);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // One level of each mode, told apart by their modes.
  static std::vector<DotLine::DotLineLevel> ThreeLevels() {
    std::vector<DotLine::DotLineLevel> levels;
    for (DotLine::DotLineMode mode : {DotLine::DotLineMode::Classic, DotLine::DotLineMode::Mirror,
                                      DotLine::DotLineMode::Puzzle}) {
      DotLine::GenerateOptions options;
      options.mode = mode;
      std::mt19937 rng(11);
      levels.push_back(DotLine::GenerateLevel(options, rng).value());
    }
    return levels;
  }
  void WriteFile(const std::vector<DotLine::DotLineLevel>& levels) {
    data_.WriteText(DotLineLevelDataHelper::kFileName, JsonHelper::ToJson(LevelList<DotLine::DotLineLevel>{levels}));
  }
  // The modes of the levels in the file, in file order.
  std::vector<int> FileModes() const {
    std::vector<int> modes;
    for (const auto& level : DotLine::ParseLevelList(FileText(), DotLine::kDefaultCellSize, nullptr)) {
      modes.push_back(level ? level->m : -1);
    }
    return modes;
  }
  static std::vector<std::string> Options(const engine::Dropdown& dropdown) {
    std::vector<std::string> texts;
    for (const auto& option : dropdown.options) texts.push_back(option.text);
    return texts;
  }
  static std::string Caption(const engine::Dropdown& dropdown) { return dropdown.captionText.Get()->text; }
  void Tap(const std::string& name) {
    ASSERT_TRUE(driver.Tap(name)) << name;
    driver.StepFrames(1);
  }

};

TEST_F(DotLineToolScenes, AuthoredLevelIsSavedThenPlayedInThePreview) {
  Open(DotLineGeneratorController::kSceneName);
  auto* controller = engine::Object::FindFirstComponent<DotLineGeneratorController>();
  ASSERT_NE(controller, nullptr);
  ASSERT_TRUE(View()->IsLaidOut());
  EXPECT_EQ(controller->dropdownDot->options.size(), 3u);
  EXPECT_EQ(controller->dropdownMode->options.size(), 1u);
  DotLine::DotLineLevelGenerator& board = controller->levelGenerator;

  // Two right clicks add a line; a click off the board and a second click on the pending dot do
  // nothing.
  RightClick({5, 5});
  RightClick(At(Point(0, 0)));
  RightClick(At(Point(0, 0)));
  EXPECT_TRUE(board.Lines().empty());
  RightClick(At(Point(4, 0)));
  ASSERT_EQ(board.Lines().size(), 1u);
  EXPECT_EQ(board.Lines()[0]->Pair(), DotLine::PointPair(Point(0, 0), Point(4, 0)));

  Press("btnSave");
  EXPECT_EQ(Text(controller->toast), DotLine::DotLineLevelGenerator::kNoLines);
  StepSeconds(1.6);
  EXPECT_EQ(Text(controller->toast), "");  // the toast hid itself

  Press("btnSaveLines");
  Press("btnSave");
  EXPECT_EQ(Text(controller->toast), DotLine::DotLineLevelGenerator::kNoHints);

  // The author's move, dragged on the board as a player would.
  EXPECT_TRUE(Sounds().empty());
  Pull(Point(0, 0), Point(4, 0), Point(2, 2));
  ASSERT_EQ(board.Lines().size(), 2u);
  EXPECT_EQ(Sounds(), std::vector<AudioId>{AudioId::weave_dot});  // the hook's sound
  Press("btnSave");
  EXPECT_EQ(Text(controller->toast), DotLine::DotLineLevelGenerator::kSaved);
  ASSERT_EQ(controller->levelDataHelper->GetLevelCount(), 1);
  const DotLine::DotLineLevel saved = controller->levelDataHelper->GetLevelData(0);
  EXPECT_EQ(saved.lines, std::vector<int>{0 * 256 + 20});  // dots 0 and 20: (0,0) and (4,0)
  ASSERT_EQ(saved.hints.size(), 1u);
  EXPECT_NE(FileText().find("\"graphs\""), std::string::npos);

  Press("btnPreview");
  StepSeconds(0.3);
  auto* preview = engine::Object::FindFirstComponent<DotLineLevelPreviewController>();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->textLevel->text, "Level:1/1");
  DotLine::DotLineGame& game = View()->game;
  ASSERT_TRUE(game.LevelData().has_value());
  EXPECT_EQ(game.LevelData()->graphs, saved.graphs);
  EXPECT_TRUE(game.IsGameOn());

  ASSERT_NE(View()->dotLineHintArrow, nullptr);
  EXPECT_FALSE(View()->dotLineHintArrow->IsArrowShown());
  // The arrow is placed in world units, so its canvas is drawn through the scene's camera.
  auto* arrowCanvas = View()->dotLineHintArrow->object().GetComponentInParent<engine::Canvas>();
  ASSERT_NE(arrowCanvas, nullptr);
  EXPECT_NE(arrowCanvas->rootCanvas()->worldCamera(), nullptr);
  Press("btnHint");
  ASSERT_TRUE(game.ShownHint().has_value());
  runtime.Step();
  EXPECT_TRUE(View()->dotLineHintArrow->IsArrowShown());
  Pull(Point(0, 0), Point(4, 0), Point(2, 2));
  EXPECT_TRUE(game.CheckWin());
  EXPECT_EQ(Text(preview->textToast), "") << "not before the success animation has ended";
  StepSeconds(0.3);
  EXPECT_EQ(Text(preview->textToast), "Success");

  Press("btnDelete");
  EXPECT_EQ(preview->textLevel->text, "Level:0/0");
  EXPECT_FALSE(game.LevelData().has_value());
  Press("btnBack");
  StepSeconds(0.3);
  EXPECT_NE(engine::Object::FindFirstComponent<DotLineGeneratorController>(), nullptr);
}

TEST_F(DotLineToolScenes, PreviewQuickSelectsAndReordersTheLevelFile) {
  const std::vector<DotLine::DotLineLevel> levels = ThreeLevels();
  WriteFile(levels);
  Open(DotLineLevelPreviewController::kSceneName);
  auto* preview = engine::Object::FindFirstComponent<DotLineLevelPreviewController>();
  ASSERT_NE(preview, nullptr);
  engine::Dropdown& quick = *preview->quickDropdown;
  DotLineGameView* view = View();
  DotLine::DotLineGame& game = view->game;
  EXPECT_EQ(preview->textLevel->text, "Level:3/3");
  EXPECT_EQ(Options(quick), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(Caption(quick), "3");
  EXPECT_EQ(preview->settingPanel, nullptr) << "the dialog is made on first use";

  // Quick select: the list opens over the board, which takes no touches meanwhile.
  Tap("quickDropdown");
  ASSERT_TRUE(quick.IsExpanded());
  EXPECT_FALSE(view->enabled());
  Tap("Item 0");
  EXPECT_FALSE(quick.IsExpanded());
  EXPECT_TRUE(view->enabled());
  EXPECT_EQ(preview->textLevel->text, "Level:1/3");
  EXPECT_EQ(Caption(quick), "1");
  ASSERT_TRUE(game.LevelData().has_value());
  EXPECT_EQ(*game.LevelData(), levels[0]);
  EXPECT_TRUE(game.IsGameOn());

  // Reorder: the dialog opens on the shown level; swapping it with level 3 moves both.
  Tap("btnOrder");
  ASSERT_NE(preview->settingPanel, nullptr);
  EXPECT_TRUE(preview->settingPanel->IsActiveSelf());
  EXPECT_FALSE(view->enabled());
  EXPECT_EQ(Options(*preview->orderDropdown), Options(quick));
  EXPECT_EQ(Caption(*preview->orderDropdown), "1");
  Tap("orderDropdown");
  Tap("Item 2");
  EXPECT_EQ(Caption(*preview->orderDropdown), "3");
  Tap("btnOrderOk");
  EXPECT_FALSE(preview->settingPanel->IsActiveSelf());
  EXPECT_TRUE(view->enabled());
  EXPECT_EQ(preview->textLevel->text, "Level:3/3");
  EXPECT_EQ(Caption(quick), "3");
  EXPECT_EQ(*game.LevelData(), levels[0]) << "the level shown moved with the swap";
  EXPECT_EQ(FileModes(), (std::vector<int>{2, 1, 0}));

  // Cancel closes the dialog and changes nothing.
  Tap("btnOrder");
  EXPECT_EQ(Caption(*preview->orderDropdown), "3");
  Tap("orderDropdown");
  Tap("Item 1");
  Tap("btnOrderCancel");
  EXPECT_FALSE(preview->settingPanel->IsActiveSelf());
  EXPECT_EQ(preview->textLevel->text, "Level:3/3");
  EXPECT_EQ(FileModes(), (std::vector<int>{2, 1, 0}));

  // Choosing the level already shown is no swap.
  Tap("btnOrder");
  Tap("btnOrderOk");
  EXPECT_EQ(FileModes(), (std::vector<int>{2, 1, 0}));

  // The next session reads the new order: the newest level is now the Classic one.
  Press("btnBack");
  StepSeconds(0.3);
  Press("btnPreview");
  StepSeconds(0.3);
  preview = engine::Object::FindFirstComponent<DotLineLevelPreviewController>();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->textLevel->text, "Level:3/3");
  EXPECT_EQ(*View()->game.LevelData(), levels[0]);
  Tap("quickDropdown");
  Tap("Item 0");
  EXPECT_EQ(*View()->game.LevelData(), levels[2]);
}

TEST_F(DotLineToolScenes, PreviewRefusesLevelNumbersOutsideTheFileAndShowsAnEmptyFile) {
  std::vector<DotLine::DotLineLevel> levels = ThreeLevels();
  levels.pop_back();
  WriteFile(levels);
  Open(DotLineLevelPreviewController::kSceneName);
  auto* preview = engine::Object::FindFirstComponent<DotLineLevelPreviewController>();
  ASSERT_NE(preview, nullptr);
  DotLine::DotLineGame& game = View()->game;
  ASSERT_EQ(preview->textLevel->text, "Level:2/2");

  // Numbers past the list, from the quick list and from the dialog, are refused.
  preview->quickDropdown->onValueChanged.Emit(5);
  driver.StepFrames(1);
  EXPECT_EQ(preview->textLevel->text, "Level:2/2");
  EXPECT_EQ(*game.LevelData(), levels[1]);
  Tap("btnOrder");
  preview->orderDropdown->onValueChanged.Emit(9);
  Tap("btnOrderOk");
  EXPECT_EQ(preview->textLevel->text, "Level:2/2");
  EXPECT_EQ(FileModes(), (std::vector<int>{0, 1}));

  // Deleting both leaves an empty file: no level, no numbers, no swap.
  Tap("btnDelete");
  EXPECT_EQ(preview->textLevel->text, "Level:1/1");
  EXPECT_EQ(Options(*preview->quickDropdown), std::vector<std::string>{"1"});
  EXPECT_FALSE(View()->TopLineItems().empty());
  Tap("btnDelete");
  EXPECT_EQ(preview->textLevel->text, "Level:0/0");
  EXPECT_TRUE(View()->TopLineItems().empty()) << "no target figure";
  EXPECT_TRUE(View()->game.Lines().empty()) << "no board";
  EXPECT_TRUE(preview->quickDropdown->options.empty());
  EXPECT_EQ(Caption(*preview->quickDropdown), "");
  EXPECT_FALSE(game.LevelData().has_value());
  EXPECT_EQ(FileText(), R"({"list":[]})");
  Tap("btnOrder");
  EXPECT_TRUE(preview->orderDropdown->options.empty());
  Tap("btnOrderOk");
  Tap("btnPrevious");
  Tap("btnNext");
  EXPECT_EQ(preview->textLevel->text, "Level:0/0");
  EXPECT_FALSE(game.LevelData().has_value());
  Tap("quickDropdown");
  EXPECT_FALSE(preview->quickDropdown->listObject() != nullptr &&
               preview->quickDropdown->listObject()->childCount() > 0);
}

// Hand-edited level files: line keys outside the board once wrote and read past the board's
// dots. The preview builds no board from a level the game's check refuses; it names it.
TEST_F(DotLineToolScenes, PreviewRefusesALevelWithKeysOutsideTheBoard) {
  const std::vector<DotLine::DotLineLevel> good = ThreeLevels();
  for (const char* level : {R"({"graphs":[1],"lines":[30],"m":0})",
                            R"({"graphs":[1],"lines":[65534,65279,64250,63995,62000,61000],"m":1})"}) {
    SCOPED_TRACE(level);
    const std::string text = std::string(R"({"list":[)") + level + "]}";
    data_.WriteText(DotLineLevelDataHelper::kFileName, text);
    Open(DotLineLevelPreviewController::kSceneName);
    auto* preview = engine::Object::FindFirstComponent<DotLineLevelPreviewController>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->textLevel->text, "Level:1/1");
    EXPECT_FALSE(View()->game.LevelData().has_value()) << "no board from a refused level";
    EXPECT_TRUE(View()->game.Lines().empty());
    EXPECT_EQ(Text(preview->textToast).rfind("Level 1 refused: ", 0), 0u) << Text(preview->textToast);
    EXPECT_TRUE(log.Contains("level 1 of " + (folder_.Path() / DotLineLevelDataHelper::kFileName).string() + " is refused"));
    Tap("btnHint");
    Tap("btnUndo");
    Tap("btnReset");
    EXPECT_FALSE(View()->game.LevelData().has_value());
    EXPECT_EQ(FileText(), text) << "nothing is written";
  }
}

// A level file that is there but cannot be read is left as it is: both scenes say so, and
// neither a save nor a delete writes over it.
TEST_F(DotLineToolScenes, UnreadableLevelFileIsLeftAsItIs) {
  const std::filesystem::path path = folder_.Path() / DotLineLevelDataHelper::kFileName;
  std::filesystem::create_directories(path / "kept");
  Open(DotLineLevelPreviewController::kSceneName);
  auto* preview = engine::Object::FindFirstComponent<DotLineLevelPreviewController>();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(Text(preview->textToast), "cannot read " + path.string() + ": it is a folder; nothing is saved over it");
  Tap("btnDelete");
  Open(DotLineGeneratorController::kSceneName);
  auto* controller = engine::Object::FindFirstComponent<DotLineGeneratorController>();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(Text(controller->toast), "cannot read " + path.string() + ": it is a folder; nothing is saved over it");
  EXPECT_TRUE(std::filesystem::is_directory(path / "kept"));
  EXPECT_TRUE(log.Contains("cannot read " + path.string()));
}

TEST_F(DotLineToolScenes, ClicksSwitchBetweenTheScenesOverTheirOwnEventSystem) {
  // As the desktop program opens a tool: no event system but the scene's own.
  for (engine::EventSystem* system : engine::Object::FindAllComponents<engine::EventSystem>(true)) {
    engine::Object::DestroyNow(&system->object());
  }
  Open(DotLineGeneratorController::kSceneName);
  ASSERT_NE(engine::Object::FindFirstComponent<engine::EventSystem>(), nullptr);
  Tap("btnPreview");
  StepSeconds(0.3);
  ASSERT_NE(engine::Object::FindFirstComponent<DotLineLevelPreviewController>(), nullptr);
  Tap("btnBack");
  StepSeconds(0.3);
  EXPECT_NE(engine::Object::FindFirstComponent<DotLineGeneratorController>(), nullptr);
  EXPECT_EQ(engine::Object::FindFirstComponent<DotLineLevelPreviewController>(), nullptr);
}

}  // namespace
