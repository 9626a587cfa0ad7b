/*
 * Holds the rules of play without drawing: it builds the tiles, turns taps, drags and hints into
 * colour swaps, and judges the board. Board cells and selection tiles share one list, so a swap is
 * the same act between two tiles of either sort. Input arrives by tile id; changes leave as queued
 * effects, and the ring and the win are kept as state to be read. Drags end in OnTileTapped, so
 * both ways of playing share its checks. BuildBoard must run before any input has an effect.
 * SolveSwaps plays a copy through the same taps.
 */
#include "games/colour/huelane/model/huelane_game.h"

#include <algorithm>
#include <cmath>

#include "games/colour/huelane/model/huelane_color.h"

namespace Huelane {

// Shuffles the whole range, both ends included, and keeps the first `count`: 0 to 4 with count 2
// gives two different numbers. A maximum below the minimum gives an empty list, which BuildBoard
// relies on when it has nothing to place.
std::vector<int> RandomIndices(int minValue, int maxValue, int count, kit::Random& random) {
  std::vector<int> values;
  for (int v = minValue; v <= maxValue; ++v) values.push_back(v);
  random.Shuffle(values);
  values.resize(static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(values.size()))));
  return values;
}

namespace {

// Compares the row or column number alone; the two cells need not be neighbours.
bool SharesLine(const HuelaneCell& a, const HuelaneCell& b) { return a.x == b.x || a.y == b.y; }

// end + (end - other) per channel, clamped, as text.
std::string StepBeyond(const HuelaneCell& end, const HuelaneCell& other) {
  // Per channel, an end of 80 beside a 60 gives A0, one more step outwards. F0 beside C0 would
  // give 288 and is limited to FF.
  HuelaneColor e = HuelaneColorUtils::HexToColor(end.color);
  HuelaneColor o = HuelaneColorUtils::HexToColor(other.color);
  HuelaneColor beyond{e.r + (e.r - o.r), e.g + (e.g - o.g), e.b + (e.b - o.b), 1};
  return HuelaneColorUtils::ColorToHex(HuelaneColorUtils::ClampColor(beyond));
}

}  // namespace

// Uses the first later cell in list order that shares a row or column with cell 0. No such cell,
// or an empty level, gives an empty text.
std::string TrapColorBeforeFirst(const HuelaneLevel& level) {
  const auto& cells = level.levelList;
  for (std::size_t i = 1; i < cells.size(); ++i) {
    if (SharesLine(cells[i], cells[0])) return StepBeyond(cells[0], cells[i]);
  }
  return {};
}

std::string TrapColorAfterLast(const HuelaneLevel& level) {
  const auto& cells = level.levelList;
  // Also keeps the unsigned `size() - 2` below from wrapping round on a list of none or one.
  if (cells.size() < 3) return {};
  for (std::size_t i = cells.size() - 2; i >= 1; --i) {
    if (SharesLine(cells[i], cells.back())) return StepBeyond(cells.back(), cells[i]);
  }
  return {};
}

// 5 tiles take one row, 6 to 14 take two, and 15 or more take three.
int SelectionRows(int tileCount) { return tileCount <= 5 ? 1 : (tileCount <= 14 ? 2 : 3); }

int SelectionColumns(int tileCount) {
  const int rows = SelectionRows(tileCount);
  // Division rounded up: 14 tiles in two rows need 7 columns, 16 in three rows need 6.
  return (tileCount + rows - 1) / rows;
}

// Starts play afresh but leaves tipItemIndex alone, so cells solved by a hint stay solved when the
// same level is built again. Answer tiles come first in the list, in level order, then selection
// tiles; ids count up from 1 across both.
void HuelaneGame::BuildBoard(const HuelaneLevel& level, kit::Random& random) {
  currentLevelData = level;
  answerControlList.clear();
  selectedItem.reset();
  downController.reset();
  currentController.reset();
  ringTile.reset();
  ringShown = false;
  isDownClick = false;
  isGameComplete = false;
  won = false;
  effects.clear();

  const int kind = level.gameType;
  const bool unorder = kind == HuelaneLevelType::GAME_TYPE_UNORDER;
  const bool chaos = kind == HuelaneLevelType::GAME_TYPE_CHAOS;
  auto tipped = [&](int index) {
    return std::find(tipItemIndex.begin(), tipItemIndex.end(), index) != tipItemIndex.end();
  };

  // The colours still to place: a clone pair's colour enters once, equal colours of unlinked
  // cells each enter.
  std::vector<std::string> candidates;
  for (const HuelaneCell& cell : level.levelList) {
    // Unorder hides even the cells marked as shown, so there only hinted cells are left out of the
    // candidates.
    if ((cell.defaultShow && !unorder) || tipped(cell.index)) continue;
    const bool known = std::find(candidates.begin(), candidates.end(), cell.color) != candidates.end();
    if (!known || cell.cloneIndex == -1) candidates.push_back(cell.color);
  }

  // Chaos: the hidden cells that no hint revealed take their colours in a random order among
  // themselves. A permutation over every cell could hand a revealed cell's colour to another
  // cell after a reset (one colour twice, one lost); over these cells alone it cannot.
  std::vector<std::string> chaosPaint;
  if (chaos) {
    std::vector<std::size_t> hidden;
    for (std::size_t i = 0; i < level.levelList.size(); ++i) {
      // The paint loop below takes a colour from chaosPaint under this same condition. The two
      // must stay alike, or chaosNext would run out of step with the list. Of cells shown, hidden,
      // hinted, hidden, the second takes entry 0 and the fourth entry 1.
      if (!level.levelList[i].defaultShow && !tipped(level.levelList[i].index)) hidden.push_back(i);
    }
    std::vector<int> perm = RandomIndices(0, static_cast<int>(hidden.size()) - 1, static_cast<int>(hidden.size()), random);
    for (int p : perm) chaosPaint.push_back(level.levelList[hidden[static_cast<std::size_t>(p)]].color);
  }

  int nextId = 1;
  std::size_t chaosNext = 0;
  for (std::size_t i = 0; i < level.levelList.size(); ++i) {
    HuelaneTile tile;
    tile.id = nextId++;
    tile.type = HuelaneItemKind::ANSWER;
    tile.slot = static_cast<int>(i);
    tile.cell = level.levelList[i];
    HuelaneCell& cell = tile.cell;
    cell.filledColor.clear();
    if (cell.defaultShow && !unorder) cell.filledColor = cell.color;
    std::string paint;
    if (unorder) cell.defaultShow = false;
    if (tipped(cell.index)) {
      cell.filledColor = cell.color;
      cell.defaultShow = true;
    } else if (chaos) {
      paint = cell.defaultShow ? cell.color : chaosPaint[chaosNext++];
    }
    // `cell` refers into the tile moved away here, so from this point the stored tile is the one
    // to use.
    answerControlList.push_back(std::move(tile));
    setImageColor(answerControlList.back(), paint, false);
  }

  // Adds the two decoys: the colours one step beyond the first and the last cell.
  if (kind == HuelaneLevelType::GAME_TYPE_TRAP) {
    candidates.push_back(TrapColorBeforeFirst(level));
    candidates.push_back(TrapColorAfterLast(level));
  }

  const int m = static_cast<int>(candidates.size());
  std::vector<int> perm2 = RandomIndices(0, m - 1, m, random);
  for (int k = 0; k < m; ++k) {
    HuelaneTile tile;
    tile.id = nextId++;
    tile.type = HuelaneItemKind::SELECT;
    tile.slot = k;
    // With 9 answer tiles the first selection tile has id 10 and so cell index 110.
    tile.cell.index = tile.id + 100;
    tile.cell.cloneIndex = -1;
    answerControlList.push_back(std::move(tile));
    // Chaos already has its colours on the board, so its selection tiles start empty.
    setImageColor(answerControlList.back(), chaos ? std::string() : candidates[static_cast<std::size_t>(perm2[static_cast<std::size_t>(k)])],
                  false);
  }
  effects.clear();  // the views draw the whole board once it is built
}

const HuelaneTile* HuelaneGame::Tile(int id) const {
  for (const HuelaneTile& tile : answerControlList) {
    if (tile.id == id) return &tile;
  }
  return nullptr;
}

// Reuses the const search. Dropping const is valid because this is called on a game that is not
// const itself.
HuelaneTile* HuelaneGame::Find(int id) { return const_cast<HuelaneTile*>(std::as_const(*this).Tile(id)); }

// A cell's cloneIndex names the cell it is linked to, so searching for a cell's own index finds
// its partner.
HuelaneTile* HuelaneGame::FindByCloneIndex(int index) {
  for (HuelaneTile& tile : answerControlList) {
    if (tile.cell.cloneIndex == index) return &tile;
  }
  return nullptr;
}

// A fixed tile keeps its colour, but a Paint effect is queued either way. The animation is asked
// for only when the tile ends up with a colour.
void HuelaneGame::setImageColor(HuelaneTile& tile, const std::string& color, bool isAnimation) {
  if (!tile.isFixed()) tile.cell.filledColor = color;
  effects.push_back({HuelaneEffect::Kind::Paint, tile.id, isAnimation && tile.hasColor()});
}

// Recording the index is what lets BuildBoard restore the hint after a rebuild.
void HuelaneGame::Lock(HuelaneTile& tile) {
  tile.cell.defaultShow = true;
  tipItemIndex.push_back(tile.cell.index);
}

void HuelaneGame::showCycle(int id, bool isShow) {
  ringTile = id;
  ringShown = isShow;
}

// The first tap picks a coloured tile, the second swaps it with the tapped one. The order of the
// tests matters: a fixed tile shakes even while a hint waits, and a waiting hint takes the tap
// before any selection does.
void HuelaneGame::OnTileTapped(int id) {
  if (!isClickable || isGameComplete) return;
  isDownClick = false;
  if (isGuideShowing && id != startGuideIndex && id != endGuideIndex) return;
  HuelaneTile* tile = Find(id);
  if (!tile) return;
  if (tile->isFixed()) {
    Shake(id);
    return;
  }
  if (hasAwardHint) {
    // The hint is spent only when it placed a colour; otherwise it waits for the next tap.
    hasAwardHint = !ApplyHint(id);
    return;
  }
  HuelaneTile* selected = selectedItem ? Find(*selectedItem) : nullptr;
  if (!selected) {
    selectedItem.reset();
    // An empty tile cannot start a swap, though it can be the target of one.
    if (!tile->hasColor()) return;
    selectedItem = id;
    showCycle(id, true);
    return;
  }
  if (selected->id == id) return;

  // Copies, since the first setImageColor below overwrites the colour the second one needs.
  const std::string selectedColor = selected->cell.filledColor;
  const std::string tappedColor = tile->cell.filledColor;
  setImageColor(*selected, tappedColor, true);
  setImageColor(*tile, selectedColor, true);
  if (IsClone()) {
    // Every cell linked to one of the two shows that one's new colour.
    const int selectedIndex = selected->cell.index;
    const int tappedIndex = tile->cell.index;
    const std::string selectedNow = selected->cell.filledColor;
    const std::string tappedNow = tile->cell.filledColor;
    // If cells 3 and 8 are linked and red lands on 3, the cell whose cloneIndex is 3, that is 8,
    // turns red too. This has to happen before CheckComplete, which judges both.
    for (HuelaneTile& other : answerControlList) {
      if (other.cell.cloneIndex == selectedIndex) setImageColor(other, selectedNow, true);
    }
    for (HuelaneTile& other : answerControlList) {
      if (other.cell.cloneIndex == tappedIndex) setImageColor(other, tappedNow, true);
    }
  }
  showCycle(selected->id, false);
  selectedItem.reset();
  if (isGuideShowing) EndGuide();
  CheckComplete();
}

bool HuelaneGame::OnTilePointerDown(int id) {
  const HuelaneTile* tile = Tile(id);
  if (isGameComplete || !tile || tile->isFixed()) return false;
  // Forgets the tile entered during an earlier drag, so this press cannot end on it.
  currentController.reset();
  isDownClick = true;
  return true;
}

void HuelaneGame::OnHoldElapsed(int id) {
  const HuelaneTile* tile = Tile(id);
  // A tap clears isDownClick, so a hold that elapses after the tap picks nothing up.
  if (!isDownClick || !tile || !tile->hasColor()) return;
  if (isGuideShowing && id != startGuideIndex) return;
  downController = id;
  // The held tile becomes the selection, so the release can finish the swap as an ordinary second
  // tap.
  selectedItem = id;
  showCycle(id, false);
}

void HuelaneGame::OnTilePointerEnter(int id) {
  if (Tile(id)) currentController = id;
}

// Releasing over another tile taps that tile, which swaps when the pressed one is selected. If no
// swap took place, the pressed tile is deselected.
void HuelaneGame::OnTilePointerUp(int id) {
  if (currentController && *currentController != id && Tile(*currentController)) {
    const int target = *currentController;
    OnTileTapped(target);
    currentController.reset();
  }
  if (selectedItem == id) selectedItem.reset();
  if (isGuideShowing) {
    const bool onGuideTile = currentController && (*currentController == startGuideIndex || *currentController == endGuideIndex);
    // A tutorial drag let go away from its two tiles has just lost its selection; tapping the
    // source again selects it and shows the ring, so the tutorial can go on.
    if (!onGuideTile && downController) OnTileTapped(id);
  }
  downController.reset();
}

HuelaneHintOutcome HuelaneGame::OnHint() {
  if (isGuideShowing) return HuelaneHintOutcome::Ignored;
  // With a tile selected the hint is tried at once; if that fails or nothing is selected, it waits
  // for a tap.
  if (selectedItem && Tile(*selectedItem)) {
    if (ApplyHint(*selectedItem)) return HuelaneHintOutcome::Placed;
  }
  hasAwardHint = true;
  return HuelaneHintOutcome::Waiting;
}

// Works in two directions: a selection tile sends its colour to a cell that wants it, a board cell
// fetches its own colour from wherever it shows. Either way the displaced colour goes back to the
// source, so none is lost. A cell wanting FF0000 but showing 00FF00 ends locked on FF0000, and the
// source then shows 00FF00.
bool HuelaneGame::ApplyHint(int id) {
  HuelaneTile* tile = Find(id);
  if (!tile) return false;
  const bool isSelect = tile->type == HuelaneItemKind::SELECT;
  const std::string wanted = isSelect ? tile->cell.filledColor : tile->cell.color;
  // An empty text would match tiles that have no target colour. Returning here also leaves the
  // selection and the ring as they are.
  if (isSelect && wanted.empty()) return false;

  bool placed = false;
  if (isSelect) {
    HuelaneTile* found = nullptr;
    for (HuelaneTile& other : answerControlList) {
      if (other.cell.color == wanted && !other.isCorrect()) {
        found = &other;
        break;
      }
    }
    if (found) {
      const std::string before = found->cell.filledColor;
      setImageColor(*found, wanted, true);
      Lock(*found);
      setImageColor(*tile, before, true);
      if (IsClone()) {
        if (HuelaneTile* partner = FindByCloneIndex(found->cell.index)) {
          setImageColor(*partner, wanted, true);
          Lock(*partner);
        }
      }
      placed = true;
    } else {
      Shake(id);
    }
  } else {
    HuelaneTile* found = nullptr;
    for (HuelaneTile& other : answerControlList) {
      // The tapped cell may be its own source, so a hint on a cell that already shows its colour
      // just locks it. Other tiles that are already correct are not robbed.
      if ((&other == tile || !other.isCorrect()) && other.cell.filledColor == wanted) {
        found = &other;
        break;
      }
    }
    if (found) {
      const std::string before = tile->cell.filledColor;
      const int foundIndex = found->cell.index;
      const bool foundOnBoard = found->type == HuelaneItemKind::ANSWER;
      setImageColor(*tile, wanted, true);
      Lock(*tile);
      setImageColor(*found, before, true);
      if (IsClone()) {
        if (HuelaneTile* partner = FindByCloneIndex(tile->cell.index)) {
          setImageColor(*partner, wanted, true);
          Lock(*partner);
        }
        // A source on the board now shows the displaced colour, and its linked cell has to follow.
        if (foundOnBoard) {
          if (HuelaneTile* partner = FindByCloneIndex(foundIndex)) setImageColor(*partner, before, true);
        }
      }
      placed = true;
    }
  }
  if (ringTile) showCycle(*ringTile, false);
  selectedItem.reset();
  CheckComplete();
  return placed;
}

// Only board cells count, so leftover colours such as the trap's decoys do not prevent a win.
// isGameComplete then stops further taps, while `won` waits to be collected.
void HuelaneGame::CheckComplete() {
  if (isGameComplete) return;
  for (const HuelaneTile& tile : answerControlList) {
    if (tile.type == HuelaneItemKind::ANSWER && !tile.isCorrect()) return;
  }
  isGameComplete = true;
  won = true;
}

void HuelaneGame::StartGuide() {
  isGuideShowing = true;
  // Taps stay blocked until ChooseGuideTiles has picked the pair.
  isClickable = false;
}

void HuelaneGame::ChooseGuideTiles() {
  const HuelaneTile* source = nullptr;
  for (const HuelaneTile& tile : answerControlList) {
    if (tile.type == HuelaneItemKind::SELECT) {
      source = &tile;
      break;
    }
  }
  if (source) {
    showCycle(source->id, true);
    startGuideIndex = source->id;
    // Selected in advance, so a single tap on the target completes the tutorial's swap.
    selectedItem = source->id;
    // The target wants the colour the source shows: a selection tile's own cell has no target
    // colour to compare.
    for (const HuelaneTile& tile : answerControlList) {
      if (tile.cell.color == source->cell.filledColor && tile.id != startGuideIndex && !tile.isFixed()) {
        endGuideIndex = tile.id;
        break;
      }
    }
  }
  isClickable = true;
}

void HuelaneGame::EndGuide() {
  isGuideShowing = false;
  isClickable = true;
  if (ringTile) showCycle(*ringTile, false);
  selectedItem.reset();
}

// Reports a win once: reading it clears the flag, so later calls give false until another win.
bool HuelaneGame::TakeWon() { return std::exchange(won, false); }

std::vector<HuelaneEffect> HuelaneGame::TakeEffects() { return std::exchange(effects, {}); }

// Each round moves the right colour into the first wrong cell. An empty result means either that
// the game was already complete or that no solution was found.
std::vector<std::pair<int, int>> SolveSwaps(const HuelaneGame& start) {
  HuelaneGame game = start;
  std::vector<std::pair<int, int>> swaps;
  if (game.IsGameComplete()) return swaps;
  // A cap against endless rounds: 12 tiles allow 28 swaps.
  const std::size_t limit = game.Tiles().size() * 2 + 4;
  while (!game.IsGameComplete() && swaps.size() < limit) {
    const HuelaneTile* wrong = nullptr;
    for (const HuelaneTile& tile : game.Tiles()) {
      if (tile.type == HuelaneItemKind::ANSWER && !tile.isCorrect()) {
        wrong = &tile;
        break;
      }
    }
    if (!wrong) {
      // Every cell shows its colour, yet no swap has judged the board (a shuffle can deal the
      // colours in their places): move one out and back.
      const HuelaneTile* free = nullptr;
      const HuelaneTile* spare = nullptr;
      for (const HuelaneTile& tile : game.Tiles()) {
        if (tile.isFixed()) continue;
        // `free` is the first movable board cell and `spare` the next movable tile of either sort.
        // Swapping them makes a wrong cell, which the following rounds put right.
        if (!free && tile.type == HuelaneItemKind::ANSWER) {
          free = &tile;
        } else if (!spare) {
          spare = &tile;
        }
      }
      if (!free || !spare) return {};
      const std::pair<int, int> away{free->id, spare->id};
      game.OnTileTapped(away.first);
      game.OnTileTapped(away.second);
      swaps.push_back(away);
      continue;
    }
    if (wrong->isFixed()) return {};
    const HuelaneTile* source = nullptr;
    for (const HuelaneTile& tile : game.Tiles()) {
      // Correct tiles are passed over, so a finished cell is not undone to fill another.
      if (tile.id != wrong->id && !tile.isFixed() && !tile.isCorrect() && tile.cell.filledColor == wrong->cell.color) {
        source = &tile;
        break;
      }
    }
    if (!source) return {};
    // The source is tapped first because the wrong cell may be empty, and an empty tile cannot be
    // selected.
    const std::pair<int, int> swap{source->id, wrong->id};
    game.OnTileTapped(swap.first);
    game.OnTileTapped(swap.second);
    swaps.push_back(swap);
  }
  if (!game.IsGameComplete()) return {};
  return swaps;
}

}  // namespace Huelane
