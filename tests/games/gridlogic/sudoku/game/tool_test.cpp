// The sudoku generator tool driven through the screen: a full board, a dig, saves that append
// one line each to the tool's file, a line that plays, and a file that does not read set aside.
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/core/scenes.h"
#include "engine/io/data_folder.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "games/gridlogic/sudoku/model/sudoku_generator.h"
#include "games/gridlogic/sudoku/sudoku_level_store.h"
#include "games/gridlogic/sudoku/tools/sudoku_gen.h"
#include "tests/support/games/game_road.h"
#include "tests/support/games/unreadable_file.h"

namespace {

// Each test gets an empty data folder and a freshly loaded tool scene, so what File() returns was
// written by that test alone.
class SudokuTool : public game_kit_test::GameRoad {
 protected:
  // A data folder of the test's own: the tests of both sizes may run at once.
  void SetUp() override {
    GameRoad::SetUp();
    // For a parameterized test this name ends in the parameter's suffix, so the two sizes hash to
    // different folders even within one process.
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    root_ = std::filesystem::temp_directory_path() /
            ("Sudoku_levels_" + std::to_string(::getpid()) + "_" + std::to_string(std::hash<std::string>()(name)));
    std::filesystem::remove_all(root_);
    folder_ = std::make_unique<engine::DataFolder>(root_);
    // The default folder is swapped before the scene loads, so the tool never works on the real
    // one. The previous folder is kept for TearDown.
    previous_ = engine::DataFolder::SetDefault(folder_.get());
    engine::Scenes::Load(SudokuGen::kSceneName);
    runtime.StepFrames(3);
  }
  void TearDown() override {
    // The old default goes back first, so nothing reaches for the test's folder once it is
    // deleted.
    engine::DataFolder::SetDefault(previous_);
    std::filesystem::remove_all(root_);
    GameRoad::TearDown();
  }
  std::filesystem::path root_;
  std::unique_ptr<engine::DataFolder> folder_;
  engine::DataFolder* previous_ = nullptr;
  SudokuGen* Gen() { return engine::Object::FindFirstComponent<SudokuGen>(); }
  // A missing file reads as empty text here, the same as an empty one.
  std::string File() { return engine::DataFolder::Default().ReadText(SudokuGen::kLevelFile).value_or(""); }
  // Counts the cells with text on screen, which ties the display to the model: 81 for a full
  // board, and 81 - 45 = 36 after digging 45.
  int Shown() {
    int n = 0;
    for (engine::UIText* t : Gen()->cellCache) n += !t->text.empty();
    return n;
  }
};

TEST_P(SudokuTool, GenerateDigSaveAppendsALineThatPlays) {
  ASSERT_NE(Gen(), nullptr);
  ASSERT_TRUE(Tap("SudokuGenCanvas/btnGenStart"));
  // end() holds the full board and start() the puzzle dug from it. Digging needs the former, so
  // pressing the buttons in the wrong order must leave start() empty.
  EXPECT_FALSE(Gen()->start()) << "nothing to dig without a full board";
  ASSERT_TRUE(Tap("SudokuGenCanvas/btnGenEnd"));
  ASSERT_TRUE(Gen()->end());
  EXPECT_EQ(Shown(), 81);
  // A full valid board counts as its own single solution.
  EXPECT_EQ(Sudoku::CountSolutions(*Gen()->end()), 1);
  Gen()->emptyCellCount->SetText("many");
  ASSERT_TRUE(Tap("SudokuGenCanvas/btnGenStart"));
  EXPECT_FALSE(Gen()->start()) << "a count that is not a number changes nothing";
  Gen()->emptyCellCount->SetText("45");
  ASSERT_TRUE(Tap("SudokuGenCanvas/btnGenStart"));
  ASSERT_TRUE(Gen()->start());
  EXPECT_EQ(Shown(), 36);
  Shot("SUDOKU_tool_" + Size());
  ASSERT_TRUE(Tap("SudokuGenCanvas/btnSave"));
  ASSERT_TRUE(Tap("SudokuGenCanvas/btnSave"));
  const std::string text = File();
  const auto read = SudokuLevelStore::ReadText(text);
  ASSERT_EQ(read.Count(), 2) << text;
  ASSERT_NE(read.Get(0), nullptr) << read.Refusal(0);
  EXPECT_EQ(*read.Get(0), *read.Get(1)) << "saving twice appends two identical lines";
  int open = 0;
  for (int i = 0; i < Sudoku::kCells; ++i) {
    // The index runs row by row: 40 is row 40 / 9 = 4, column 40 % 9 = 4.
    const int code = (*read.Get(0))[static_cast<std::size_t>(i / 9)][static_cast<std::size_t>(i % 9)];
    open += Sudoku::IsOpen(code);
    // Each saved code, given or open, must still yield the digit of the full board, so the line
    // carries the whole solution along with the puzzle.
    EXPECT_EQ(Sudoku::AnswerOf(code), (*Gen()->end())[static_cast<std::size_t>(i / 9)][static_cast<std::size_t>(i % 9)]);
  }
  EXPECT_EQ(open, 45);
  // A count the digger cannot keep unique says so and keeps the last puzzle.
  Gen()->emptyCellCount->SetText("70");
  ASSERT_TRUE(Tap("SudokuGenCanvas/btnGenStart"));
  // A dig of 70 would have left 11 digits showing; 36 means the earlier puzzle is still there.
  EXPECT_EQ(Shown(), 36);
  EXPECT_TRUE(Gen()->toast->object().IsActiveSelf());
}

TEST_P(SudokuTool, AFileThatCannotBeReadIsLeftAsItIs) {
  for (test_support::Unreadable kind : test_support::UnreadableKinds()) {
    SCOPED_TRACE(test_support::KindName(kind));
    const std::filesystem::path path = root_ / SudokuGen::kLevelFile;
    test_support::UnreadableFile file(path, kind);
    ASSERT_TRUE(Tap("SudokuGenCanvas/btnGenEnd"));
    ASSERT_TRUE(Tap("SudokuGenCanvas/btnGenStart"));
    ASSERT_TRUE(Gen()->start());
    ASSERT_TRUE(Tap("SudokuGenCanvas/btnSave"));
    // rfind with position 0 can match only at the start, so this checks that the message begins
    // with the prefix.
    EXPECT_EQ(Gen()->toast->text.rfind(test_support::CannotReadPrefix(path), 0), 0u) << Gen()->toast->text;
    EXPECT_TRUE(file.LeftAsItWas());
    // A file that cannot be opened is not treated like one whose content does not parse: it is
    // neither replaced nor copied aside, because its levels may still be good.
    EXPECT_FALSE(engine::DataFolder::Default().Exists(std::string(SudokuGen::kLevelFile) + ".unreadable"));
  }
}

TEST(SudokuToolFile, AFileThatDoesNotReadIsSetAsideAndStartedAfresh) {
  bool setAside = false;
  // No file at all is the ordinary first save: the text is just the new line, and nothing is
  // reported as set aside.
  EXPECT_EQ(SudokuGen::AppendLine(std::nullopt, "x", setAside), "x\n");
  EXPECT_FALSE(setAside);
  // Old text that is not a level is dropped from the result instead of being kept above the new
  // line, and the flag tells the caller to keep the old file elsewhere.
  EXPECT_EQ(SudokuGen::AppendLine(std::string("1|2|3\n"), "x", setAside), "x\n");
  EXPECT_TRUE(setAside);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SudokuTool, game_kit_test::kPhoneSizes, game_kit_test::SizeName);

}  // namespace
