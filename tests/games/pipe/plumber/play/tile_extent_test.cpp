// Every pipe is drawn in its own cell: its picture covers exactly the cell's square, turned by
// whole quarters, on every shipped level at its start and once it is won, at both phone sizes;
// on the drawn frame no picture reaches into an empty cell; turns cut short come to rest.
#include <cmath>

#include "app/widgets/color_util.h"
#include "engine/render/image.h"
#include "play_fixture.h"

namespace plumber_play {
namespace {

struct Square {
  float x, y, w, h;
};

class TileExtent : public PlumberPlayTest {
 protected:
  explicit TileExtent(engine::Vector2 screen) : PlumberPlayTest(screen) {}

 public:
  engine::Image Frame() { return presenter_.CaptureLastFrame(); }
  std::vector<Square> Squares() {
    Frames(1);
    return CellSquares();
  }
  const std::vector<engine::DrawCommand>& Commands() { return presenter_.List().Commands(); }
  float ScreenHeight() const { return screenSize_.y; }
  using PlumberPlayTest::Board;
  using PlumberPlayTest::Model;
  using PlumberPlayTest::Seconds;
  using PlumberPlayTest::Start;

 protected:

  // The cells' squares on the screen, y down as the draw list has them.
  std::vector<Square> CellSquares() {
    std::vector<Square> squares;
    const float height = screenSize_.y;
    for (EmptyPipeComponent* cell : Board()->Cells()) {
      const auto corners = engine::GetScreenCorners(*cell->object().rectTransform());
      float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
      for (const engine::Vector2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
      }
      squares.push_back({x0, height - y1, x1 - x0, y1 - y0});
    }
    return squares;
  }

  // Checks the pictures of the last frame; returns how many pipe pictures it saw.
  int ExpectPipesInTheirCells(const std::string& where) {
    Frames(1);
    const std::vector<Square> cells = CellSquares();
    int pipes = 0;
    for (const engine::DrawCommand& command : presenter_.List().Commands()) {
      const auto* sprite = std::get_if<engine::SpriteCommand>(&command.payload);
      if (sprite == nullptr || sprite->sprite.rfind("Plumber", 0) != 0 || sprite->sprite == "PlumberHand") continue;
      ++pipes;
      const engine::RectF& r = sprite->rect;
      const bool inACell = std::any_of(cells.begin(), cells.end(), [&](const Square& c) {
        // A tile is scaled to its cell's size.
        return std::fabs(r.x - c.x) <= 0.5f && std::fabs(r.y - c.y) <= 0.5f && std::fabs(r.w - c.w) <= 0.5f &&
               std::fabs(r.h - c.h) <= 0.5f;
      });
      EXPECT_TRUE(inACell) << where << ": " << sprite->sprite << " at " << r.x << "," << r.y << " size " << r.w
                           << "x" << r.h;
      const float quarters = sprite->rotation / 90.0f;
      EXPECT_NEAR(quarters, std::round(quarters), 1e-3) << where << ": " << sprite->sprite << " turned "
                                                         << sprite->rotation;
      EXPECT_NEAR(sprite->pivot.x, 0.5f, 1e-3) << where << ": " << sprite->sprite;
      EXPECT_NEAR(sprite->pivot.y, 0.5f, 1e-3) << where << ": " << sprite->sprite;
    }
    return pipes;
  }

  void EveryShippedLevel() {
    for (int section = 1; section <= 4; ++section) {
      const int count = GameContentManager::Instance().GetSectionLevelCount(GameType::PLUMBER, section);
      Start(section, 0);
      for (int level = 0; level < count; ++level) {
        if (level > 0) {
          LevelManager::currentLevel = level;
          LevelManager::GetLoader().LoadLevel(section, level);
          Frames(2);
        }
        const std::string where = std::to_string(section) + "/" + std::to_string(level);
        const int tiles = static_cast<int>(Model().CurrentLevel().Pipes.size());
        EXPECT_EQ(ExpectPipesInTheirCells(where + " at the start"), tiles) << where;
        PlayToWin();
        Seconds(0.6);
        ASSERT_TRUE(Model().IsCompleted()) << where;
        EXPECT_EQ(ExpectPipesInTheirCells(where + " won"), tiles) << where;
      }
    }
  }
};

class TileExtent540 : public TileExtent {
 protected:
  TileExtent540() : TileExtent({540, 960}) {}
};
class TileExtent1080 : public TileExtent {
 protected:
  TileExtent1080() : TileExtent({1080, 1920}) {}
};

TEST_F(TileExtent540, EveryPipeIsDrawnInItsCell) { EveryShippedLevel(); }
TEST_F(TileExtent1080, EveryPipeIsDrawnInItsCell) { EveryShippedLevel(); }

// The grid's lines lie under the water: the cells touch, so a pipe's picture runs on into the
// next cell's with no strip of board between, and every line is drawn before any pipe it
// meets.
template <class Fixture>
void ExpectGridUnderThePipes(Fixture& t, int section, int level) {
  t.Start(section, level);
  t.Seconds(0.5);
  const std::vector<Square> cells = t.Squares();
  ASSERT_FALSE(cells.empty());
  for (size_t i = 0; i < cells.size(); ++i) {
    for (size_t j = 0; j < cells.size(); ++j) {
      const Square &a = cells[i], &b = cells[j];
      const bool sameRow = std::fabs(a.y - b.y) < 0.5f, sameColumn = std::fabs(a.x - b.x) < 0.5f;
      if (sameRow && b.x > a.x && b.x - a.x < a.w * 1.5f) {
        EXPECT_NEAR(b.x, a.x + a.w, 0.5f) << "a gap between cells";
      }
      if (sameColumn && b.y > a.y && b.y - a.y < a.h * 1.5f) {
        EXPECT_NEAR(b.y, a.y + a.h, 0.5f) << "a gap between cells";
      }
    }
  }
  const auto& commands = t.Commands();
  // Overlapping by more than half a pixel: neighbours only share an edge.
  auto meets = [](const engine::RectF& p, const engine::RectF& q) {
    const float w = std::min(p.x + p.w, q.x + q.w) - std::max(p.x, q.x);
    const float h = std::min(p.y + p.h, q.y + q.h) - std::max(p.y, q.y);
    return w > 0.5f && h > 0.5f;
  };
  int lines = 0;
  for (size_t k = 0; k < commands.size(); ++k) {
    const auto* line = std::get_if<engine::SpriteCommand>(&commands[k].payload);
    if (line == nullptr || line->sprite != "GridCellFrame") continue;
    ++lines;
    for (size_t m = 0; m < k; ++m) {
      const auto* pipe = std::get_if<engine::SpriteCommand>(&commands[m].payload);
      if (pipe == nullptr || pipe->sprite.rfind("Plumber", 0) != 0 || pipe->sprite == "PlumberHand") continue;
      EXPECT_FALSE(meets(pipe->rect, line->rect)) << "a grid line drawn over " << pipe->sprite;
    }
  }
  EXPECT_EQ(lines, static_cast<int>(cells.size()));
}

TEST_F(TileExtent540, TheGridLiesUnderThePipes) { ExpectGridUnderThePipes(*this, 1, 0); }
TEST_F(TileExtent1080, TheGridLiesUnderThePipes) { ExpectGridUnderThePipes(*this, 2, 3); }

// On the drawn frame: the cells without a pipe show only their own background, so no picture
// reaches into a neighbouring cell.
template <class Fixture>
void ExpectEmptyCellsUntouched(Fixture& t, int section, int level) {
  t.Start(section, level);
  t.Seconds(0.5);
  const engine::Image frame = t.Frame();
  ASSERT_FALSE(frame.Empty());
  const float height = t.ScreenHeight();
  const engine::Color background = ColorUtil::HexToColor(PipeColor::COLOR_WHITE);
  int looked = 0;
  for (EmptyPipeComponent* cell : t.Board()->Cells()) {
    const auto& pipes = t.Model().CurrentLevel().Pipes;
    if (std::any_of(pipes.begin(), pipes.end(), [&](const PlumberPipeData& p) { return p.Value == cell->Vertex; })) {
      continue;
    }
    const auto corners = engine::GetScreenCorners(*cell->object().rectTransform());
    const float x0 = corners[0].x, x1 = corners[2].x, y0 = height - corners[2].y, y1 = height - corners[0].y;
    // Inside the rounded corners.
    const float inset = (x1 - x0) * 0.12f;
    int off = 0;
    for (int y = static_cast<int>(y0 + inset); y < static_cast<int>(y1 - inset); ++y) {
      for (int x = static_cast<int>(x0 + inset); x < static_cast<int>(x1 - inset); ++x) {
        const engine::Color c = frame.At(x, y);
        if (std::fabs(c.r - background.r) > 0.02f || std::fabs(c.g - background.g) > 0.02f ||
            std::fabs(c.b - background.b) > 0.02f) {
          ++off;
        }
      }
    }
    ++looked;
    EXPECT_EQ(off, 0) << section << "/" << level << ": empty cell " << cell->Vertex << " has " << off
                      << " pixels of another colour";
  }
  EXPECT_GT(looked, 0) << section << "/" << level;
}

TEST_F(TileExtent540, NoPictureReachesIntoAnEmptyCell) {
  for (auto [section, level] : {std::pair{1, 1}, {1, 7}, {2, 12}, {4, 29}}) ExpectEmptyCellsUntouched(*this, section, level);
}
TEST_F(TileExtent1080, NoPictureReachesIntoAnEmptyCell) {
  for (auto [section, level] : {std::pair{1, 1}, {2, 12}}) ExpectEmptyCellsUntouched(*this, section, level);
}

// Turns cut short by a reset, a hint and another tap still come to rest in the cells.
TEST_F(TileExtent540, TurnsCutShortByResetAndHintComeToRestInTheirCells) {
  for (int level : {1, 5, 12}) {
    Start(2, level);
    const auto taps = SolveByTaps(Model().CurrentLevel());
    ASSERT_TRUE(taps);
    ASSERT_GE(taps->size(), 2u);
    for (size_t i = 0; i < taps->size() && i < 4; ++i) TapCell((*taps)[i]);
    SendShell(UIEventType::UI_Game_Reset);
    Frames(1);
    TapCell((*taps)[0]);
    SendShell(UIEventType::UI_Game_Hint);
    TapCell((*taps)[1]);
    SendShell(UIEventType::UI_Game_Reset);
    Seconds(1.5);
    EXPECT_GT(ExpectPipesInTheirCells("2/" + std::to_string(level) + " after the resets"), 0);
  }
}

}  // namespace
}  // namespace plumber_play
