// The rules of a colour-gradient level in play, without the engine: the board tiles and the
// selection tiles built from a level in its kind's start state, taps and drags that swap
// colours, clone painting, hints with their record of revealed cells, the tutorial's source and
// target, and the win test. The scene's views draw from this state and play the effects it
// queues; the controller times the holds, the tutorial and the success wave.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/kit/model/random.h"
#include "games/colour/huelane/model/huelane_level.h"

namespace Huelane {

// The place of a tile.
enum class HuelaneItemKind { NONE = 0, ANSWER = 1, SELECT = 2 };

struct HuelaneTile {
  int id = 0;  // 1, 2, ... in creation order: the board tiles first, then the selection tiles
  HuelaneItemKind type = HuelaneItemKind::NONE;
  int slot = 0;      // position within its area: the cell's stored position, or the selection place
  HuelaneCell cell;  // a board tile's level cell; a selection tile's own cell (index id + 100)

  bool isCorrect() const { return cell.color == cell.filledColor; }
  bool isFixed() const { return cell.defaultShow; }
  bool hasColor() const { return !cell.filledColor.empty(); }
};

// Something the views play once: a tile took a new colour (with its bounce when `animate`), or
// shook because it is locked or a hint found nothing for it.
struct HuelaneEffect {
  enum class Kind { Paint, Shake };
  Kind kind = Kind::Paint;
  int tileId = 0;
  bool animate = false;
  friend bool operator==(const HuelaneEffect&, const HuelaneEffect&) = default;
};

// What became of a hint the shell granted.
enum class HuelaneHintOutcome {
  Ignored,  // the tutorial shows
  Placed,   // the selected tile took its colour at once
  Waiting,  // the next tapped tile receives its colour; the tip may show
};

// `count` of the values min..max in a random order.
std::vector<int> RandomIndices(int minValue, int maxValue, int count, kit::Random& random);

// The colour one gradient step beyond an end of the level, for the trap kind: from cell 0
// against the first later cell sharing its row or column, and from the last cell against the
// last earlier one. Empty when no cell shares a row or column with that end.
std::string TrapColorBeforeFirst(const HuelaneLevel& level);
std::string TrapColorAfterLast(const HuelaneLevel& level);

// The number of selection rows for a number of selection tiles (1 up to 5, 2 up to 14, else 3)
// and the columns they need.
int SelectionRows(int tileCount);
int SelectionColumns(int tileCount);

class HuelaneGame {
 public:
  // Builds the board of `level` (already checked) in the start state of its kind, the cells
  // in `tipItemIndex` revealed and locked; the random orders come from `random`. The selection
  // and the drag are dropped (their tiles are gone); a waiting hint stays waiting, and a
  // tutorial that runs goes on.
  void BuildBoard(const HuelaneLevel& level, kit::Random& random);

  // Empties the record of cells revealed by hints (a new level); a reset keeps it.
  void ClearTips() { tipItemIndex.clear(); }

  // ---- Input, in the order the scene's pointer delivers it ------------------------------
  void OnTileTapped(int id);
  // A press on a tile: true when a hold may turn it into a drag after the hold time.
  bool OnTilePointerDown(int id);
  // The hold time of a press on `id` passed.
  void OnHoldElapsed(int id);
  void OnTilePointerEnter(int id);
  // The pointer moved off the tiles onto the background while pressed.
  void OnBackgroundEnter() { currentController.reset(); }
  // The press that began on `id` ended, before the tap of the same release.
  void OnTilePointerUp(int id);
  // Any press ended: the held tile is let go.
  void OnPointerReleased() { downController.reset(); }

  // ---- Shell -------------------------------------------------------------------------------
  HuelaneHintOutcome OnHint();

  // ---- Tutorial ----------------------------------------------------------------------------
  // The tutorial begins: input waits until its source and target are chosen.
  void StartGuide();
  // Picks the source (the first selection tile, selected with the ring shown) and the target
  // (the first unlocked tile that wants the colour the source shows); input is accepted again.
  void ChooseGuideTiles();
  void EndGuide();

  // ---- State -------------------------------------------------------------------------------
  const std::vector<HuelaneTile>& Tiles() const { return answerControlList; }
  const HuelaneTile* Tile(int id) const;
  const HuelaneLevel& Level() const { return currentLevelData; }
  int GameType() const { return currentLevelData.gameType; }
  int CellCount() const { return currentLevelData.itemSize; }
  int BoardTileCount() const { return static_cast<int>(currentLevelData.levelList.size()); }
  int SelectTileCount() const { return static_cast<int>(answerControlList.size()) - BoardTileCount(); }
  const std::vector<int>& TipItemIndex() const { return tipItemIndex; }
  std::optional<int> SelectedItem() const { return selectedItem; }
  std::optional<int> DownController() const { return downController; }
  std::optional<int> CurrentController() const { return currentController; }
  // The tile the selection ring sits on, and whether it shows.
  std::optional<int> RingTile() const { return ringTile; }
  bool RingShown() const { return ringShown; }
  bool HasAwardHint() const { return hasAwardHint; }
  bool IsGameComplete() const { return isGameComplete; }
  bool IsGuideShowing() const { return isGuideShowing; }
  bool IsClickable() const { return isClickable; }
  int StartGuideIndex() const { return startGuideIndex; }
  int EndGuideIndex() const { return endGuideIndex; }
  // True once per win: the level was just completed by a swap or a hint.
  bool TakeWon();
  std::vector<HuelaneEffect> TakeEffects();

 private:
  HuelaneTile* Find(int id);
  HuelaneTile* FindByCloneIndex(int index);
  bool IsClone() const { return currentLevelData.gameType == HuelaneLevelType::GAME_TYPE_CLONE; }
  // Paints a tile: a locked tile keeps its colour.
  void setImageColor(HuelaneTile& tile, const std::string& color, bool isAnimation);
  void Lock(HuelaneTile& tile);
  void showCycle(int id, bool isShow);
  void Shake(int id) { effects.push_back({HuelaneEffect::Kind::Shake, id, false}); }
  bool ApplyHint(int id);
  void CheckComplete();

  HuelaneLevel currentLevelData;
  std::vector<HuelaneTile> answerControlList;
  std::vector<int> tipItemIndex;
  std::optional<int> selectedItem;
  std::optional<int> downController;
  std::optional<int> currentController;
  std::optional<int> ringTile;
  bool ringShown = false;
  bool isDownClick = false;
  bool hasAwardHint = false;
  bool isGameComplete = false;
  bool won = false;
  bool isGuideShowing = false;
  bool isClickable = true;
  int startGuideIndex = 0;
  int endGuideIndex = 0;
  std::vector<HuelaneEffect> effects;
};

// Taps that win the board from its state: pairs (first tile, second tile) of swaps. Empty when
// it is won already or cannot be won by swaps.
std::vector<std::pair<int, int>> SolveSwaps(const HuelaneGame& game);

}  // namespace Huelane
