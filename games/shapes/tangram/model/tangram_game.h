// TangramGame: the rules of one tangram level as the scene controller runs them. It builds the
// level (grid size, bounding rectangles, colours, the selection layout in selection order, the
// obstacles at their places), takes a piece through pick-up, drag and drop with the drop's
// overlap judgement, answers the hint, the reset and the skip of the guide, and decides after
// every drop and hint whether the level is won, reporting that once per level.
//
// Everything is in world units of the scene's camera through `area`, so the views only draw the
// pieces where this says they are.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "games/kit/model/pointer_frame.h"
#include "games/shapes/tangram/model/tangram_area.h"
#include "games/shapes/tangram/model/tangram_overlap.h"
#include "games/shapes/tangram/model/tangram_piece.h"

namespace Tangram {

struct PieceColour {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  friend bool operator==(const PieceColour&, const PieceColour&) = default;
};

// The twenty piece colours (keys 0 to 19) and their half-transparent twins for shadows and the
// guide outline.
const std::array<PieceColour, 20>& PieceColors();
const std::array<PieceColour, 20>& ShadowColors();
// The two colour modes: per piece count (4 to 16) the 1-based colour numbers of the pieces.
const std::map<int, std::vector<int>>& ColorMode1();
const std::map<int, std::vector<int>>& ColorMode2();
// The colour key of piece i of n in a mode (1 or 2): the table's number − 1, or i mod 20 for a
// count the table lacks.
int pickColorIndex(int mode, int n, int i);

// The selection order: on a copy of the list, for odd level numbers entry i swaps with entry
// |m − 1 − 2i| mod m, for even ones every even i swaps with m − 1 − i (i below m / 2).
template <class T>
std::vector<T> orderPiecesForSelection(int level, std::vector<T> pieces) {
  const int m = static_cast<int>(pieces.size());
  for (int i = 0; i < m / 2; ++i) {
    if (level % 2 != 0) {
      const int j = std::abs(m - 1 - 2 * i) % m;
      std::swap(pieces[static_cast<std::size_t>(i)], pieces[static_cast<std::size_t>(j)]);
    } else if (i % 2 == 0) {
      std::swap(pieces[static_cast<std::size_t>(i)], pieces[static_cast<std::size_t>(m - 1 - i)]);
    }
  }
  return pieces;
}

// The guide of a guide level: the pieces go in one at a time in selection order, the hand
// moving from the current piece's slot to its place while its outline blinks there.
struct TangramGuide {
  bool guideLevel = false;
  int currentIndex = 0;
  bool isSkipNewbie = false;
  // The hand is moving (stopped while a piece is held, started again after a drop).
  bool handRunning = false;

  bool isInGuideLevel() const { return guideLevel && !isSkipNewbie; }
};

enum class TangramSound { Choice, Complete };

enum class DropOutcome {
  Ignored,       // not this piece's drag, or the level is over
  Placed,        // the piece stays where it was dropped
  BackToSlot,    // dropped over the selection area, or a guide piece off its cell
  BackToOrigin,  // it overlapped a piece or left the grid: back to where the drag began
};

class TangramGame {
 public:
  // No finger holds a piece.
  static constexpr int kNoFinger = -1000;

  explicit TangramGame(RandomSource& random, int textureCount = 1);

  TangramAreaUtils area;

  // Builds the level: every piece in its slot, obstacles at their places. `levelNumber` is the
  // level's number in its section (it sets the selection order); `guideLevel` whether the guide
  // runs. The level must have passed CheckLevel.
  void init(const LevelData& level, int levelNumber, bool guideLevel);
  // The level as built, with its bounding rectangles and maxCells.
  const LevelData& Level() const { return level_; }
  bool HasLevel() const { return !controllers.empty(); }

  // The level's pieces in selection order, then its obstacles.
  std::vector<TangramPiece> controllers;
  // The colour key and texture of each piece number; kept across levels until a win clears it
  // or a level with more pieces replaces it.
  std::vector<int> colorsIndex;
  std::vector<int> texturesIndex;
  std::vector<int> hintedIndex;
  TangramGuide guide;

  // The piece a world point picks, or −1.
  int PieceAt(Vector3 world) const;
  int HeldPiece() const { return heldPiece_; }

  // Touch handlers of a piece (its list position), with the touch point in world units.
  bool onPieceTouchStart(int piece, int finger, Vector3 touch);
  void onPieceDrag(int piece, int finger, Vector3 touch);
  DropOutcome onPieceTouchEnd(int piece, int finger);
  // One frame of the pointer (world units): a press picks the piece under it up, a held
  // pointer drags it, a release drops it. Touches that belong to the shell are left alone.
  // Gives the drop's outcome on a release that dropped a piece.
  std::optional<DropOutcome> OnPointer(const kit::PointerFrame& frame);
  // Where a piece stands once a touch at `touch` has picked it up: lifted above the finger,
  // kept on the screen.
  Vector3 LiftedPosition(const TangramPiece& piece, Vector3 touch) const;
  // The drop of the held piece where it stands.
  DropOutcome dropPiece(int piece, bool playAudio);
  // The last drop's judgement (an overlapped piece's list position, COLLISION_EDGE or
  // COLLISION_NO).
  int LastCollision() const { return lastCollision_; }

  // The first piece off its solution cell goes there for good (pieces under it back to their
  // slots), then the win test.
  void hint();
  // Every piece back to its slot, the hinted ones back on their places; colours stay.
  void refresh();
  void skipNewbie();
  // True once every piece is out of the selection area; the win is reported once per level.
  bool checkSuccess();
  bool IsWon() const { return won_; }

  // The judgement of a piece at list position `piece` where it stands now.
  int checkCollision(int piece);
  bool checkOutRectangleOutSideEdge(const TangramPiece& piece) { return overlap_.checkOutRectangleOutSideEdge(piece); }
  bool IsOnSolutionCell(const TangramPiece& piece) const;

  // The colour key, colours and texture a piece is drawn with in this build of the level (a win
  // clears the assignment for the next level, not the colours on screen).
  int ColourKeyOf(const TangramPiece& piece) const;
  PieceColour ColourOf(const TangramPiece& piece) const;
  PieceColour ShadowColourOf(const TangramPiece& piece) const;
  int TextureOf(const TangramPiece& piece) const;

  std::function<void()> onWin;
  std::function<void(TangramSound)> onSound;

 private:
  void assignColors(int n);
  void setPieceToTop(int piece);
  void setToSelectArea(TangramPiece& piece);
  void setToCorrectPos(TangramPiece& piece);
  void pushOverlappingToSelection(int piece);
  void ResetGuideIndex();
  void increaseGuideIndex();
  bool isCurrentGuidePiece(int piece) const;

  RandomSource& random_;
  TangramOverlap overlap_;
  int textureCount_;
  LevelData level_;
  std::vector<int> shownColors_;
  std::vector<int> shownTextures_;
  int levelNumber_ = 0;
  bool won_ = false;
  int fingerIndex_ = kNoFinger;
  int heldPiece_ = -1;
  Vector3 oriPos_;
  float oriScale_ = 1;
  Vector3 startPosition_;
  int lastCollision_ = TangramOverlap::COLLISION_NO;
};

}  // namespace Tangram
