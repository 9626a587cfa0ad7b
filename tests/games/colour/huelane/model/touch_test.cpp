// The board's pointer: frames of a press become taps, holds and drags.
#include <gtest/gtest.h>

#include "games/colour/huelane/model/huelane_touch.h"

namespace Huelane {
namespace {

// The last field is 1 only on the two ends, so the three cells between start empty and their
// colours wait on SELECT tiles.
constexpr const char* kRow = "0|5|0,0,0,-1,FF0000,1;1,1,0,-1,BF0040,0;2,2,0,-1,800080,0;3,3,0,-1,4000BF,0;4,4,0,-1,0000FF,1";

struct Pointer {
  Pointer() : random(2) { game.BuildBoard(*HuelaneLevel::Parse(kRow), random); }
  // A press on `from`, held for `seconds` in frames of 1/30 s, moved onto `to`, released there.
  void Press(std::optional<int> from, std::optional<int> to, double seconds) {
    // The flags after the game are press begun, pointer down and press released; the last argument
    // says the pointer is over the shell.
    touch.OnFrame(game, true, true, false, from, time, false);
    const double end = time + seconds;
    // The 1e-9 keeps rounding in the summed time from dropping the last frame: 0.2 gives six held
    // frames, 0.05 gives one.
    while (time + 1.0 / 30 <= end + 1e-9) {
      time += 1.0 / 30;
      touch.OnFrame(game, false, true, false, from, time, false);
    }
    // The pointer reaches `to` while still down, one frame before the release, so a drag is seen
    // over its target first.
    time += 1.0 / 30;
    touch.OnFrame(game, false, true, false, to, time, false);
    time += 1.0 / 30;
    touch.OnFrame(game, false, false, true, to, time, false);
  }
  // Gives 0 when no SELECT tile shows the colour, so look the tile up before its colour is moved.
  int SelectWith(const std::string& color) const {
    for (const HuelaneTile& tile : game.Tiles()) {
      if (tile.type == HuelaneItemKind::SELECT && tile.cell.filledColor == color) return tile.id;
    }
    return 0;
  }
  engine::Random random;
  HuelaneGame game;
  HuelaneTouch touch;
  double time = 0;
};

TEST(HuelaneTouchTest, AShortPressIsATapAndTwoTapsSwap) {
  Pointer p;
  const int source = p.SelectWith("BF0040");
  p.Press(source, source, 0.05);
  EXPECT_EQ(p.game.SelectedItem(), source);
  EXPECT_TRUE(p.game.RingShown());
  p.Press(2, 2, 0.0);
  EXPECT_EQ(p.game.Tile(2)->cell.filledColor, "BF0040");
  EXPECT_FALSE(p.touch.IsDown());
}

TEST(HuelaneTouchTest, AHeldTileDragsOntoAnother) {
  Pointer p;
  const int source = p.SelectWith("800080");
  p.Press(source, 3, 0.2);
  EXPECT_EQ(p.game.Tile(3)->cell.filledColor, "800080");
  // Tile 3 was empty, so the exchange leaves the source without a colour.
  EXPECT_FALSE(p.game.Tile(source)->hasColor());
  EXPECT_FALSE(p.game.SelectedItem());
  EXPECT_FALSE(p.game.DownController());
}

TEST(HuelaneTouchTest, ADragReleasedOverTheBackgroundIsCancelled) {
  Pointer p;
  const int source = p.SelectWith("800080");
  p.Press(source, std::nullopt, 0.2);
  EXPECT_FALSE(p.game.SelectedItem());
  EXPECT_EQ(p.game.Tile(source)->cell.filledColor, "800080");
  // Held on itself and released there: selected again by the tap.
  p.Press(source, source, 0.3);
  EXPECT_EQ(p.game.SelectedItem(), source);
}

TEST(HuelaneTouchTest, PressesOverTheShellAreNotTheBoards) {
  Pointer p;
  const int source = p.SelectWith("800080");
  // By its length, 0.05 s on one tile, this press would be a tap; only the last argument rules it
  // out.
  p.touch.OnFrame(p.game, true, true, false, source, 0, true);
  p.touch.OnFrame(p.game, false, false, true, source, 0.05, true);
  EXPECT_FALSE(p.game.SelectedItem());
  EXPECT_FALSE(p.touch.IsDown());
}

}  // namespace
}  // namespace Huelane
