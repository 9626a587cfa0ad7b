// The sliding-block editor driven through the screen: the size, palette drags and their snap,
// moving and removing placed blocks, the solve, and saves to the editor's file.
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/core/scenes.h"
#include "engine/io/data_folder.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "games/gridlogic/glidebar/tools/glidebar_gen.h"
#include "tests/support/games/game_road.h"
#include "tests/support/games/unreadable_file.h"

namespace {

using Glidebar::GdCell;

// Builds boards by dragging palette items onto the grid and checks them as level lines, such as
// "6,0|2|0|2": the size, then for each block its direction (0 across, 1 down), row, column and
// length, the target first. SetUp points the default data folder at a temporary one before it
// loads the editor scene, and TearDown puts the old default back. A test enters a size first, then
// places or moves blocks, solves, and saves from the result panel; File shows what reached the
// disk.
class GlidebarEditor : public game_kit_test::GameRoad {
 protected:
  // A data folder of the test's own: the tests of both sizes may run at once.
  void SetUp() override {
    GameRoad::SetUp();
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The process id keeps parallel runs apart. The test's name is hashed because a parameterised
    // name contains a slash, which would add a folder level to the path.
    root_ = std::filesystem::temp_directory_path() /
            ("Glidebar_levels_" + std::to_string(::getpid()) + "_" + std::to_string(std::hash<std::string>()(name)));
    std::filesystem::remove_all(root_);
    folder_ = std::make_unique<engine::DataFolder>(root_);
    previous_ = engine::DataFolder::SetDefault(folder_.get());
    engine::Scenes::Load(GdGenerator::kSceneName);
    runtime.StepFrames(3);
  }
  void TearDown() override {
    // Done before folder_ is destroyed with the fixture, so the default never points to a dead
    // folder.
    engine::DataFolder::SetDefault(previous_);
    std::filesystem::remove_all(root_);
    GameRoad::TearDown();
  }
  std::filesystem::path root_;
  std::unique_ptr<engine::DataFolder> folder_;
  engine::DataFolder* previous_ = nullptr;
  GdGenerator* Editor() { return engine::Object::FindFirstComponent<GdGenerator>(); }
  void EnterSize(const std::string& text) {
    Editor()->lengthTxt->SetText(text);
    ASSERT_TRUE(Tap("GlidebarGenCanvas/writePanel/btnOk"));
    runtime.StepFrames(2);
  }
  // Palette items: 0 target, 1 two across, 2 three across, 3 two down, 4 three down.
  void Place(std::size_t item, GdCell cell) {
    driver.DragAt(Editor()->PaletteScreenPoint(item), Editor()->CellScreenPoint(cell), 6);
    runtime.StepFrames(2);
  }
  void Move(GdCell from, GdCell to) {
    driver.DragAt(Editor()->CellScreenPoint(from), Editor()->CellScreenPoint(to), 6);
    runtime.StepFrames(2);
  }
  // Waits at most 200 steps and returns the text shown in the result panel, which tests compare
  // with the step count or the no-solution message.
  std::string Solve() {
    EXPECT_TRUE(Tap("GlidebarGenCanvas/btnSolve"));
    for (int i = 0; i < 200 && Editor()->IsSolving(); ++i) runtime.Step();
    return Editor()->resultText->text;
  }
  // A missing file reads as empty text, so "" stands for nothing saved.
  std::string File() { return engine::DataFolder::Default().ReadText(GdGenerator::kLevelFile).value_or(""); }
};

TEST_P(GlidebarEditor, ASizeThatIsNotANumberLeavesThePanelOpen) {
  ASSERT_NO_FATAL_FAILURE(EnterSize("six"));
  EXPECT_TRUE(Editor()->writePanel->IsActiveSelf());
  EXPECT_FALSE(Editor()->IsEditing());
  // Uses the same panel again, which works because the refused text left it open.
  ASSERT_NO_FATAL_FAILURE(EnterSize("5"));
  EXPECT_FALSE(Editor()->writePanel->IsActiveSelf());
  EXPECT_EQ(Editor()->board().length(), 5);
}

TEST_P(GlidebarEditor, PaletteDragsSnapAndRefusedDropsAreGone) {
  ASSERT_NO_FATAL_FAILURE(EnterSize("6"));
  Place(0, {2, 0});
  EXPECT_TRUE(Editor()->targetAdded());
  Place(4, {0, 3});
  Shot("ESCAPE_editor_" + Size());
  // The second block is vertical, starts at row 0 of column 3 and is three long, so it covers rows
  // 0 to 2.
  EXPECT_EQ(Editor()->board().ToLine(), "6,0|2|0|2,1|0|3|3");
  Place(0, {4, 0});  // a second target
  // Two down from row 1 would take rows 1 and 2 of column 3, both already covered.
  Place(3, {1, 3});  // over block 2
  // Two across from column 5 would need column 6, but the columns of a size 6 board end at 5.
  Place(1, {5, 5});  // across the edge
  EXPECT_EQ(Editor()->board().ToLine(), "6,0|2|0|2,1|0|3|3");
  runtime.StepFrames(2);
  EXPECT_EQ(engine::Object::FindAllComponents<GdGenerator>().size(), 1u);
  // Moving a placed block; dropping it off the grid removes it.
  Move({0, 3}, {1, 4});
  EXPECT_EQ(Editor()->board().ToLine(), "6,0|2|0|2,1|1|4|3");
  // The palette lies outside the grid, so dropping the block there counts as off the board.
  driver.DragAt(Editor()->CellScreenPoint({1, 4}), Editor()->PaletteScreenPoint(2), 6);
  runtime.StepFrames(2);
  EXPECT_EQ(Editor()->board().ToLine(), "6,0|2|0|2");
  // The target moved off and back again.
  Move({2, 0}, {2, 2});
  EXPECT_TRUE(Editor()->targetAdded());
  EXPECT_EQ(Editor()->board().ToLine(), "6,0|2|2|2");
}

TEST_P(GlidebarEditor, SolveThenSaveAppendsTheLevelLine) {
  ASSERT_NO_FATAL_FAILURE(EnterSize("6"));
  Place(0, {2, 0});
  Place(4, {0, 3});
  Place(4, {0, 5});
  // Both vertical blocks cover row 2, at columns 3 and 5. Each clears it with one slide of three
  // cells down to rows 3 to 5, hence two moves.
  EXPECT_EQ(Solve(), "过关步数:2");
  ASSERT_TRUE(Tap("GlidebarGenCanvas/caculatePanel/saveBtn"));
  runtime.Step();
  EXPECT_EQ(File(), "6,0|2|0|2,1|0|3|3,1|0|5|3\n");
  EXPECT_FALSE(Editor()->caculatePanel->IsActiveSelf());
  // The save closed the result panel, so solving again is what brings the save button back.
  EXPECT_TRUE(Tap("GlidebarGenCanvas/btnSolve"));
  for (int i = 0; i < 50 && Editor()->IsSolving(); ++i) runtime.Step();
  ASSERT_TRUE(Tap("GlidebarGenCanvas/caculatePanel/saveBtn"));
  runtime.Step();
  EXPECT_EQ(File(), "6,0|2|0|2,1|0|3|3,1|0|5|3\n6,0|2|0|2,1|0|3|3,1|0|5|3\n") << "saving twice appends two lines";
}

TEST_P(GlidebarEditor, ABoardWithoutATargetInRowTwoIsNotSaved) {
  ASSERT_NO_FATAL_FAILURE(EnterSize("6"));
  Place(4, {0, 3});
  // With no target the solve still reports 0 steps, so a step count alone must not allow a save.
  EXPECT_EQ(Solve(), "过关步数:0");
  ASSERT_TRUE(Tap("GlidebarGenCanvas/caculatePanel/saveBtn"));
  runtime.Step();
  EXPECT_EQ(File(), "");
  // A refused save is followed by closing the panel by hand, before the next drag on the grid.
  ASSERT_TRUE(Tap("GlidebarGenCanvas/caculatePanel/closeBtn"));
  Place(0, {3, 0});  // a target, but in row 3
  Solve();
  ASSERT_TRUE(Tap("GlidebarGenCanvas/caculatePanel/saveBtn"));
  runtime.Step();
  EXPECT_EQ(File(), "");
}

TEST_P(GlidebarEditor, AnUnsolvableBoardCannotBeSaved) {
  ASSERT_NO_FATAL_FAILURE(EnterSize("6"));
  Place(0, {2, 0});
  // This block lies across in row 2, the target's own row. It can slide only within that row, so
  // it never clears the way.
  Place(1, {2, 3});
  EXPECT_EQ(Solve(), "无解!");
  ASSERT_TRUE(Tap("GlidebarGenCanvas/caculatePanel/saveBtn"));
  runtime.Step();
  EXPECT_EQ(File(), "");
}

TEST_P(GlidebarEditor, AFileThatCannotBeReadIsLeftAsItIs) {
  ASSERT_NO_FATAL_FAILURE(EnterSize("6"));
  Place(0, {2, 0});
  Place(4, {0, 3});
  Place(4, {0, 5});
  for (test_support::Unreadable kind : test_support::UnreadableKinds()) {
    SCOPED_TRACE(test_support::KindName(kind));
    const std::filesystem::path path = root_ / GdGenerator::kLevelFile;
    test_support::UnreadableFile file(path, kind);
    EXPECT_EQ(Solve(), "过关步数:2");
    ASSERT_TRUE(Tap("GlidebarGenCanvas/caculatePanel/saveBtn"));
    runtime.Step();
    // rfind with position 0 matches only at the start, so this checks that the message begins with
    // the prefix.
    EXPECT_EQ(Editor()->toast->text.rfind(test_support::CannotReadPrefix(path), 0), 0u) << Editor()->toast->text;
    EXPECT_TRUE(file.LeftAsItWas());
    // A file that cannot be read must not be moved to the set-aside name either.
    EXPECT_FALSE(engine::DataFolder::Default().Exists(std::string(GdGenerator::kLevelFile) + ".unreadable"));
    // Closes the panel so that the next kind starts from the same state.
    ASSERT_TRUE(Tap("GlidebarGenCanvas/caculatePanel/closeBtn"));
  }
}

TEST(GlidebarEditorFile, AFileThatDoesNotReadIsSetAsideAndStartedAfresh) {
  bool setAside = false;
  // No file at all: the text starts with the new line and nothing is set aside.
  EXPECT_EQ(GdGenerator::AppendLine(std::nullopt, "6,0|2|0|2", setAside), "6,0|2|0|2\n");
  EXPECT_FALSE(setAside);
  // The old text lacks a final line end, so one is added before the new line; its own line ends
  // and blank line stay as they were.
  EXPECT_EQ(GdGenerator::AppendLine(std::string("6,0|2|1|2\r\n\n6,0|2|2|2"), "6,0|2|0|2", setAside),
            "6,0|2|1|2\r\n\n6,0|2|2|2\n6,0|2|0|2\n");
  EXPECT_FALSE(setAside);
  // Text that holds no level line is left out of the result, and the flag tells the caller to set
  // the old file aside.
  EXPECT_EQ(GdGenerator::AppendLine(std::string("{\"list\": []}\n"), "6,0|2|0|2", setAside), "6,0|2|0|2\n");
  EXPECT_TRUE(setAside);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GlidebarEditor, game_kit_test::kPhoneSizes, game_kit_test::SizeName);

}  // namespace
