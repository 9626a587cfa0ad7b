// The sudoku scene "Sudoku": the camera and canvas, the board's frame and rectangle, the nine
// number buttons, the controller, and the templates of the cell, the guide hand and the tips
// dialog.
#pragma once

namespace SudokuScene {

void Build();
void RegisterTemplates();

}  // namespace SudokuScene
