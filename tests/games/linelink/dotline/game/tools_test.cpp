// The authoring and preview scenes over the developer's level file in a temporary data folder:
// starting lines added with right clicks, stored, solved by a drag through the input path and
// saved with the save checks' toasts; then the saved level opened, hinted and won in the preview.
#include <fstream>
#include <sstream>

#include "app/audio/audio_manager.h"
#include "engine/input/input.h"
#include "engine/io/data_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "games/linelink/dotline/dotline_game_view.h"
#include "games/linelink/dotline/tools/dotline_tools.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/frontend/gameview/gameview_fixture.h"

namespace {

using DotLine::Point;

class DotLineToolScenes : public gameview_test::GameViewFixture {
 protected:
  DotLineToolScenes() : data_(folder_.Path()), dataScope_(data_) {}

  void SetUp() override {
    engine::Object::Create("EventSystem")->AddComponent<engine::EventSystem>()->object().MarkPersistent();
    DotLineTools::RegisterScenes();
  }
  void Open(const char* scene) {
    engine::Scenes::Load(scene);
    StepSeconds(0.3);
  }
  void Press(const std::string& name) {
    engine::Object* o = engine::Object::Find(name);
    ASSERT_NE(o, nullptr) << name;
    o->GetComponent<engine::Button>()->Press();
    runtime.Step();
  }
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

  engine::testing_support::TempFolder folder_;
  engine::DataFolder data_;
  engine::ScopedDefault<engine::DataFolder> dataScope_;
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

  Press("btnHint");
  ASSERT_TRUE(game.ShownHint().has_value());
  Pull(Point(0, 0), Point(4, 0), Point(2, 2));
  EXPECT_TRUE(game.CheckWin());
  EXPECT_EQ(Text(preview->textToast), "Success");

  Press("btnDelete");
  EXPECT_EQ(preview->textLevel->text, "Level:0/0");
  EXPECT_FALSE(game.LevelData().has_value());
  Press("btnBack");
  StepSeconds(0.3);
  EXPECT_NE(engine::Object::FindFirstComponent<DotLineGeneratorController>(), nullptr);
}

}  // namespace
