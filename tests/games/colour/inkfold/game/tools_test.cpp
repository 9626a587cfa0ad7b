// The editor and preview scenes over the developer's level file in a temporary data folder,
// driven through the screen: toggles and buttons tapped, cells painted by taps and drags,
// the mode switched in its drop-down, a solution played in test mode and saved (the record's
// moves last first), then the saved level played with hints in the preview to its "Success";
// the preview's quick-select list, deletion and reorder dialog clicked through, with the file
// they write.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "games/kit/board_pointer.h"
#include "games/colour/inkfold/inkfold_board_view.h"
#include "games/colour/inkfold/inkfold_game_view.h"
#include "games/colour/inkfold/tools/inkfold_tools.h"
#include "tests/frontend/gameview/tool_scene_fixture.h"
#include "tests/games/colour/inkfold/game/inkfold_adapter.h"
#include "tests/support/games/unreadable_file.h"

namespace {

using Inkfold::Point;
using Inkfold::Rgba;

// Fixture for the editor and preview scenes. Its helpers look components up in the open scene and
// read results back from the level file, so a check covers both what the screen shows and what was
// written.
class InkfoldToolScenes : public gameview_test::ToolSceneFixture {
 protected:
  // Both scenes are registered before a test opens either, because btnPreview and btnBack switch
  // from one to the other within a single test.
  void SetUp() override {
    engine::Scenes::Register(Inkfold::kEditorSceneName, [] { Inkfold::BuildEditorScene(); });
    engine::Scenes::Register(Inkfold::kPreviewSceneName, [] { Inkfold::BuildPreviewScene(); });
  }
  // Searched anew on each call, so the result follows a scene change; the tests check it against
  // null before relying on it.
  Inkfold::InkfoldLevelGeneratorController* Editor() {
    return engine::Object::FindFirstComponent<Inkfold::InkfoldLevelGeneratorController>();
  }
  Inkfold::InkfoldBoardView* Board() { return engine::Object::FindFirstComponent<Inkfold::InkfoldBoardView>(); }
  // Works in either scene, as both hold a board view, but a scene must be open: the board is
  // dereferenced unchecked.
  engine::Vector2 Cell(Point p) { return Board()->CellScreenPoint(p); }
  // Indexed by toggle number, so Palette()[2] is what toggle2 paints. The list follows the palette
  // picked in dropdownColors.
  const std::vector<Rgba>& Palette() { return Editor()->editor.ToggleColors(); }
  // An inactive toast reads as "", so text left over from an earlier message is not taken for a
  // current one.
  std::string Toast() {
    engine::UIText* toast = Editor()->toast;
    return toast->object().IsActiveSelf() ? toast->text : "";
  }
  // Gives "" for a file that does not exist as well as for an empty one: the stream fails to open
  // and nothing is copied.
  std::string FileText() const {
    std::ifstream in(folder_.Path() / InkfoldLevelDataHelper::kFileName);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Entries the parser refuses are dropped, so a bad record shows up as a shorter list when a test
  // compares it with the levels it expects.
  std::vector<Inkfold::InkfoldLevelZip> FileLevels() const {
    std::vector<Inkfold::InkfoldLevelZip> levels;
    for (const auto& level : Inkfold::ParseLevelList(FileText(), Inkfold::InkfoldConfigs::Default(),
                                                     Inkfold::kCellCount, Inkfold::kVerticalItemCount, nullptr)) {
      if (level) levels.push_back(*level);
    }
    return levels;
  }
  static std::vector<std::string> Options(const engine::Dropdown& dropdown) {
    std::vector<std::string> texts;
    for (const auto& option : dropdown.options) texts.push_back(option.text);
    return texts;
  }
  static std::string Caption(const engine::Dropdown& dropdown) { return dropdown.captionText.Get()->text; }
  // ASSERT_TRUE leaves only this helper, not the calling test. The frame stepped afterwards lets
  // the scene react before the caller checks it.
  void Tap(const std::string& name) {
    ASSERT_TRUE(driver.Tap(name)) << name;
    driver.StepFrames(1);
  }
  // Picks a colour, taps the cell and waits 1.1 s, longer than the second the circle takes to
  // grow. Without the wait the next tap would fall into the running flood and be ignored.
  void Flood(int toggle, Point p) {
    ASSERT_TRUE(driver.Tap("toggle" + std::to_string(toggle)));
    driver.TapAt(Cell(p));
    StepSeconds(1.1);
  }
};

TEST_F(InkfoldToolScenes, PaintTestSaveAndPlayTheLevelInThePreview) {
  Open(Inkfold::kEditorSceneName);
  ASSERT_NE(Editor(), nullptr);
  ASSERT_TRUE(Board()->IsLaidOut());
  EXPECT_EQ(Editor()->dropdownMode->options.size(), 2u);
  EXPECT_EQ(Editor()->dropdownMode->options[1].text, "测试模式");
  EXPECT_EQ(Editor()->dropdownColors->options.size(), 3u);
  EXPECT_EQ(Editor()->textSolveCount->text, "步数:<color=#FF0000FF>0</color>");

  // Paint: fill with colour 1, a drag of colour 2 down column 4, one cell of colour 3, and
  // one holder cell.
  ASSERT_TRUE(driver.Tap("toggle1"));
  ASSERT_TRUE(driver.Tap("btnFill"));
  EXPECT_EQ(Editor()->levelGenerator.OriginalColor(Point(7, 7)), Palette()[1]);
  ASSERT_TRUE(driver.Tap("toggle2"));
  // The pointer visits each row from 3 to 20, one move per cell, so the loop after the release can
  // expect all 18 cells painted.
  driver.Down(Cell(Point(4, 3)));
  for (int y = 4; y <= 20; ++y) driver.MoveTo(Cell(Point(4, y)));
  driver.Up();
  for (int y = 3; y <= 20; ++y) EXPECT_EQ(Editor()->levelGenerator.OriginalColor(Point(4, y)), Palette()[2]) << y;
  ASSERT_TRUE(driver.Tap("toggle3"));
  driver.TapAt(Cell(Point(8, 8)));
  ASSERT_TRUE(driver.Tap("toggle0"));
  driver.TapAt(Cell(Point(0, 14)));
  // Painting in edit mode changes colours without recording moves; only floods in test mode count
  // as steps.
  EXPECT_FALSE(Editor()->levelGenerator.HasUserSteps());
  Shot("INKFOLD_editor_" + std::to_string(static_cast<int>(engine::WorldCamera::ScreenSize().x)));

  // Saving has two preconditions, met here one at a time: the colours must be kept with
  // btnSaveColors, then the level must have been played in test mode. Each refusal has its own
  // toast.
  ASSERT_TRUE(driver.Tap("btnSave"));
  EXPECT_EQ(Toast(), Inkfold::kToastSaveColorsFirst);
  ASSERT_TRUE(driver.Tap("btnSaveColors"));
  ASSERT_TRUE(driver.Tap("btnSave"));
  EXPECT_EQ(Toast(), Inkfold::kToastTestFirst);

  // Test mode through the drop-down, then three floods.
  ASSERT_TRUE(driver.Tap("dropdownMode"));
  // Items are numbered from 0, so "Item 1" is the second option, the one checked above as
  // options[1], and Mode becomes 1.
  ASSERT_TRUE(driver.Tap("Item 1"));
  EXPECT_EQ(Editor()->levelGenerator.Mode, 1);
  Flood(3, Point(4, 10));   // the column of colour 2 takes colour 3 and joins (8, 8)? no: apart
  Flood(1, Point(8, 8));    // the lone cell of colour 3 back to colour 1
  Flood(3, Point(2, 2));    // everything of colour 1 to colour 3
  EXPECT_EQ(Editor()->textSolveCount->text, "步数:<color=#FF0000FF>3</color>");
  driver.TapAt(Cell(Point(0, 14)));  // a holder cell is never flooded
  StepSeconds(1.1);
  // Toggle 3 is still picked and the holder cell has another colour, so a fourth step would appear
  // here if holder cells could be flooded.
  EXPECT_EQ(Editor()->levelGenerator.UserSteps().size(), 3u);

  ASSERT_TRUE(driver.Tap("btnSave"));
  EXPECT_EQ(Toast(), Inkfold::kToastSaved);
  std::string error;
  const std::string text = FileText();
  auto levels = Inkfold::ParseLevelList(text, Inkfold::InkfoldConfigs::Default(), Inkfold::kCellCount,
                                        Inkfold::kVerticalItemCount, nullptr);
  ASSERT_EQ(levels.size(), 1u) << text;
  ASSERT_TRUE(levels[0]);
  // The moves last first; the colours kept before the test.
  EXPECT_EQ(levels[0]->h, (std::vector<std::string>{"3,60", "1,240", "3,126"}));
  EXPECT_EQ(levels[0]->ci, 0);
  // A cell's index is x * 29 + y, as columns are stored one after another: (4, 10) is 126, (8, 8)
  // is 240 and (2, 2) is 60, the same numbers as in the moves. The characters are the painted
  // colours, not the single colour the floods left behind.
  EXPECT_EQ(levels[0]->cs[4 * 29 + 10], '2');
  EXPECT_EQ(levels[0]->cs[8 * 29 + 8], '3');
  EXPECT_EQ(levels[0]->cs[14], '0');
  EXPECT_EQ(levels[0]->cs[60], '1');

  // The preview opens the file's last level and plays it with hints.
  ASSERT_TRUE(driver.Tap("btnPreview"));
  StepSeconds(0.5);
  ASSERT_EQ(engine::Scenes::ActiveSceneName(), Inkfold::kPreviewSceneName);
  auto* preview = engine::Object::FindFirstComponent<Inkfold::InkfoldLevelPreviewController>();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->textLevel->text, "Level:1/1");
  Inkfold::InkfoldGameView* game = inkfold_test::GameView();
  ASSERT_TRUE(game->game.IsGameOn);
  // The move limit is the number of stored moves, here the three floods of the test run.
  EXPECT_EQ(game->game.MaxCount(), 3);
  ASSERT_TRUE(driver.Tap("btnHint"));
  ASSERT_TRUE(game->game.ShownHint());
  // Hints run from the end of the stored list, so the first is "3,126": colour 3 at 126 = 4 * 29 +
  // 10.
  EXPECT_EQ(game->game.ShownHint()->point, Point(4, 10));
  // The condition is checked before each dereference, and the bound of 3 ends the loop even if a
  // hint stays shown after its move.
  for (int i = 0; i < 3 && game->game.ShownHint(); ++i) inkfold_test::PlayMove(driver, *game, *game->game.ShownHint());
  EXPECT_FALSE(game->game.IsGameOn);
  // Longer than the success wave, which lasts 1.35 s for a board of this size.
  StepSeconds(1.5);
  EXPECT_TRUE(preview->textToast->object().IsActiveSelf());
  EXPECT_EQ(preview->textToast->text, "Success");
  Shot("INKFOLD_preview_" + std::to_string(static_cast<int>(engine::WorldCamera::ScreenSize().x)));
  // Undo does nothing; Back returns to the editor.
  ASSERT_TRUE(driver.Tap("btnUndo"));
  EXPECT_FALSE(game->game.IsGameOn);
  ASSERT_TRUE(driver.Tap("btnBack"));
  StepSeconds(0.5);
  EXPECT_EQ(engine::Scenes::ActiveSceneName(), Inkfold::kEditorSceneName);
}

TEST_F(InkfoldToolScenes, ColoursOfAnotherPaletteAreNotSaved) {
  Open(Inkfold::kEditorSceneName);
  // The whole board gets a colour of palette 0. The switch to palette 1 below leaves those cells
  // as they are, so the level mixes two palettes.
  ASSERT_TRUE(driver.Tap("toggle4"));
  ASSERT_TRUE(driver.Tap("btnFill"));
  ASSERT_TRUE(driver.Tap("dropdownColors"));
  ASSERT_TRUE(driver.Tap("Item 1"));
  EXPECT_EQ(Editor()->editor.ColorArrayIndex(), 1);
  EXPECT_EQ(Editor()->editor.ColorIndex(), 4);  // the toggle stays, its colour follows
  ASSERT_TRUE(driver.Tap("toggle2"));
  driver.TapAt(Cell(Point(3, 3)));
  ASSERT_TRUE(driver.Tap("btnSaveColors"));
  ASSERT_TRUE(driver.Tap("dropdownMode"));
  ASSERT_TRUE(driver.Tap("Item 1"));
  // One recorded move is needed to get past the "test first" refusal; otherwise the save would
  // stop there and the palette check would not be reached.
  Flood(1, Point(3, 3));
  ASSERT_TRUE(driver.Tap("btnSave"));
  EXPECT_EQ(Toast(), Inkfold::kToastColorOutsidePalette);
  EXPECT_EQ(FileText(), "");
}

TEST_F(InkfoldToolScenes, AnUnreadableLevelFileIsKeptAsideAndAnUnplayableLevelIsShownAsNone) {
  // JSON cut off in the middle: the file can be read but not parsed, and it is then kept under the
  // added ".unreadable" suffix.
  data_.WriteText(InkfoldLevelDataHelper::kFileName, "{\"list\": [");
  Open(Inkfold::kPreviewSceneName);
  StepSeconds(0.3);
  EXPECT_TRUE(data_.Exists(std::string(InkfoldLevelDataHelper::kFileName) + ".unreadable"));
  Inkfold::InkfoldGameView* game = inkfold_test::GameView();
  EXPECT_FALSE(game->game.LevelData());
  EXPECT_EQ(game->game.MaxCount(), 0);

  // Well-formed JSON this time, but the level is unplayable: palette index 9, and two cells where
  // a board has 290.
  data_.WriteText(InkfoldLevelDataHelper::kFileName, "{\"list\": [{\"ci\": 9, \"h\": [\"1,2\"], \"cs\": \"12\"}]}");
  Open(Inkfold::kPreviewSceneName);
  StepSeconds(0.3);
  game = inkfold_test::GameView();
  EXPECT_FALSE(game->game.LevelData());
  EXPECT_FALSE(game->game.IsGameOn && game->game.MaxCount() > 0);
}

}  // namespace

namespace {

TEST_F(InkfoldToolScenes, ThePreviewsQuickListJumpsToALevelAndDeleteRewritesTheFile) {
  // The levels differ in move count, one against two, so MaxCount tells which is loaded
  // independently of the label. The moves are not played here.
  Inkfold::InkfoldLevelZip first{0, {"2,5"}, std::string(290, '1')};
  first.cs[5] = '3';
  Inkfold::InkfoldLevelZip second{1, {"1,7", "3,7"}, std::string(290, '2')};
  second.cs[7] = '1';
  data_.WriteText(InkfoldLevelDataHelper::kFileName, Inkfold::WriteLevelList({first, second}));
  Open(Inkfold::kPreviewSceneName);
  auto* preview = engine::Object::FindFirstComponent<Inkfold::InkfoldLevelPreviewController>();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->textLevel->text, "Level:2/2");
  EXPECT_EQ(inkfold_test::GameView()->game.MaxCount(), 2);
  ASSERT_TRUE(driver.Tap("quickDropdown"));
  ASSERT_TRUE(driver.Tap("Item 0"));
  StepSeconds(0.2);
  EXPECT_EQ(preview->textLevel->text, "Level:1/2");
  EXPECT_EQ(inkfold_test::GameView()->game.MaxCount(), 1);
  // Deletes the level shown, the first. The second takes its place, so the label reads 1/1 while
  // the move limit goes from 1 to 2.
  ASSERT_TRUE(driver.Tap("btnDelete"));
  StepSeconds(0.2);
  EXPECT_EQ(preview->textLevel->text, "Level:1/1");
  EXPECT_EQ(inkfold_test::GameView()->game.MaxCount(), 2);
  auto left = Inkfold::ParseLevelList(FileText(), Inkfold::InkfoldConfigs::Default(), Inkfold::kCellCount,
                                      Inkfold::kVerticalItemCount, nullptr);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0], second);
}

}  // namespace

namespace {

// Three levels told apart by their move limits (1, 2 and 3 moves) and palettes.
std::vector<Inkfold::InkfoldLevelZip> ThreeLevels() {
  std::vector<Inkfold::InkfoldLevelZip> levels;
  for (int n = 1; n <= 3; ++n) {
    // For n = 3 this is palette 2 with 290 cells of '3'; cell 12 then becomes '1' and the moves
    // are "1,12", "2,12" and "3,12".
    Inkfold::InkfoldLevelZip level{n - 1, {}, std::string(290, static_cast<char>('0' + n))};
    // The odd cell must differ from the rest. Level 1 is filled with '1', so it takes '2'; the
    // other two can take '1'.
    level.cs[static_cast<std::size_t>(n * 4)] = n == 1 ? '2' : '1';
    for (int m = 0; m < n; ++m) level.h.push_back(std::to_string(m + 1) + "," + std::to_string(n * 4));
    levels.push_back(level);
  }
  return levels;
}

TEST_F(InkfoldToolScenes, ThePreviewsOrderDialogSwapsTheShownLevelInTheFileAndCancelChangesNothing) {
  const std::vector<Inkfold::InkfoldLevelZip> levels = ThreeLevels();
  data_.WriteText(InkfoldLevelDataHelper::kFileName, Inkfold::WriteLevelList(levels));
  Open(Inkfold::kPreviewSceneName);
  auto* preview = engine::Object::FindFirstComponent<Inkfold::InkfoldLevelPreviewController>();
  ASSERT_NE(preview, nullptr);
  Inkfold::InkfoldGameView* game = inkfold_test::GameView();
  auto* pointer = game->boardView->object().GetComponent<kit::BoardPointer>();
  ASSERT_NE(pointer, nullptr);
  EXPECT_EQ(preview->textLevel->text, "Level:3/3");
  EXPECT_EQ(preview->settingPanel, nullptr) << "the dialog is made on first use";
  Tap("quickDropdown");
  Tap("Item 0");
  EXPECT_EQ(preview->textLevel->text, "Level:1/3");
  EXPECT_EQ(game->game.MaxCount(), 1);

  // The dialog opens on the shown level, over a board that takes no touches meanwhile.
  // A colour other than the cell's is picked first, so that a tap would flood.
  const Point cell(5, 8);  // low on the board, below the dialog
  const Rgba before = game->game.OriginalColor(cell);
  const std::vector<Rgba>& menu = game->game.ColorMenu().Colors();
  const auto other = std::find_if(menu.begin(), menu.end(), [&](const Rgba& c) { return !(c == before); });
  // The distance to this entry serves as the toggle index below, so the end of the list must be
  // ruled out first.
  ASSERT_NE(other, menu.end());
  driver.TapAt(game->inkfoldColorMenu->ToggleScreenPoint(static_cast<int>(other - menu.begin())));
  Tap("btnOrder");
  ASSERT_NE(preview->settingPanel, nullptr);
  EXPECT_TRUE(preview->settingPanel->IsActiveSelf());
  EXPECT_FALSE(pointer->enabled());
  EXPECT_EQ(Options(*preview->orderDropdown), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(Caption(*preview->orderDropdown), "1");
  driver.TapAt(Cell(cell));
  // A flood recolours its cell only when the circle has grown, so the colour check below means
  // something only after more than a second.
  StepSeconds(1.1);
  EXPECT_FALSE(game->game.HasUserSteps());
  EXPECT_EQ(game->game.OriginalColor(cell), before);

  // Swap with level 3: the shown level moves there, in the file too.
  Tap("orderDropdown");
  EXPECT_TRUE(preview->orderDropdown->IsExpanded());
  Tap("Item 2");
  EXPECT_EQ(Caption(*preview->orderDropdown), "3");
  Shot("INKFOLD_order_dialog");
  Tap("btnOrderOk");
  EXPECT_FALSE(preview->settingPanel->IsActiveSelf());
  EXPECT_TRUE(pointer->enabled());
  EXPECT_EQ(preview->textLevel->text, "Level:3/3");
  EXPECT_EQ(Caption(*preview->quickDropdown), "3");
  EXPECT_EQ(game->game.MaxCount(), 1) << "the level shown moved with the swap";
  // A swap, not a move to the end: levels 1, 2, 3 become 3, 2, 1, where taking level 1 out and
  // appending it would give 2, 3, 1.
  EXPECT_EQ(FileLevels(), (std::vector<Inkfold::InkfoldLevelZip>{levels[2], levels[1], levels[0]}));

  // Cancel closes the dialog and changes nothing; it opens again on the shown level.
  Tap("btnOrder");
  EXPECT_EQ(Caption(*preview->orderDropdown), "3");
  Tap("orderDropdown");
  Tap("Item 1");
  Tap("btnOrderCancel");
  EXPECT_FALSE(preview->settingPanel->IsActiveSelf());
  EXPECT_EQ(preview->textLevel->text, "Level:3/3");
  EXPECT_EQ(game->game.MaxCount(), 1);
  EXPECT_EQ(FileLevels(), (std::vector<Inkfold::InkfoldLevelZip>{levels[2], levels[1], levels[0]}));
  Tap("btnOrder");
  // The "2" chosen before Cancel is forgotten; the dialog starts from the shown level each time it
  // opens.
  EXPECT_EQ(Caption(*preview->orderDropdown), "3");
  // Swapping the shown level with itself is no swap.
  Tap("btnOrderOk");
  EXPECT_EQ(FileLevels(), (std::vector<Inkfold::InkfoldLevelZip>{levels[2], levels[1], levels[0]}));

  // The next session reads the new order: back to the editor and into the preview again.
  Tap("btnBack");
  StepSeconds(0.5);
  Tap("btnPreview");
  StepSeconds(0.5);
  // The preview was left and entered again, so the controller and the game view are looked up
  // afresh instead of using the earlier pointers.
  preview = engine::Object::FindFirstComponent<Inkfold::InkfoldLevelPreviewController>();
  ASSERT_NE(preview, nullptr);
  game = inkfold_test::GameView();
  EXPECT_EQ(preview->textLevel->text, "Level:3/3");
  EXPECT_EQ(game->game.MaxCount(), 1);
  Tap("quickDropdown");
  Tap("Item 0");
  // The first place now holds the former third level with its three moves, which shows the order
  // came from the file.
  EXPECT_EQ(game->game.MaxCount(), 3);
}

TEST_F(InkfoldToolScenes, ALevelFileThatCannotBeReadIsLeftAsItIs) {
  for (test_support::Unreadable kind : test_support::UnreadableKinds()) {
    SCOPED_TRACE(test_support::KindName(kind));
    const std::filesystem::path path = folder_.Path() / InkfoldLevelDataHelper::kFileName;
    // Set up before the scenes open, and scoped to one pass of the loop, so each kind starts with
    // its own file.
    test_support::UnreadableFile file(path, kind);
    Open(Inkfold::kEditorSceneName);
    auto* editor = engine::Object::FindFirstComponent<Inkfold::InkfoldLevelGeneratorController>();
    ASSERT_NE(editor, nullptr);
    // rfind with position 0 can match only at the start, so this tests that the toast begins with
    // the prefix, whatever follows it.
    EXPECT_EQ(editor->LastToast().rfind(test_support::CannotReadPrefix(path), 0), 0u) << editor->LastToast();
    Open(Inkfold::kPreviewSceneName);
    StepSeconds(0.3);
    auto* preview = engine::Object::FindFirstComponent<Inkfold::InkfoldLevelPreviewController>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->textToast->text.rfind(test_support::CannotReadPrefix(path), 0), 0u) << preview->textToast->text;
    // Deleting normally rewrites the file. Here the levels were never read, so a write would
    // replace contents the tool has not seen.
    Press("btnDelete");
    EXPECT_TRUE(file.LeftAsItWas());
    // Unlike a file with broken JSON, one that cannot be read is not set aside under another name
    // either.
    EXPECT_FALSE(data_.Exists(std::string(InkfoldLevelDataHelper::kFileName) + ".unreadable"));
  }
}

}  // namespace
