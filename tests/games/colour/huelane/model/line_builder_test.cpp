// The editor's line builder and steps: lines and crossings of drawn cells, clone pairs, which
// line ends may take a picked colour, gradient fills, and the steps to a saved level.
#include <gtest/gtest.h>

#include "games/colour/huelane/model/huelane_editor.h"
#include "games/colour/huelane/model/huelane_line_builder.h"

namespace Huelane {
namespace {

constexpr HuelaneColor kRed{1, 0, 0, 1};
constexpr HuelaneColor kBlue{0, 0, 1, 1};

// A builder over an n x n grid with the given cells drawn, lines built.
struct Grid {
  explicit Grid(std::vector<std::pair<int, int>> drawn, int n = 5) : random(5), builder(random) {
    builder.setCellCount(n);
    for (int i = 0; i < n * n; ++i) {
      HuelaneEditorCell cell;
      cell.setPosition(i, i % n, i / n);
      builder.getAllItemList().push_back(cell);
    }
    for (auto [x, y] : drawn) builder.getAllItemList()[static_cast<std::size_t>(y * n + x)].setSelected(true);
    builder.collectSelectedItems();
    built = builder.buildLines();
  }
  HuelaneEditorCell& Cell(int index) { return builder.getAllItemList()[static_cast<std::size_t>(index)]; }
  void Pick(int index, const HuelaneColor& color) {
    Cell(index).onColorChosen(color);
    builder.applyChosenColor(index);
  }
  bool CanChoose(int index) {
    std::vector<int> lines;
    return builder.canChooseColor(index, lines, true);
  }
  engine::Random random;
  HuelaneLineBuilder builder;
  bool built = false;
};

void ExpectColor(const HuelaneColor& actual, const HuelaneColor& expected, const char* what) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5) << what;
  EXPECT_NEAR(actual.g, expected.g, 1e-5) << what;
  EXPECT_NEAR(actual.b, expected.b, 1e-5) << what;
}

TEST(HuelaneLineBuilderTest, AnLSplitsIntoARowAndAColumnWithOneCrossing) {
  Grid grid({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}});
  ASSERT_TRUE(grid.built);
  const auto& lines = grid.builder.getSelectedLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].line, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(lines[1].line, (std::vector<int>{2, 7, 12}));
  EXPECT_EQ(grid.builder.getCrossPoints(), (std::vector<int>{2}));
  for (int end : {0, 2, 12}) EXPECT_TRUE(grid.Cell(end).isSelectColorAvailable()) << end;
  EXPECT_FALSE(grid.Cell(7).isSelectColorAvailable());
  EXPECT_TRUE(grid.builder.isLineEnd(12));
  EXPECT_FALSE(grid.builder.isLineEnd(7));
}

TEST(HuelaneLineBuilderTest, SplitCases) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> drawn;
    bool built;
    std::size_t lines;
    std::size_t crossings;
  } cases[] = {
      {"two cells", {{0, 0}, {1, 0}}, false, 0, 0},
      {"a stray cell", {{0, 0}, {1, 0}, {2, 0}, {4, 4}}, false, 1, 0},
      {"a 3 x 3 block", {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}, true, 3, 0},
      {"a plus", {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {0, 2}, {1, 2}, {3, 2}, {4, 2}}, true, 2, 1},
      {"a column", {{4, 1}, {4, 2}, {4, 3}, {4, 4}}, true, 1, 0},
      {"nothing", {}, true, 0, 0},
  };
  for (const Case& c : cases) {
    Grid grid(c.drawn);
    EXPECT_EQ(grid.built, c.built) << c.name;
    EXPECT_EQ(grid.builder.getSelectedLines().size(), c.lines) << c.name;
    EXPECT_EQ(grid.builder.getCrossPoints().size(), c.crossings) << c.name;
  }
}

TEST(HuelaneLineBuilderTest, PickedEndsFillTheLineBetweenAndFreezeIt) {
  // A row of five crossed by a column of three at its middle (a T).
  Grid grid({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {2, 1}, {2, 2}});
  ASSERT_TRUE(grid.built);
  EXPECT_TRUE(grid.CanChoose(0));
  grid.Pick(0, kRed);
  EXPECT_TRUE(grid.CanChoose(4));
  grid.Pick(4, kBlue);
  for (int k = 1; k <= 3; ++k) {
    const float t = k / 4.0f;
    ExpectColor(grid.Cell(k).getColor(), {1 - t, 0, t, 1}, "row");
    EXPECT_FALSE(grid.Cell(k).isItemColorCanChanged());
  }
  // The column's end on the row lies on a line that already has two picked cells; its other
  // end has one such cell on its line, which is allowed.
  EXPECT_FALSE(grid.CanChoose(2));
  EXPECT_TRUE(grid.CanChoose(12));
  // The crossing spread its colour down the column: one anchor only, so nothing is filled yet.
  EXPECT_FALSE(grid.Cell(12).isColorFill());
}

TEST(HuelaneLineBuilderTest, AnchorsInsideTheLineExtrapolateAndClampItsEnds) {
  // A row of five whose cells 1 and 3 are fixed: cells 0 and 4 lie beyond them.
  Grid grid({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  grid.Cell(1).onColorChosen({0.25f, 0.5f, 0, 1});
  grid.Cell(3).onColorChosen({0.75f, 0.5f, 1, 1});
  std::vector<int> lines;
  grid.builder.fillLines(3, lines, true);
  ExpectColor(grid.Cell(2).getColor(), {0.5f, 0.5f, 0.5f, 1}, "between");
  ExpectColor(grid.Cell(0).getColor(), {0, 0.5f, 0, 1}, "before, clamped");
  ExpectColor(grid.Cell(4).getColor(), {1, 0.5f, 1, 1}, "after, clamped");
  // Picked cells keep their colours.
  ExpectColor(grid.Cell(1).getColor(), {0.25f, 0.5f, 0, 1}, "picked");
}

TEST(HuelaneLineBuilderTest, AColourSpreadsOverACrossing) {
  // The L: the row 0-1-2 and the column 2-7-12; the row's ends picked, then the column's end.
  Grid grid({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}});
  grid.Pick(0, kRed);
  grid.Pick(2, kBlue);
  ASSERT_TRUE(grid.Cell(2).isColorFill());
  EXPECT_TRUE(grid.CanChoose(12));
  grid.Pick(12, kRed);
  ExpectColor(grid.Cell(7).getColor(), {0.5f, 0, 0.5f, 1}, "column middle");
  EXPECT_TRUE(grid.builder.isAllColorFilled());
}

TEST(HuelaneLineBuilderTest, ClonePairs) {
  Grid grid({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}});
  grid.builder.toggleClone(0);
  EXPECT_TRUE(grid.builder.hasWaitingClone());
  grid.builder.toggleClone(12);
  EXPECT_FALSE(grid.builder.hasWaitingClone());
  EXPECT_EQ(grid.Cell(0).getCloneIndex(), 12);
  EXPECT_EQ(grid.Cell(12).getCloneIndex(), 0);
  EXPECT_EQ(grid.Cell(0).getCloneColor(), grid.Cell(12).getCloneColor());
  // A pick on one is copied to the other, which counts as picked, and fills its own lines.
  grid.Pick(2, kBlue);
  grid.Pick(0, kRed);
  EXPECT_EQ(grid.Cell(12).getColor(), kRed);
  EXPECT_TRUE(grid.Cell(12).isManualSelect());
  ExpectColor(grid.Cell(7).getColor(), {0.5f, 0, 0.5f, 1}, "partner's line");
  // A waiting third cell, then toggling one of the pair: both of the pair go, the third waits.
  grid.builder.toggleClone(2);
  EXPECT_TRUE(grid.builder.hasWaitingClone());
  grid.builder.toggleClone(0);
  EXPECT_FALSE(grid.Cell(0).isClone());
  EXPECT_FALSE(grid.Cell(12).isClone());
  EXPECT_TRUE(grid.builder.hasWaitingClone());
  EXPECT_EQ(grid.builder.getCloneCount(), 1);
  // Toggling the waiting cell unmarks it alone.
  grid.builder.toggleClone(2);
  EXPECT_FALSE(grid.builder.hasWaitingClone());
  EXPECT_EQ(grid.builder.getCloneCount(), 0);
}

// Draws cells through the editor's clicks.
void Draw(HuelaneEditor& editor, std::vector<int> cells) {
  for (int index : cells) editor.onCellClick(index);
}

TEST(HuelaneEditorTest, StepsToASavedLevel) {
  HuelaneEditor editor;
  editor.onGeneratorClick();
  EXPECT_EQ(editor.currentStep(), HuelaneEditorStep::One);
  EXPECT_EQ(editor.getCurrentLevelNum(), 1);
  EXPECT_EQ(editor.nextStep(), "请先构建关卡图");
  Draw(editor, {0, 1});
  EXPECT_EQ(editor.nextStep(), "关卡图不正确");
  EXPECT_EQ(editor.currentStep(), HuelaneEditorStep::One);
  Draw(editor, {2, 7, 12});
  EXPECT_EQ(editor.nextStep(), "");
  EXPECT_EQ(editor.currentStep(), HuelaneEditorStep::Two);
  EXPECT_TRUE(editor.isTypePanelShown());
  // Clone kind needs whole pairs.
  editor.onTypeChanged(HuelaneLevelType::GAME_TYPE_CLONE);
  EXPECT_EQ(editor.nextStep(), "请选择正确的克隆点");
  editor.onCellClick(7);  // not a line end: nothing
  EXPECT_EQ(editor.getBuilder().getCloneCount(), 0);
  editor.onCellClick(0);
  editor.onCellClick(12);
  editor.onCellClick(2);
  EXPECT_EQ(editor.nextStep(), "请选择正确的克隆点");
  editor.onCellClick(2);
  EXPECT_EQ(editor.nextStep(), "");
  EXPECT_EQ(editor.currentStep(), HuelaneEditorStep::Three);
  EXPECT_EQ(editor.nextStep(), "请填充所有点的颜色");
  // A cell in the middle of a line opens no chooser; a line end does.
  editor.onCellClick(1);
  EXPECT_FALSE(editor.getChooser().shown);
  editor.onCellClick(0);
  ASSERT_TRUE(editor.getChooser().shown);
  EXPECT_EQ(editor.getChooser().r, 0);  // the cell's colour is still transparent
  editor.onPickerColorChanged(kRed);
  editor.OnOkClick();
  editor.onCellClick(2);
  editor.onPickerColorChanged(kBlue);
  editor.OnOkClick();
  EXPECT_EQ(editor.nextStep(), "");
  EXPECT_EQ(editor.currentStep(), HuelaneEditorStep::Four);
  EXPECT_EQ(editor.getNextText(), "保存");
  editor.onCellClick(0);  // the picked cells start shown; this one is hidden again
  EXPECT_EQ(editor.nextStep(), "");
  EXPECT_EQ(editor.currentStep(), HuelaneEditorStep::None);
  ASSERT_EQ(editor.getLevelDataList().size(), 1u);
  EXPECT_EQ(HuelaneLevel::ToText(editor.getLevelDataList()[0]),
            "1|5|0,0,0,12,FF0000,0;1,1,0,-1,800080,0;2,2,0,-1,0000FF,1;7,2,1,-1,800080,0;12,2,2,0,FF0000,1");
  EXPECT_EQ(CheckLevel(editor.getLevelDataList()[0]), "");
}

TEST(HuelaneEditorTest, SwitchingAwayFromCloneUnmarksTheClones) {
  HuelaneEditor editor;
  editor.onGeneratorClick();
  Draw(editor, {0, 1, 2});
  editor.nextStep();
  editor.onTypeChanged(1);
  editor.onCellClick(0);
  editor.onCellClick(2);
  EXPECT_EQ(editor.getBuilder().getCloneCount(), 2);
  editor.onTypeChanged(3);
  EXPECT_EQ(editor.getBuilder().getCloneCount(), 0);
  EXPECT_FALSE(editor.getBuilder().getAllItemList()[0].isClone());
  EXPECT_EQ(editor.nextStep(), "");
}

// Makes one simple level: a row of three at the top, its ends red and blue.
void MakeRow(HuelaneEditor& editor, bool redraw) {
  if (redraw) {
    editor.onResetClick();
  } else {
    editor.onGeneratorClick();
  }
  Draw(editor, {0, 1, 2});
  editor.nextStep();
  editor.nextStep();
  editor.onCellClick(0);
  editor.onPickerColorChanged(kRed);
  editor.OnOkClick();
  editor.onCellClick(2);
  editor.onPickerColorChanged(kBlue);
  editor.OnOkClick();
  editor.nextStep();
  editor.nextStep();
}

TEST(HuelaneEditorTest, SavesAppendOrReplaceAndTheFileReadsBack) {
  HuelaneEditor editor;
  EXPECT_TRUE(editor.loadLevels(""));
  EXPECT_EQ(editor.getCurrentLevelNum(), 0);
  MakeRow(editor, false);
  editor.onCellCountChanged(1);  // 6 x 6 from the next grid on
  MakeRow(editor, false);
  ASSERT_EQ(editor.getLevelDataList().size(), 2u);
  EXPECT_EQ(editor.getLevelDataList()[1].itemSize, 6);
  // Redrawing the last level replaces it.
  editor.onCellCountChanged(0);
  MakeRow(editor, true);
  ASSERT_EQ(editor.getLevelDataList().size(), 2u);
  EXPECT_EQ(editor.getLevelDataList()[1].itemSize, 5);
  // Navigation stays inside the list.
  editor.OnNextLevelClick();
  EXPECT_EQ(editor.getCurrentLevelNum(), 2);
  editor.OnPrevLevelClick();
  editor.OnPrevLevelClick();
  EXPECT_EQ(editor.getCurrentLevelNum(), 1);
  EXPECT_EQ(editor.getStepDesc(), "第 1 关");

  const std::string file = editor.FileText();
  HuelaneEditor again;
  EXPECT_TRUE(again.loadLevels(file + "\n" + file));  // read up to the first empty line
  EXPECT_EQ(again.getLevelDataList(), editor.getLevelDataList());
  EXPECT_EQ(again.getCurrentLevelNum(), 2);
  // A bad line ends the reading: the levels before it stay, none is shown.
  HuelaneEditor broken;
  EXPECT_FALSE(broken.loadLevels(file + "0|5|nonsense\n" + file));
  EXPECT_EQ(broken.getLevelDataList().size(), 2u);
  EXPECT_EQ(broken.getCurrentLevelNum(), 0);
}

TEST(HuelaneEditorTest, ShowingAStoredLevelSetsTheGridSize) {
  HuelaneEditor editor;
  editor.loadLevels("0|6|0,0,0,-1,FF0000,1;1,1,0,-1,800080,0;2,2,0,-1,0000FF,1\n");
  EXPECT_EQ(editor.getCellCount(), 6);
  EXPECT_EQ(editor.cellOption(), 1);
  const auto& cells = editor.getBuilder().getAllItemList();
  ASSERT_EQ(cells.size(), 36u);
  EXPECT_EQ(cells[1].getColorStr(), "800080");
  EXPECT_TRUE(cells[2].getDefalutShow());
  EXPECT_EQ(editor.currentStep(), HuelaneEditorStep::None);
}

}  // namespace
}  // namespace Huelane
