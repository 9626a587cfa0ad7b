// The editor scene scripted through the screen: a level designed with strokes, palette drags,
// Control clicks and Alt clicks, checked, shuffled and saved to the working file in the data
// folder, then played to a win on the game's board; the preview's pipes fill their cells.
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/base/random.h"
#include "engine/base/scoped_default.h"
#include "engine/io/data_folder.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_line.h"
#include "games/pipe/plumber/editor/level_editor.h"
#include "tests/games/pipe/plumber/play/play_fixture.h"
#include "tests/support/games/register_games.h"

namespace plumber_play {
namespace {

class EditorSceneTest : public PlumberPlayTest {
 public:
  explicit EditorSceneTest(engine::Vector2 screen = {540, 960}) : PlumberPlayTest(screen), data_(folder_), useData_(data_) {}
  void SetUp() override {
    PlumberPlayTest::SetUp();
    test_support::RegisterGames();
    engine::Scenes::Load(kEditorScene);
    Frames(3);
  }
  void TearDown() override {
    PlumberPlayTest::TearDown();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  LevelEditor* Editor() { return LevelEditor::Instance(); }
  engine::Vector2 At(int cell) { return engine::ScreenCenter(*Editor()->CellObject(cell)->rectTransform()); }
  engine::Vector2 AtPath(const std::string& path) {
    return engine::ScreenCenter(*engine::InputDriver::FindByPath(path)->rectTransform());
  }
  void Stroke(std::initializer_list<int> cells) { Stroke(std::vector<int>(cells)); }
  void Stroke(const std::vector<int>& cells) {
    auto it = cells.begin();
    driver.Down(At(*it));
    for (++it; it != cells.end(); ++it) driver.MoveTo(At(*it));
    driver.Up();
    Frames(1);
  }

  // The preview at every board size of the editor, a row of pipes across it: each pipe's picture
  // covers its cell's square exactly, and the pictures of neighbouring cells touch, so no hairline
  // of the board shows between them (a scale rounded to whole units left one at 7x7 and made the
  // pictures overlap at 9x9).
  void ExpectThePreviewsPipesTouch() {
    const engine::Vector2 screen = screenSize_;
    LevelEditor* editor = LevelEditor::Instance();
    ASSERT_NE(editor, nullptr);
    for (size_t step = 0; step < EditorBoard::dictionaryMatrix().size(); ++step) {
      const int n = editor->Model().MaxCell();
      SCOPED_TRACE(std::to_string(n) + "x" + std::to_string(n));
      std::vector<int> row(static_cast<size_t>(n));
      for (int c = 0; c < n; ++c) row[static_cast<size_t>(c)] = n + c;  // the second row
      Stroke(row);
      Frames(1);
      std::vector<engine::RectF> cells;
      for (int c : row) {
        const auto corners = engine::GetScreenCorners(*editor->CellObject(c)->rectTransform());
        float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
        for (const engine::Vector2& p : corners) {
          x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        cells.push_back({x0, screen.y - y1, x1 - x0, y1 - y0});  // y down, as drawn
      }
      std::vector<engine::RectF> pipes(cells.size());
      std::vector<bool> drawn(cells.size(), false);
      for (const engine::DrawCommand& command : presenter_.List().Commands()) {
        const auto* sprite = std::get_if<engine::SpriteCommand>(&command.payload);
        if (sprite == nullptr || sprite->sprite.rfind("Plumber", 0) != 0) continue;
        const engine::RectF& r = sprite->rect;
        for (size_t i = 0; i < cells.size(); ++i) {
          const engine::RectF& c = cells[i];
          if (r.x + r.w / 2 > c.x && r.x + r.w / 2 < c.x + c.w && r.y + r.h / 2 > c.y && r.y + r.h / 2 < c.y + c.h) {
            EXPECT_NEAR(r.x, c.x, 0.01f) << "cell " << i;
            EXPECT_NEAR(r.y, c.y, 0.01f) << "cell " << i;
            EXPECT_NEAR(r.w, c.w, 0.01f) << "cell " << i;
            EXPECT_NEAR(r.h, c.h, 0.01f) << "cell " << i;
            pipes[i] = r;
            drawn[i] = true;
          }
        }
      }
      // The stroke's two ends are its nodes; the cells between carry its pipes.
      for (size_t i = 1; i + 1 < cells.size(); ++i) {
        EXPECT_NEAR(cells[i].x, cells[i - 1].x + cells[i - 1].w, 0.01f) << "the cells touch";
        ASSERT_TRUE(drawn[i]) << "no pipe drawn in cell " << i;
        if (i > 1) {
          EXPECT_NEAR(pipes[i].x, pipes[i - 1].x + pipes[i - 1].w, 0.01f) << "a gap before cell " << i;
        }
      }
      ASSERT_TRUE(driver.Tap("Canvas/Editor/BtnSizeUp"));
      Frames(1);
    }
  }
  void WithKey(engine::Key key, std::initializer_list<int> cells) {
    driver.HoldKey(key);
    for (int cell : cells) driver.TapAt(At(cell));
    driver.ReleaseKey(key);
  }
  void DropFromPalette(const char* entry, int colour, int cell) {
    ASSERT_TRUE(driver.Tap("Canvas/Editor/Toggle" + std::to_string(colour)));
    driver.DragAt(AtPath(std::string("Canvas/Editor/") + entry), At(cell), 8);
    Frames(1);
  }
  std::string WorkingFile() {
    std::ifstream in(Editor()->Model().WorkingFilePath());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("plumber_editor_scene_" + std::to_string(::getpid()));
  engine::DataFolder data_;
  engine::ScopedDefault<engine::DataFolder> useData_;
  // The shuffle draws from the engine's random source: seeded, so that a run replays.
  engine::Random random_{20261230};
  engine::ScopedDefault<engine::Random> useRandom_{random_};
};

TEST_F(EditorSceneTest, DesignCheckShuffleSaveAndWinInTheGame) {
  ASSERT_NE(Editor(), nullptr);
  EXPECT_TRUE(std::filesystem::exists(folder_ / "LevelData" / "_PLUMBER_TEMP.txt")) << "in the data folder";
  EditorBoard& model = Editor()->Model();
  EXPECT_EQ(model.GetEditState(), EditState::Edit);

  // A blue line along row 1 and a red column through it: cell 7 becomes a crossing.
  Stroke({6, 7, 8});
  Stroke({2, 7, 12, 17, 22});
  DropFromPalette("PaletteSource", 0, 5);
  DropFromPalette("PaletteDestination", 0, 9);
  WithKey(engine::Key::LeftControl, {5, 6});
  WithKey(engine::Key::LeftControl, {8, 9});
  DropFromPalette("PaletteSource", 2, 2);
  DropFromPalette("PaletteDestination", 2, 22);
  ASSERT_EQ(model.CellAt(5).pipes.size(), 1u);
  EXPECT_EQ(model.CellAt(5).pipes[0]->GetBasePipe().GetDirections(model.CellAt(5).pipes[0]->GetBasePipe().CurrentFront()),
            (std::vector<Direction>{Direction::East}));
  ASSERT_EQ(model.CellAt(7).pipes.size(), 2u);
  EXPECT_EQ(model.CellAt(7).pipes[0]->GetBasePipe().PipeNumber(), 3);
  EXPECT_EQ(model.Lines().GetInnerConnectors().size(), 8u);
  EXPECT_EQ(engine::Object::FindAllComponents<engine::UILineRenderer>().size(), 8u) << "one line per join";
  Shot("plumber_editor");

  WithKey(engine::Key::LeftAlt, {7});
  EXPECT_EQ(model.CellAt(7).pipes[0]->GetBasePipe().PipeNumber(), 4) << "the crossing as two elbows";
  WithKey(engine::Key::LeftAlt, {7});
  EXPECT_EQ(model.CellAt(7).pipes[0]->GetBasePipe().PipeNumber(), 3) << "and as two straights again";

  ASSERT_TRUE(driver.Tap("Canvas/Editor/BtnMix"));
  ASSERT_EQ(model.GetEditState(), EditState::Save) << model.TextError();
  EXPECT_EQ(Editor()->ButtonMixText->text, "打乱");
  ASSERT_TRUE(driver.Tap("Canvas/Editor/BtnMix"));
  ASSERT_TRUE(driver.Tap("Canvas/Editor/BtnSave"));
  EXPECT_EQ(Editor()->TextError->text, "保存成功：0");
  Shot("plumber_editor_saved");

  auto section = ParseSection(WorkingFile());
  ASSERT_TRUE(section);
  ASSERT_EQ(section->Levels.size(), 1u);
  const PlumberLevelData saved = section->Levels[0];
  EXPECT_EQ(saved.Sources, (std::vector<int>{2, 5}));

  // The game plays what the editor saved.
  LevelGenerator* board = Start(1, 1);
  board->LoadLevel(&saved, 0);
  Frames(2);
  ASSERT_FALSE(Model().IsCompleted());
  PlayToWin();
  EXPECT_TRUE(Model().IsCompleted());
  Seconds(0.6);
  EXPECT_EQ(completed, 1);
}

class EditorScene1080 : public EditorSceneTest {
 public:
  EditorScene1080() : EditorSceneTest({1080, 1920}) {}
};

TEST_F(EditorScene1080, ALevelBeingDrawnAtTheLargeSize) {
  Stroke({6, 7, 8, 13, 18});
  DropFromPalette("PaletteSource", 1, 5);
  WithKey(engine::Key::LeftControl, {5, 6});
  EXPECT_EQ(Editor()->Model().Lines().GetInnerConnectors().size(), 5u);
  // The cell under a stroke is marked while the finger is on it.
  driver.Down(At(11));
  driver.MoveTo(At(12));
  EXPECT_EQ(Editor()->CellObject(12)->GetComponent<engine::UIImage>()->color.Byte(2), 255);
  EXPECT_EQ(Editor()->CellObject(12)->GetComponent<engine::UIImage>()->color.Byte(0), 0);
  Shot("plumber_editor_drawing");
  driver.Up();
  Frames(1);
  EXPECT_EQ(Editor()->CellObject(12)->GetComponent<engine::UIImage>()->color.Byte(0), 0xEB) << "back when it leaves";
}

TEST_F(EditorSceneTest, SizeButtonsAndTheNodeOptions) {
  ASSERT_TRUE(driver.Tap("Canvas/Editor/BtnSizeUp"));
  EXPECT_EQ(Editor()->Model().MaxCell(), 6);
  EXPECT_EQ(Editor()->TextSize->text, "6x6");
  EXPECT_NE(Editor()->CellObject(35), nullptr);
  ASSERT_TRUE(driver.Tap("Canvas/Editor/BtnSizeDown"));
  ASSERT_TRUE(driver.Tap("Canvas/Editor/BtnSizeDown"));
  EXPECT_EQ(Editor()->Model().MaxCell(), 10) << "the sizes go round";
  Editor()->Model().OnXXOO(3, PointerButton::Right);
  EXPECT_TRUE(Editor()->nodeOptions->IsActiveSelf());
  ASSERT_TRUE(driver.Tap("Canvas/Editor/UINodeOptions/BtnClose"));
  EXPECT_FALSE(Editor()->nodeOptions->IsActiveSelf());
}

TEST_F(EditorSceneTest, TakesClicksOverItsOwnEventSystem) {
  // As the desktop program opens the editor: no event system but the one the scene makes.
  for (engine::EventSystem* system : engine::Object::FindAllComponents<engine::EventSystem>(true)) {
    engine::Object::DestroyNow(&system->object());
  }
  engine::Scenes::Load(kEditorScene);
  Frames(3);
  ASSERT_NE(engine::Object::FindFirstComponent<engine::EventSystem>(), nullptr);
  ASSERT_NE(Editor(), nullptr);
  const int level = Editor()->Model().CurrentLevelIndex();
  ASSERT_TRUE(driver.Tap("Canvas/Editor/BtnNextLevel"));
  Frames(1);
  EXPECT_EQ(Editor()->Model().CurrentLevelIndex(), level + 1);
}

TEST_F(EditorSceneTest, ThePreviewsPipesFillTheirCellsAtEveryBoardSize) { ExpectThePreviewsPipesTouch(); }
TEST_F(EditorScene1080, ThePreviewsPipesFillTheirCellsAtEveryBoardSize) { ExpectThePreviewsPipesTouch(); }

}  // namespace
}  // namespace plumber_play
