// The block-fitting rules: the working grid that records which piece covers which board cell,
// the pieces in their selection order with their places (in the slot or on a board cell), drops,
// hints, the reset, the guide's steps and the win, reported once per level. The scene's
// controller and pieces turn touches into these calls and draw what they leave.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "games/kit/model/random.h"
#include "games/shapes/blocks/model/blocks_level.h"

namespace Blocks {

// The walk through a guide level: the pieces in selection order, one step each.
struct BlocksGuide {
  bool guideLevel = false;   // the level manager's answer for the level being played
  bool isSkipNewbie = false;  // skipped or ended; stays so while the scene lives
  int currentIndex = 0;       // selection position of the piece the guide points at
};

class BlocksGame {
 public:
  enum class DropOutcome {
    Ignored,      // a guide level and not the guide's piece: nothing moves
    ToSlot,       // back to its slot, its board cells freed
    Placed,       // recorded at the snapped cell
    BackToStart,  // refused: back where the touch started, its record unchanged
  };
  struct DropResult {
    DropOutcome outcome = DropOutcome::Ignored;
    bool won = false;  // this drop completed the level (reported once per level)
  };
  struct HintResult {
    int placed = 0;               // the piece put at its solution place; 0 when none was left
    std::vector<int> sentBack;    // pieces that lay on its cells, now back in their slots
    bool won = false;
  };

  explicit BlocksGame(kit::Random& random) : random_(random) {}

  // Builds a level: the board empty, every piece in its slot, in the selection order of the
  // level's index; the palette is chosen when none is in use. `guideLevel` says whether the level
  // manager counts it as a guide level.
  void init(const BlocksLevelData& level, int levelIndex, bool guideLevel);

  const CellGrid& WorkingGrid() const { return gameAreaCellsStatus_; }
  // The level's own grid: the solution's piece index on every board cell.
  const CellGrid& LevelGrid() const { return level_.getCellsStatus(); }
  int CellCount() const { return static_cast<int>(gameAreaCellsStatus_.size()); }
  // The pieces in selection order.
  const std::vector<BlocksPiece>& Pieces() const { return pieces_; }
  const BlocksPiece* Piece(int pieceIndex) const;
  // The selection position of a piece; -1 for an unknown index.
  int SlotOf(int pieceIndex) const;
  // Where a piece is recorded on the board; none while it is in its slot.
  std::optional<CellIndex> PlaceOf(int pieceIndex) const;
  bool checkPositionCorrect(int pieceIndex) const;
  bool IsHinted(int pieceIndex) const;
  const std::vector<int>& hintedIndex() const { return hintedIndex_; }
  // The palette in use (empty after a win until the next level chooses one).
  const std::vector<std::string_view>& pieceColors() const { return pieceColors_; }
  // The colours the level was built with: the palette chosen at init, kept after the win.
  const std::vector<std::string_view>& LevelColours() const { return levelColours_; }
  bool PaletteFellBack() const { return paletteFellBack_; }

  // Whether a touch may pick the piece up: not placed by a hint, and on a guide level only the
  // guide's piece.
  bool CanPickUp(int pieceIndex) const;
  // A piece released with its box's bottom-left corner snapped to `snapped`; `belowSelectTop`
  // when the snapped place lies below the top of the selection area.
  DropResult dropPiece(int pieceIndex, CellIndex snapped, bool belowSelectTop);
  // Which cells of the piece's box show the shadow at `cellIndex`: those that would land on a
  // board cell that is free or already the piece's own.
  std::vector<std::vector<bool>> resetShadow(int pieceIndex, CellIndex cellIndex) const;

  // The shell's hint: the first piece in selection order that is not at its solution place goes
  // there for good; pieces on its cells go back to their slots.
  HintResult hint();
  // The shell's reset: the level built again with the same palette and order; the pieces placed
  // by hints stay at their places, the others go back to their slots. The win is not tested.
  void refresh();
  // The shell's skip-guide event.
  void skipNewbie() { skipGuide(); }

  // Every board cell is covered.
  bool IsFull() const;
  bool WinReported() const { return winReported_; }

  const BlocksGuide& Guide() const { return guide_; }
  bool isInGuideLevel() const { return guide_.guideLevel && !guide_.isSkipNewbie; }
  bool isCurrentPiece(int pieceIndex) const;
  // The piece the guide points at; nullptr when the guide is not running or has no step left.
  const BlocksPiece* GuidePiece() const;

  // Direct access for the level tools and tests.
  bool placeInGameArea(int pieceIndex, CellIndex at);
  void clearCellStatus(int pieceIndex);
  void resetCellStatusForPiece(const BlocksPiece& piece, int rowIndex, int cloumnIndex);

 private:
  // The win test: true once per level, the first time the board is full.
  bool checkSuccess();
  void skipGuide();
  // Sends every other piece that covers one of the piece's cells at `at` back to its slot.
  std::vector<int> clearPieceArea(const BlocksPiece& piece, CellIndex at);
  void Build();
  // The guide points at the first piece, in selection order, that is not at its place.
  void SyncGuideStep();

  kit::Random& random_;
  BlocksLevelData level_;
  int levelIndex_ = 0;
  CellGrid gameAreaCellsStatus_;
  std::vector<BlocksPiece> pieces_;
  std::vector<std::optional<CellIndex>> places_;
  std::vector<int> hintedIndex_;
  std::vector<std::string_view> pieceColors_;
  std::vector<std::string_view> levelColours_;
  bool paletteFellBack_ = false;
  bool winReported_ = false;
  BlocksGuide guide_;
};

}  // namespace Blocks
