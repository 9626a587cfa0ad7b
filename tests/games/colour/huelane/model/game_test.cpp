// The colour-gradient board in play: the start state of each kind, taps, drags, clone
// painting, hints and their record, the tutorial's tiles and the win.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "games/colour/huelane/model/huelane_game.h"
#include "games/colour/huelane/model/huelane_layout.h"

namespace Huelane {
namespace {

// A row of five cells, red to blue; the first and the last shown.
constexpr const char* kRow = "0|5|0,0,0,-1,FF0000,1;1,1,0,-1,BF0040,0;2,2,0,-1,800080,0;3,3,0,-1,4000BF,0;4,4,0,-1,0000FF,1";
// An L of five cells with a clone pair at its two ends.
constexpr const char* kClone = "1|5|0,0,0,12,FF0000,0;1,1,0,-1,808000,0;2,2,0,-1,00FF00,1;7,2,1,-1,808000,0;12,2,2,0,FF0000,0";

HuelaneLevel Level(std::string text, int kind = -1) {
  HuelaneLevel level = *HuelaneLevel::Parse(text);
  if (kind >= 0) level.gameType = kind;
  EXPECT_EQ(CheckLevel(level), "");
  return level;
}

struct Board {
  explicit Board(const HuelaneLevel& level, std::uint64_t seed = 1) : random(seed) { game.BuildBoard(level, random); }
  const HuelaneTile& At(int id) const { return *game.Tile(id); }
  std::vector<const HuelaneTile*> Select() const {
    std::vector<const HuelaneTile*> tiles;
    for (const HuelaneTile& tile : game.Tiles()) {
      if (tile.type == HuelaneItemKind::SELECT) tiles.push_back(&tile);
    }
    return tiles;
  }
  // The first tile of the selection showing `color`.
  int SelectWith(const std::string& color) const {
    for (const HuelaneTile* tile : Select()) {
      if (tile->cell.filledColor == color) return tile->id;
    }
    return 0;
  }
  std::multiset<std::string> Shown() const {
    std::multiset<std::string> colors;
    for (const HuelaneTile& tile : game.Tiles()) {
      if (!tile.cell.filledColor.empty()) colors.insert(tile.cell.filledColor);
    }
    return colors;
  }
  void Swap(int a, int b) {
    game.OnTileTapped(a);
    game.OnTileTapped(b);
  }
  engine::Random random;
  HuelaneGame game;
};

TEST(HuelaneLayoutTest, SelectionRowsAndColumns) {
  struct Case {
    int tiles, rows, columns;
  } cases[] = {{1, 1, 1}, {5, 1, 5}, {6, 2, 3}, {7, 2, 4}, {14, 2, 7}, {15, 3, 5}, {16, 3, 6}, {25, 3, 9}};
  for (const Case& c : cases) {
    EXPECT_EQ(SelectionRows(c.tiles), c.rows) << c.tiles;
    EXPECT_EQ(SelectionColumns(c.tiles), c.columns) << c.tiles;
  }
}

TEST(HuelaneLayoutTest, OneTileSizeCentresBothAreas) {
  // 1000 x 1000 board of five, selection 1000 x 400 with five tiles in one row.
  HuelaneLayout layout = ComputeLayout(1000, 1000, 1000, 400, 5, 5);
  EXPECT_EQ(layout.cellSize, 180);  // (400 - 40) / 2
  EXPECT_EQ(layout.BoardTile(0, 0).x, 50 + 90);
  EXPECT_EQ(layout.BoardTile(0, 0).y, 1000 + 90 - 50 - 180);
  EXPECT_EQ(layout.BoardTile(4, 4).y, 1000 + 90 - 50 - 180 * 5);
  EXPECT_EQ(layout.SelectTile(0).x, 90 + 50);
  EXPECT_EQ(layout.SelectTile(0).y, 0);
  // A long selection row stays inside its area.
  HuelaneLayout wide = ComputeLayout(1000, 1000, 1000, 400, 8, 25);
  EXPECT_LE(wide.columns * wide.cellSize, 1000);
  EXPECT_GE(wide.SelectTile(0).x - wide.cellSize / 2, 0);
}

TEST(HuelaneGameTest, DefaultStart) {
  Board board(Level(kRow));
  const auto& tiles = board.game.Tiles();
  ASSERT_EQ(tiles.size(), 8u);
  for (int id : {1, 5}) {
    EXPECT_TRUE(board.At(id).isFixed());
    EXPECT_TRUE(board.At(id).isCorrect());
  }
  for (int id : {2, 3, 4}) EXPECT_FALSE(board.At(id).hasColor()) << id;
  std::multiset<std::string> selection;
  for (const HuelaneTile* tile : board.Select()) {
    selection.insert(tile->cell.filledColor);
    EXPECT_EQ(tile->cell.index, tile->id + 100);
    EXPECT_EQ(tile->cell.color, "");
  }
  EXPECT_EQ(selection, (std::multiset<std::string>{"BF0040", "800080", "4000BF"}));
  EXPECT_EQ(board.game.SelectTileCount(), 3);
}

TEST(HuelaneGameTest, KindsStartApart) {
  {  // unorder: every cell empty and free, every colour below
    Board board(Level(kRow, HuelaneLevelType::GAME_TYPE_UNORDER));
    for (int id = 1; id <= 5; ++id) {
      EXPECT_FALSE(board.At(id).isFixed());
      EXPECT_FALSE(board.At(id).hasColor());
    }
    EXPECT_EQ(board.game.SelectTileCount(), 5);
  }
  {  // chaos: the hidden cells hold their own colours in some order; the selection is empty places
    for (std::uint64_t seed = 1; seed < 6; ++seed) {
      Board board(Level(kRow, HuelaneLevelType::GAME_TYPE_CHAOS), seed);
      std::multiset<std::string> hidden;
      for (int id : {2, 3, 4}) hidden.insert(board.At(id).cell.filledColor);
      EXPECT_EQ(hidden, (std::multiset<std::string>{"BF0040", "800080", "4000BF"}));
      EXPECT_EQ(board.game.SelectTileCount(), 3);
      for (const HuelaneTile* tile : board.Select()) EXPECT_FALSE(tile->hasColor());
    }
  }
  {  // trap: one step beyond each end joins the selection
    Board board(Level(kRow, HuelaneLevelType::GAME_TYPE_TRAP));
    EXPECT_EQ(TrapColorBeforeFirst(board.game.Level()), "FF0000");  // clamped: FF + (FF - BF) > FF; 00 - 00
    EXPECT_EQ(TrapColorAfterLast(board.game.Level()), "0000FF");
    EXPECT_EQ(board.game.SelectTileCount(), 5);
  }
  {  // trap colours of an open gradient
    HuelaneLevel level = Level("4|5|0,0,0,-1,804020,0;1,1,0,-1,905030,0;2,2,0,-1,A06040,0", 4);
    EXPECT_EQ(TrapColorBeforeFirst(level), "703010");
    EXPECT_EQ(TrapColorAfterLast(level), "B07050");
    // An end that shares no row or column with another cell gives an empty extra place.
    HuelaneLevel apart = Level("4|5|0,0,0,-1,804020,0;6,1,1,-1,905030,0;12,2,2,-1,A06040,0", 4);
    EXPECT_EQ(TrapColorBeforeFirst(apart), "");
    Board board(apart);
    EXPECT_EQ(board.game.SelectTileCount(), 5);
    auto select = board.Select();
    EXPECT_EQ(std::count_if(select.begin(), select.end(), [](auto* t) { return !t->hasColor(); }), 2);
  }
}

TEST(HuelaneGameTest, EqualColoursEnterOncePerClonePair) {
  // Two unlinked cells of one colour each give a tile; the clone pair gives one.
  Board twins(Level("0|5|0,0,0,-1,FF0000,0;1,1,0,-1,FF0000,0;2,2,0,-1,00FF00,0"));
  EXPECT_EQ(twins.game.SelectTileCount(), 3);
  Board clone(Level(kClone));
  EXPECT_EQ(clone.game.SelectTileCount(), 3);  // FF0000 once, 808000 twice
  EXPECT_TRUE(clone.At(3).isFixed());
}

TEST(HuelaneGameTest, Taps) {
  Board board(Level(kRow));
  // A locked cell shakes and the selection stays.
  const int red = board.SelectWith("BF0040");
  board.game.OnTileTapped(red);
  EXPECT_EQ(board.game.SelectedItem(), red);
  EXPECT_TRUE(board.game.RingShown());
  board.game.TakeEffects();
  board.game.OnTileTapped(1);
  EXPECT_EQ(board.game.TakeEffects(), (std::vector<HuelaneEffect>{{HuelaneEffect::Kind::Shake, 1, false}}));
  EXPECT_EQ(board.game.SelectedItem(), red);
  // The selected tile again: still selected.
  board.game.OnTileTapped(red);
  EXPECT_EQ(board.game.SelectedItem(), red);
  // An empty cell takes the colour; the selection tile is left empty.
  board.game.OnTileTapped(2);
  EXPECT_EQ(board.At(2).cell.filledColor, "BF0040");
  EXPECT_FALSE(board.At(red).hasColor());
  EXPECT_FALSE(board.game.SelectedItem());
  EXPECT_FALSE(board.game.RingShown());
  // An empty tile with nothing selected does nothing.
  board.game.OnTileTapped(red);
  EXPECT_FALSE(board.game.SelectedItem());
  // Board with board.
  board.Swap(2, 3);
  EXPECT_EQ(board.At(3).cell.filledColor, "BF0040");
  EXPECT_FALSE(board.At(2).hasColor());
}

TEST(HuelaneGameTest, ClonePairsShowOneColour) {
  Board board(Level(kClone));
  const int red = board.SelectWith("FF0000");
  board.Swap(red, 1);
  EXPECT_EQ(board.At(1).cell.filledColor, "FF0000");
  EXPECT_EQ(board.At(5).cell.filledColor, "FF0000");  // cell 12, the partner
  // Moving the colour out of the partner empties both.
  const int olive = board.SelectWith("808000");
  board.Swap(5, olive);
  EXPECT_EQ(board.At(5).cell.filledColor, "808000");
  EXPECT_EQ(board.At(1).cell.filledColor, "808000");
  EXPECT_EQ(board.At(olive).cell.filledColor, "FF0000");
}

TEST(HuelaneGameTest, WinsOnceWhenEveryCellIsRight) {
  Board board(Level(kRow));
  board.Swap(board.SelectWith("BF0040"), 2);
  board.Swap(board.SelectWith("800080"), 3);
  EXPECT_FALSE(board.game.IsGameComplete());
  board.Swap(board.SelectWith("4000BF"), 4);
  EXPECT_TRUE(board.game.IsGameComplete());
  EXPECT_TRUE(board.game.TakeWon());
  EXPECT_FALSE(board.game.TakeWon());
  board.game.OnTileTapped(2);  // input is ignored once won
  EXPECT_FALSE(board.game.SelectedItem());
}

TEST(HuelaneGameTest, DragSwapsAndAShortHoldIsATap) {
  Board board(Level(kRow));
  const int source = board.SelectWith("800080");
  // Press, hold past the hold time, move onto cell 3, release there: one swap, no tap.
  ASSERT_TRUE(board.game.OnTilePointerDown(source));
  board.game.OnHoldElapsed(source);
  EXPECT_EQ(board.game.DownController(), source);
  EXPECT_FALSE(board.game.RingShown());
  board.game.OnTilePointerEnter(3);
  board.game.OnTilePointerUp(source);
  board.game.OnPointerReleased();
  EXPECT_EQ(board.At(3).cell.filledColor, "800080");
  EXPECT_FALSE(board.game.DownController());
  // A release before the hold time is a tap: the tap comes first and the hold finds nothing.
  const int other = board.SelectWith("4000BF");
  ASSERT_TRUE(board.game.OnTilePointerDown(other));
  board.game.OnTilePointerUp(other);
  board.game.OnPointerReleased();
  board.game.OnTileTapped(other);
  board.game.OnHoldElapsed(other);
  EXPECT_EQ(board.game.SelectedItem(), other);
  EXPECT_TRUE(board.game.RingShown());
  EXPECT_FALSE(board.game.DownController());
  // A drag dropped off the tiles is cancelled.
  board.game.OnTileTapped(other);  // still selected
  Board fresh(Level(kRow));
  const int held = fresh.SelectWith("BF0040");
  fresh.game.OnTilePointerDown(held);
  fresh.game.OnHoldElapsed(held);
  fresh.game.OnTilePointerEnter(2);
  fresh.game.OnBackgroundEnter();
  fresh.game.OnTilePointerUp(held);
  fresh.game.OnPointerReleased();
  EXPECT_FALSE(fresh.game.SelectedItem());
  EXPECT_FALSE(fresh.At(2).hasColor());
  // Locked tiles are not pressed.
  EXPECT_FALSE(fresh.game.OnTilePointerDown(1));
}

TEST(HuelaneGameTest, HintOnTheSelectedTilePlacesItsColour) {
  Board board(Level(kRow));
  const int tile = board.SelectWith("800080");
  board.game.OnTileTapped(tile);
  EXPECT_EQ(board.game.OnHint(), HuelaneHintOutcome::Placed);
  EXPECT_EQ(board.At(3).cell.filledColor, "800080");
  EXPECT_TRUE(board.At(3).isFixed());
  EXPECT_EQ(board.game.TipItemIndex(), (std::vector<int>{2}));
  EXPECT_FALSE(board.game.SelectedItem());
  EXPECT_FALSE(board.game.HasAwardHint());
}

TEST(HuelaneGameTest, WaitingHints) {
  Board board(Level(kRow, HuelaneLevelType::GAME_TYPE_TRAP));
  // A trap colour fits no cell: it shakes, the selection goes, the hint waits.
  const int trap = board.SelectWith("FF0000");
  ASSERT_NE(trap, 0);
  board.game.OnTileTapped(trap);
  board.game.TakeEffects();
  EXPECT_EQ(board.game.OnHint(), HuelaneHintOutcome::Waiting);
  EXPECT_EQ(board.game.TakeEffects(), (std::vector<HuelaneEffect>{{HuelaneEffect::Kind::Shake, trap, false}}));
  EXPECT_FALSE(board.game.SelectedItem());
  EXPECT_TRUE(board.game.HasAwardHint());
  // An empty selection tile leaves it waiting too; a board cell takes its colour.
  board.game.OnTileTapped(trap);  // tapping again: a shake, still waiting
  EXPECT_TRUE(board.game.HasAwardHint());
  board.game.OnTileTapped(4);
  EXPECT_FALSE(board.game.HasAwardHint());
  EXPECT_EQ(board.At(4).cell.filledColor, "4000BF");
  EXPECT_TRUE(board.At(4).isFixed());
}

TEST(HuelaneGameTest, HintOnARightCellLocksItWithoutMovingColours) {
  Board board(Level(kRow));
  board.Swap(board.SelectWith("BF0040"), 2);
  auto before = board.Shown();
  board.game.OnHint();
  board.game.OnTileTapped(2);
  EXPECT_TRUE(board.At(2).isFixed());
  EXPECT_EQ(board.Shown(), before);
}

TEST(HuelaneGameTest, HintOnACellTakesAMisplacedColourFromTheBoardFirst) {
  Board board(Level(kRow));
  board.Swap(board.SelectWith("800080"), 2);  // cell 1 wrongly holds cell 2's colour
  board.game.OnHint();
  board.game.OnTileTapped(3);
  EXPECT_EQ(board.At(3).cell.filledColor, "800080");
  EXPECT_FALSE(board.At(2).hasColor());
}

TEST(HuelaneGameTest, ResetKeepsRevealedCellsAndANewLevelClearsThem) {
  for (int kind : {HuelaneLevelType::GAME_TYPE_DEFAULT, HuelaneLevelType::GAME_TYPE_CHAOS, HuelaneLevelType::GAME_TYPE_UNORDER}) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
      HuelaneLevel level = Level(kRow, kind);
      Board board(level, seed);
      board.game.OnHint();
      board.game.OnTileTapped(4);  // cell 3 revealed
      ASSERT_EQ(board.game.TipItemIndex(), (std::vector<int>{3})) << kind;
      board.game.BuildBoard(level, board.random);  // reset
      EXPECT_TRUE(board.At(4).isFixed());
      EXPECT_EQ(board.At(4).cell.filledColor, "4000BF");
      // Every colour of the level is still there once: no cell took the revealed one.
      std::multiset<std::string> colors = board.Shown();
      std::multiset<std::string> wanted;
      for (const HuelaneCell& cell : level.levelList) wanted.insert(cell.color);
      EXPECT_EQ(colors, wanted) << "kind " << kind << " seed " << seed;
      EXPECT_FALSE(SolveSwaps(board.game).empty()) << "kind " << kind << " seed " << seed;
      board.game.ClearTips();
      board.game.BuildBoard(level, board.random);
      EXPECT_EQ(board.At(4).isFixed(), false);
    }
  }
}

TEST(HuelaneGameTest, TutorialLeadsFromTheFirstSelectionTileToItsCell) {
  Board board(Level(kRow));
  board.game.StartGuide();
  EXPECT_FALSE(board.game.IsClickable());
  board.game.OnTileTapped(6);
  EXPECT_FALSE(board.game.SelectedItem());
  board.game.ChooseGuideTiles();
  const HuelaneTile& source = board.At(6);
  EXPECT_EQ(board.game.StartGuideIndex(), 6);
  EXPECT_EQ(board.game.SelectedItem(), 6);
  // The target is the cell that wants the colour the source shows.
  EXPECT_EQ(board.At(board.game.EndGuideIndex()).cell.color, source.cell.filledColor);
  EXPECT_EQ(board.game.OnHint(), HuelaneHintOutcome::Ignored);
  // Other tiles are not taken while it shows.
  const int stranger = board.game.EndGuideIndex() == 2 ? 3 : 2;
  board.game.OnTileTapped(stranger);
  EXPECT_EQ(board.game.SelectedItem(), 6);
  board.game.OnTileTapped(board.game.EndGuideIndex());
  EXPECT_FALSE(board.game.IsGuideShowing());
  EXPECT_TRUE(board.At(board.game.EndGuideIndex()).isCorrect());
}

TEST(HuelaneGameTest, SolvedByTheAutoplaySwapsInEveryKind) {
  for (int kind = 0; kind < HuelaneLevelType::kCount; ++kind) {
    const std::string text = kind == HuelaneLevelType::GAME_TYPE_CLONE ? kClone : kRow;
    HuelaneLevel level = Level(text, kind);
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
      Board board(level, seed);
      auto swaps = SolveSwaps(board.game);
      ASSERT_FALSE(swaps.empty()) << kind;
      for (auto [a, b] : swaps) board.Swap(a, b);
      EXPECT_TRUE(board.game.IsGameComplete()) << kind;
    }
  }
}

TEST(HuelaneGameTest, RandomIndicesArePermutations) {
  engine::Random random(3);
  auto values = RandomIndices(2, 9, 8, random);
  std::sort(values.begin(), values.end());
  EXPECT_EQ(values, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(RandomIndices(0, 4, 2, random).size(), 2u);
  EXPECT_TRUE(RandomIndices(0, -1, 0, random).empty());
}

}  // namespace
}  // namespace Huelane
