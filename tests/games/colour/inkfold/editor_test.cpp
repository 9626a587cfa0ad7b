/*
 * Drives the level editor and its board without a scene: cells are painted in mode 0, the colours
 * are kept, the same board is flooded in mode 1 and the result is saved. The editor sets the
 * board's current colour, which the next press on the board uses. A save needs the colours kept
 * first, then a recorded flood, and cell colours that belong to the chosen palette.
 */
#include <gtest/gtest.h>

#include "games/colour/inkfold/model/inkfold_editor.h"

namespace Inkfold {
namespace {

struct Editor {
  InkfoldLevelGenerator board;
  InkfoldEditor editor{board};
  std::vector<int> stepTexts;
  Editor() {
    // Set before Start so that a step count reported there is not lost; it captures this, so an
    // Editor must not be copied or moved.
    board.usetStepAction = [this](int n) { stepTexts.push_back(n); };
    editor.Start();
  }
  void Paint(int toggle, Point p) {
    editor.SelectColor(toggle);
    board.Press(p, true);
  }
  void Flood(int toggle, Point p) {
    editor.SelectColor(toggle);
    ASSERT_TRUE(board.Press(p, true));
    // Ends the flood at once, since a running one makes the board refuse the next tap.
    board.CompleteFlood();
  }
};

TEST(InkfoldEditor, StartsInEditModeOnTheHolderColour) {
  Editor e;
  EXPECT_EQ(e.board.Mode, 0);
  EXPECT_EQ(e.editor.ColorIndex(), 0);
  EXPECT_EQ(e.editor.ToggleColors(), InkfoldConfigs::Default().GetColorList(0));
  EXPECT_EQ(e.board.OriginalColor(Point(4, 4)), InkfoldConfigs::Default().holderColor);
  EXPECT_EQ(e.editor.PaletteCount(), 3);
}

TEST(InkfoldEditor, PaintTestAndSaveWritesTheMovesLastFirst) {
  Editor e;
  e.editor.SelectColor(1);
  e.editor.FillInkfoldWithCurrentColor();
  e.Paint(2, Point(0, 1));
  e.Paint(3, Point(5, 5));
  e.Paint(0, Point(9, 0));  // toggle 0 paints the holder colour
  // Dragging over cells paints every frame without pushing moves.
  e.editor.SelectColor(2);
  EXPECT_TRUE(e.board.Press(Point(0, 2), false));
  EXPECT_FALSE(e.board.HasUserSteps());

  EXPECT_EQ(e.editor.SaveLevel().toast, kToastSaveColorsFirst);
  e.editor.SaveColors();
  EXPECT_EQ(e.stepTexts.back(), 0);
  EXPECT_EQ(e.editor.SaveLevel().toast, kToastTestFirst);

  e.editor.OnModeChanged(1);
  EXPECT_FALSE(e.board.Press(Point(9, 0), true));  // a holder cell cannot be flooded
  e.Flood(2, Point(5, 5));
  e.Flood(1, Point(0, 1));
  e.Flood(3, Point(3, 3));
  EXPECT_EQ(e.stepTexts.back(), 3);
  InkfoldSaveResult saved = e.editor.SaveLevel();
  ASSERT_TRUE(saved.level) << saved.toast;
  EXPECT_EQ(saved.toast, kToastSaved);
  // Each entry is colour, then cell index x * 29 + y: the last flood, colour 3 on (3,3), gives 3 *
  // 29 + 3 = 90 and comes first.
  EXPECT_EQ(saved.level->h, (std::vector<std::string>{"3,90", "1,1", "2,150"}));
  ASSERT_EQ(saved.level->cs.size(), static_cast<std::size_t>(kCellCount));
  EXPECT_EQ(saved.level->cs[1], '2');
  EXPECT_EQ(saved.level->cs[2], '2');
  // cs holds the kept colours, not the flooded ones: (5,5) is cell 150 and still reads 3 although
  // a move turned it to 2.
  EXPECT_EQ(saved.level->cs[150], '3');
  EXPECT_EQ(saved.level->cs[261], '0');
  EXPECT_EQ(saved.level->cs[0], '1');
  EXPECT_EQ(CheckLevel(*saved.level, InkfoldConfigs::Default(), kCellCount, kVerticalItemCount), "");

  // Restoring brings the kept colours back and clears the moves.
  e.editor.RestoreColors();
  EXPECT_FALSE(e.board.HasUserSteps());
  EXPECT_EQ(e.board.OriginalColor(Point(5, 5)), InkfoldConfigs::Default().GetColorList(0)[3]);
}

TEST(InkfoldEditor, PaletteSwitchKeepsTheToggleAndRefusesColoursOutsideThePalette) {
  Editor e;
  e.editor.SelectColor(4);
  e.editor.FillInkfoldWithCurrentColor();
  e.editor.OnPaletteChanged(1);
  EXPECT_EQ(e.editor.ColorIndex(), 4);
  EXPECT_EQ(e.board.CurrentColor, InkfoldConfigs::Default().GetColorList(1)[4]);
  EXPECT_EQ(e.board.OriginalColor(Point(2, 2)), InkfoldConfigs::Default().GetColorList(0)[4]);  // painted cells keep theirs
  e.Paint(1, Point(2, 2));
  e.editor.SaveColors();
  e.board.Mode = 1;
  // Puts a move on record, so the refusal below comes from the palette and not from an untested
  // level.
  e.Flood(2, Point(2, 2));
  // Palette 1 has no colour 4 of palette 0: the cells would be "-1" and shift cs.
  InkfoldSaveResult saved = e.editor.SaveLevel();
  EXPECT_FALSE(saved.level);
  EXPECT_EQ(saved.toast, kToastColorOutsidePalette);
  e.editor.OnPaletteChanged(7);  // no such palette: nothing changes
  EXPECT_EQ(e.editor.ColorArrayIndex(), 1);
}

}  // namespace
}  // namespace Inkfold
