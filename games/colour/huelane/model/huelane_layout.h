// Where the tiles of a colour-gradient board go: one tile size for the board and the selection
// area, the board centred in the answer area, the selection tiles in up to three rows. Sizes
// are whole canvas units and integer divisions truncate, as the game has always laid them out.
#pragma once

namespace Huelane {

struct HuelaneLayoutPoint {
  float x = 0;
  float y = 0;
};

struct HuelaneLayout {
  int answerWidth = 0;
  int answerHeight = 0;
  int selectWidth = 0;
  int selectHeight = 0;
  int cellCount = 5;
  int cellSize = 0;
  int rows = 1;
  int columns = 0;

  // A board tile's centre in the answer area, measured from its lower-left corner, y up.
  HuelaneLayoutPoint BoardTile(int x, int y) const;
  // Selection tile k's centre, measured from the selection area's left edge and vertical
  // middle, y up.
  HuelaneLayoutPoint SelectTile(int k) const;
};

// The layout for areas of the given sizes, a grid side and a number of selection tiles. The
// tile size is the least of the board's height over its side, the selection area's height less
// 40 over its rows (at least two), its width over its rows and its width over its columns: the
// last keeps a long selection row inside its area.
HuelaneLayout ComputeLayout(float answerWidth, float answerHeight, float selectWidth, float selectHeight, int cellCount,
                            int selectTileCount);

}  // namespace Huelane
