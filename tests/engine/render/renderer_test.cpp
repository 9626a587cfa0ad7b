/*
 * Draws small command lists offscreen and judges the renderer by the pixels it reads back. Most
 * tests go through the fixture's Draw, which fills a list, renders it into a newly made target and
 * returns the image; the colour helpers then probe single pixels or count matching ones. Tests
 * about what the renderer keeps between frames hold one target of their own and render to it
 * repeatedly. Sprites come from the process-wide SpriteRegistry, where a name registered by one
 * test stays registered for the tests after it, so each test that registers uses a name of its
 * own. The last tests check PNG files and the registry's painting without the fixture.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/render/sprites.h"
#include "engine/render/text.h"

namespace engine {
namespace {

// About (0.04, 0.08, 0.12). Each colour the tests look for is more than 0.1 away from it in at
// least one channel, so neither tolerance below can take one for the other.
const Color kBackground = Color::FromBytes(10, 20, 30);

// A small offscreen target that draws one list and hands back the pixels.
class Offscreen : public ::testing::Test {
 protected:
  // Each call makes a new target, so nothing of an earlier picture or renderer carries over. The
  // clear colour is set before fill runs, which lets fill replace it. When no target can be made,
  // the image comes back empty.
  Image Draw(const std::function<void(DrawList&)>& fill, int w = 120, int h = 80) {
    DrawList list;
    list.SetClearColor(kBackground);
    fill(list);
    target_ = OffscreenTarget::Create(w, h);
    if (!target_) return {};
    target_->Render(list);
    return target_->ReadPixels();
  }

  // Compares each channel, alpha included. The default 0.03 is about 7 steps of 255, enough for
  // rounding in blending but not for a visibly different colour.
  static bool Near(Color a, Color b, float tolerance = 0.03f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance && std::fabs(a.a - b.a) <= tolerance;
  }
  // Pixels that differ from the background.
  static int Inked(const Image& image) {
    int n = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) n += Near(image.At(x, y), kBackground) ? 0 : 1;
    }
    return n;
  }
  // The tolerance is wider than Near's default, about 25 steps of 255, so pixels slightly blended
  // at an edge still count as the colour.
  static int Count(const Image& image, Color color) {
    int n = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) n += Near(image.At(x, y), color, 0.1f) ? 1 : 0;
    }
    return n;
  }

  // The target of the latest Draw, kept after it returns so that a test can go on using its
  // renderer or read it again.
  std::unique_ptr<OffscreenTarget> target_;
};

// A rect is x, y, width, height and excludes its far edges: {10, 20, 30, 40} covers columns 10 to
// 39 and rows 20 to 59, so column 40 and row 60 are background.
TEST_F(Offscreen, AFilledRectCoversExactlyItsPixels) {
  const Color red{1, 0, 0, 1};
  const Image image = Draw([&](DrawList& l) { l.FillRect({10, 20, 30, 40}, red); });
  // Ends the test before any pixel is looked up if Draw gave back an empty image.
  ASSERT_EQ(image.width, 120);
  EXPECT_TRUE(Near(image.At(10, 20), red));
  EXPECT_TRUE(Near(image.At(39, 59), red));
  EXPECT_TRUE(Near(image.At(9, 20), kBackground));
  EXPECT_TRUE(Near(image.At(40, 20), kBackground));
  EXPECT_TRUE(Near(image.At(10, 60), kBackground));
  // The probes above look at corners; the total of 1200 also rules out holes inside and stray
  // pixels elsewhere.
  EXPECT_EQ(Count(image, red), 30 * 40);
}

TEST_F(Offscreen, LaterKeysDrawOnTopAndClipsAndGroupAlphaApply) {
  const Color red{1, 0, 0, 1};
  const Color blue{0, 0, 1, 1};
  const Image image = Draw([&](DrawList& l) {
    // Key {2, 0} sorts after {1, 0}, so red ends on top although blue was added after it. The
    // clipped and the half-transparent rects below also run under key {1, 0}, but they lie clear
    // of this square.
    l.SetSortKey({2, 0});
    l.FillRect({0, 0, 40, 40}, red);
    l.SetSortKey({1, 0});
    l.FillRect({0, 0, 40, 40}, blue);  // added later, drawn first
    // The clip spans columns 60 to 69 and rows 0 to 9, while the rect filled under it starts at
    // column 50. Just the overlap may show: (65, 5) is inside, (55, 5) is left of the clip and
    // (65, 15) is below it.
    l.PushClip({60, 0, 10, 10});
    l.FillRect({50, 0, 40, 40}, red);
    l.PopClip();
    // The group alpha applies to an opaque colour here, so white must come out halfway to the
    // background.
    l.PushAlpha(0.5f);
    l.FillRect({100, 0, 20, 20}, Color::White());
    l.PopAlpha();
  });
  EXPECT_TRUE(Near(image.At(20, 20), red));
  EXPECT_TRUE(Near(image.At(65, 5), red));
  EXPECT_TRUE(Near(image.At(55, 5), kBackground));
  EXPECT_TRUE(Near(image.At(65, 15), kBackground));
  // Halfway from the background to white is about (0.52, 0.54, 0.56).
  const Color half = Lerp(kBackground, Color::White(), 0.5f);
  EXPECT_TRUE(Near(image.At(110, 10), half)) << image.At(110, 10).r;
}

TEST_F(Offscreen, ASpriteIsDrawnInCodeTintedAndShaped) {
  const Color green{0, 1, 0, 1};
  const Image image = Draw([&](DrawList& l) { l.DrawSprite("Circle", {0, 0, 80, 80}, green); });
  // In an 80 by 80 rect the circle has its centre at (40, 40) and a radius of 40. The pixel (40,
  // 2) is 38 away and inside, while (1, 1) is about 55 away and outside.
  EXPECT_TRUE(Near(image.At(40, 40), green));
  EXPECT_TRUE(Near(image.At(1, 1), kBackground)) << "a circle leaves its corners empty";
  EXPECT_TRUE(Near(image.At(40, 2), green));
}

TEST_F(Offscreen, FilledAndSlicedImagesShowTheRightPart) {
  const Color white = Color::White();
  SpriteCommand fill;
  fill.sprite = "White";
  fill.rect = {0, 0, 40, 40};
  fill.type = ImageType::Filled;
  fill.fillMethod = FillMethod::Horizontal;
  // Half of 40 pixels leaves columns 0 to 19 filled, so column 5 is white and column 35 is not.
  fill.fillAmount = 0.5f;
  // Copies the sprite, type and other settings of the horizontal fill, then changes what differs.
  // The rect moves 40 to the right so that the two pictures do not overlap.
  SpriteCommand radial = fill;
  radial.rect = {40, 0, 40, 40};
  radial.fillMethod = FillMethod::Radial360;
  radial.fillOrigin = 2;  // from the top
  // The centre of this rect is (60, 20). A quarter turn covers (70, 10), while (50, 10) to the
  // left and (70, 30) below stay empty.
  radial.fillAmount = 0.25f;
  radial.fillClockwise = true;
  SpriteCommand sliced;
  sliced.sprite = "RoundedRect";
  sliced.rect = {0, 40, 120, 40};
  sliced.type = ImageType::Sliced;
  // The rect is three times as wide as it is high. Without fixed borders the corners would be
  // stretched along with the middle.
  sliced.border = {12, 12, 12, 12};
  const Image image = Draw([&](DrawList& l) {
    l.Add(fill);
    l.Add(radial);
    l.Add(sliced);
  });
  EXPECT_TRUE(Near(image.At(5, 20), white));
  EXPECT_TRUE(Near(image.At(35, 20), kBackground));
  // A quarter clockwise from the top is the top-right quadrant.
  EXPECT_TRUE(Near(image.At(70, 10), white));
  EXPECT_TRUE(Near(image.At(50, 10), kBackground));
  EXPECT_TRUE(Near(image.At(70, 30), kBackground));
  // The rounded corners stay round however wide the rect is stretched.
  EXPECT_TRUE(Near(image.At(0, 40), kBackground));
  EXPECT_TRUE(Near(image.At(60, 60), white));
  // Column 119 is the last one of the rect; at mid height, between the rounded corners, the white
  // must reach it.
  EXPECT_TRUE(Near(image.At(119, 60), white));
}

TEST_F(Offscreen, MirroringAndRotationTurnThePicture) {
  const Color white = Color::White();
  // Renders the same triangle afresh for each pose, so the three pictures differ in nothing but
  // the flip and the rotation.
  auto triangle = [&](bool flipY, float rotation) {
    return Draw([&](DrawList& l) {
      SpriteCommand c;
      c.sprite = "Triangle";  // apex at the top, base along the bottom
      c.rect = {0, 0, 40, 40};
      c.flipY = flipY;
      c.rotation = rotation;
      l.Add(c);
    });
  };
  const Image upright = triangle(false, 0);
  // Near the left edge the base is inked and the space beside the apex is not. A flip sends row y
  // to 39 - y, so the results at rows 2 and 37 trade places.
  EXPECT_TRUE(Near(upright.At(2, 37), white));
  EXPECT_TRUE(Near(upright.At(2, 2), kBackground));
  const Image mirrored = triangle(true, 0);
  EXPECT_TRUE(Near(mirrored.At(2, 2), white));
  EXPECT_TRUE(Near(mirrored.At(2, 37), kBackground));
  // Half a turn about the centre shows the same as the mirror, up to the edges' smoothing.
  const Image turned = triangle(false, 180);
  // A half turn also swaps left and right, which does not show because the triangle is symmetric.
  EXPECT_TRUE(Near(turned.At(3, 3), white, 0.1f));
  EXPECT_TRUE(Near(turned.At(3, 36), kBackground, 0.1f));
}

TEST_F(Offscreen, AnUnknownSpriteDrawsAVisiblePlaceholderAndIsLoggedOnce) {
  // Must exist before the first draw. It spans both draws, and each of them has its own target, so
  // logging once per target would already give two mentions.
  LogCapture capture;
  auto draw = [](DrawList& l) { l.DrawSprite("Sprites/NeverRegistered", {0, 0, 64, 64}); };
  const Image first = Draw(draw);
  const Image second = Draw(draw);
  // The sprite covers 64 * 64 = 4096 pixels; 500 is a loose lower bound that does not depend on
  // the size of the checks.
  EXPECT_GT(Count(first, Color{1, 0, 1, 1}), 500) << "the magenta checker shows";
  EXPECT_EQ(first.pixels, second.pixels);
  int mentions = 0;
  for (const auto& line : capture.Lines()) {
    mentions += line.text.find("Sprites/NeverRegistered") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(mentions, 1);
  // A registered picture of the same size is not the placeholder.
  const Image known = Draw([](DrawList& l) { l.DrawSprite("Star", {0, 0, 64, 64}); });
  EXPECT_EQ(Count(known, Color{1, 0, 1, 1}), 0);
}

// The renderer keeps what it looked up of a sprite; a registration made between two frames of
// the same target must still show on the second one.
TEST_F(Offscreen, ASpriteRegisteredBetweenFramesIsDrawnOnTheNextFrame) {
  // Draw would make a new target for each frame, and with it a new renderer that has kept nothing.
  // This test needs the same one throughout.
  auto target = OffscreenTarget::Create(64, 64);
  ASSERT_TRUE(target);
  DrawList list;
  list.SetClearColor(kBackground);
  list.DrawSprite("Sprites/RegisteredLate", {0, 0, 64, 64});
  target->Render(list);
  EXPECT_GT(Count(target->ReadPixels(), Color{1, 0, 1, 1}), 500) << "first the placeholder";

  SpriteInfo info;
  info.width = 64;
  info.height = 64;
  info.paint = [](PictureCanvas& c) { c.FillRect(c.Bounds(), Color{0, 1, 0, 1}); };
  SpriteRegistry::Instance().Register("Sprites/RegisteredLate", info);
  // The list is the same one as before, so any change in the picture comes from the registration.
  target->Render(list);
  const Image image = target->ReadPixels();
  EXPECT_EQ(Count(image, Color{1, 0, 1, 1}), 0);
  EXPECT_TRUE(Near(image.At(32, 32), Color{0, 1, 0, 1}));

  // A new design size changes how an aspect-keeping image is fitted, on the same target.
  info.width = 64;
  info.height = 16;
  SpriteRegistry::Instance().Register("Sprites/RegisteredLate", info);
  DrawList kept;
  kept.SetClearColor(kBackground);
  SpriteCommand sprite;
  sprite.sprite = "Sprites/RegisteredLate";
  sprite.rect = {0, 0, 64, 64};
  // The 64 by 16 picture fits the 64 by 64 rect as a band 16 high. Centred, it covers rows 24 to
  // 39: row 32 is green and row 4 is background.
  sprite.preserveAspect = true;
  kept.Add(sprite);
  target->Render(kept);
  const Image fitted = target->ReadPixels();
  EXPECT_TRUE(Near(fitted.At(32, 32), Color{0, 1, 0, 1}));
  EXPECT_TRUE(Near(fitted.At(32, 4), kBackground)) << "a 4:1 picture leaves the top empty";
}

TEST_F(Offscreen, TextDrawsGlyphsInItsColourAndAlignment) {
  const Color yellow{1, 1, 0, 1};
  const Image left = Draw([&](DrawList& l) {
    l.DrawText("Hello", {0, 0, 120, 80}, 24, yellow, HAlign::Left, VAlign::Top);
  });
  const Image right = Draw([&](DrawList& l) {
    l.DrawText("Hello", {0, 0, 120, 80}, 24, yellow, HAlign::Right, VAlign::Bottom);
  });
  // Pixels at the edge of a glyph are mixed with the background, so this counts the solid parts,
  // which must have the asked colour.
  EXPECT_GT(Count(left, yellow), 50);
  // Counts whatever differs from the background inside x0 to x1 and y0 to y1, the ends excluded,
  // so smoothed glyph edges count too.
  auto inkedIn = [&](const Image& image, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) n += Near(image.At(x, y), kBackground) ? 0 : 1;
    }
    return n;
  };
  // The same two corner blocks are checked in both pictures. Each must hold ink in the one its
  // alignment names and none in the opposite one.
  EXPECT_GT(inkedIn(left, 0, 0, 40, 30), 20);
  EXPECT_EQ(inkedIn(left, 80, 50, 120, 80), 0);
  EXPECT_EQ(inkedIn(right, 0, 0, 40, 30), 0);
  EXPECT_GT(inkedIn(right, 80, 50, 120, 80), 20);
}

TEST_F(Offscreen, ATextChangedBetweenFramesIsDrawnAfresh) {
  // One target serves all four frames, so whatever its renderer keeps of a text is in play from
  // the second frame on.
  auto target = OffscreenTarget::Create(120, 40);
  ASSERT_TRUE(target);
  auto frame = [&](const char* text, Color color) {
    DrawList list;
    list.SetClearColor(kBackground);
    list.DrawText(text, {0, 0, 120, 40}, 24, color);
    target->Render(list);
    return target->ReadPixels();
  };
  const Image first = frame("Level 1", Color::White());
  const Image again = frame("Level 1", Color::White());
  const Image changed = frame("Level 2", Color::White());
  // Differs from the frame before in colour alone. A kept picture found by its text without its
  // colour would come out white here.
  const Image recoloured = frame("Level 2", Color{1, 0, 0, 1});
  EXPECT_EQ(first.pixels, again.pixels);
  EXPECT_NE(first.pixels, changed.pixels);
  EXPECT_EQ(Count(changed, Color{1, 0, 0, 1}), 0);
  EXPECT_GT(Count(recoloured, Color{1, 0, 0, 1}), 30);
}

TEST_F(Offscreen, CjkTextDrawsRealGlyphsNotMissingGlyphBoxes) {
  auto draw = [&](const char* text) {
    return Draw([&](DrawList& l) {
      l.DrawText(text, {0, 0, 120, 80}, 40, Color::White(), HAlign::Left, VAlign::Top);
    });
  };
  // Two characters the Latin font lacks: with the CJK family they must differ from each
  // other; drawn as missing-glyph boxes (private-use code points) they look alike.
  const Image ni = draw("\u4F60");
  const Image hao = draw("\u597D");
  const Image box1 = draw("\uE000");
  const Image box2 = draw("\uE001");
  // Blank pictures would make the comparisons below worthless: two empty boxes are equal, and an
  // empty one differs from any glyph.
  ASSERT_GT(Inked(ni), 50);
  ASSERT_GT(Inked(box1), 0);
  EXPECT_EQ(box1.pixels, box2.pixels) << "missing glyphs draw the same box";
  EXPECT_NE(ni.pixels, hao.pixels);
  EXPECT_NE(ni.pixels, box1.pixels);
}

TEST_F(Offscreen, LinesAndMeshesDrawWhereTheirPointsAre) {
  const Color red{1, 0, 0, 1};
  LineCommand line;
  line.points = {{10, 10}, {110, 10}};
  // A single width and a single colour serve the whole line, as the mesh's single colour serves
  // all three vertices. At width 6 the line covers roughly rows 7 to 13.
  line.widths = {6};
  line.colors = {red};
  MeshCommand mesh;
  mesh.vertices = {{10, 30}, {110, 30}, {10, 78}};
  mesh.indices = {0, 1, 2, 0, 1, 99};  // the second triangle names a vertex that is not there
  mesh.colors = {Color::White()};
  const Image image = Draw([&](DrawList& l) {
    l.Add(line);
    l.Add(mesh);
  });
  EXPECT_TRUE(Near(image.At(60, 10), red));
  EXPECT_TRUE(Near(image.At(60, 20), kBackground));
  // The slanted edge runs from (110, 30) to (10, 78). At column 20 it is at row 73, so row 40 is
  // inside; at column 100 it is near row 35, so row 70 is outside. The bad index must not cost the
  // valid triangle its pixels.
  EXPECT_TRUE(Near(image.At(20, 40), Color::White()));
  EXPECT_TRUE(Near(image.At(100, 70), kBackground));
}

TEST_F(Offscreen, ARenderTextureCapturesAListWithoutTouchingTheTarget) {
  const Color blue{0, 0, 1, 1};
  // Called for the target it leaves in target_; the returned image is not needed.
  Draw([](DrawList& l) { l.FillRect({0, 0, 10, 10}, Color::White()); });
  ASSERT_TRUE(target_);
  DrawList other;
  other.SetClearColor(blue);
  // Made on the target's own renderer, so the capture and the target share one drawing state.
  RenderTexture texture(target_->Renderer(), 32, 16);
  ASSERT_TRUE(texture.Valid());
  const Image captured = texture.Capture(other);
  ASSERT_EQ(captured.width, 32);
  ASSERT_EQ(captured.height, 16);
  EXPECT_TRUE(Near(captured.At(31, 15), blue));
  // Passes if drawing and reading are back on the target after the capture; otherwise the blue of
  // the texture could show up here.
  EXPECT_TRUE(Near(target_->ReadPixels().At(5, 5), Color::White()));
}

TEST(Png, AFrameWrittenAsPngReadsBackTheSame) {
  DrawList list;
  list.SetClearColor(kBackground);
  // The half channel and the sprite's picture bring in values other than 0 and 255, so the byte
  // comparison below covers more than flat primary colours.
  list.FillRect({4, 4, 8, 8}, Color{1, 0.5f, 0, 1});
  list.DrawSprite("Coin", {16, 0, 32, 32});
  const Image image = RenderToImage(list, 48, 32);
  const std::string path =
      (std::filesystem::temp_directory_path() / "cogmere_render_png_test.png").string();
  ASSERT_TRUE(SavePng(image, path));
  const std::optional<Image> read = LoadImage(path);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->width, 48);
  EXPECT_EQ(read->height, 32);
  EXPECT_EQ(read->pixels, image.pixels);
  std::filesystem::remove(path);

  // Starts after the successful save, so the error it finds belongs to the failing one.
  LogCapture capture;
  EXPECT_FALSE(SavePng(image, "/nonexistent-folder/x.png"));
  EXPECT_TRUE(capture.Contains("x.png", LogLevel::Error));
  EXPECT_FALSE(LoadImage("/nonexistent-folder/x.png").has_value());
}

TEST(Sprites, RegisteredPicturesReplaceThePlaceholderAndPaintAtTheAskedSize) {
  SpriteRegistry& registry = SpriteRegistry::Instance();
  // Holds as long as nothing else in the process registers this name first.
  EXPECT_FALSE(registry.Has("Test/Square"));
  SpriteInfo info;
  info.width = 10;
  info.height = 20;
  info.paint = [](PictureCanvas& c) { c.Fill(Color{0, 0, 1, 1}); };
  registry.Register("Test/Square", info);
  EXPECT_TRUE(registry.Has("Test/Square"));
  // Resolve reports the design size, 10 by 20, while Paint follows the size it is asked for, here
  // 7 by 9.
  EXPECT_EQ(registry.Resolve("Test/Square").height, 20);
  const Image painted = registry.Paint("Test/Square", 7, 9);
  EXPECT_EQ(painted.width, 7);
  EXPECT_EQ(painted.height, 9);
  EXPECT_EQ(painted.At(3, 4), (Color{0, 0, 1, 1}));
  for (const char* name : {"RoundedRect", "Circle", "Ring", "Arrow", "Star", "Lock", "Coin",
                           "Check", "Cross", "Gear", "PipeStraight", "PipeCorner", "Music"}) {
    EXPECT_TRUE(registry.Has(name)) << name;
    const Image image = registry.Paint(name, 32, 32);
    int opaque = 0;
    // Pixels are four bytes each with alpha last, so starting at 3 and stepping by 4 visits just
    // the alpha values. Of 1024 pixels, more than 40 but not all must be mostly opaque.
    for (size_t i = 3; i < image.pixels.size(); i += 4) opaque += image.pixels[i] > 128 ? 1 : 0;
    EXPECT_GT(opaque, 40) << name << " paints something";
    EXPECT_LT(opaque, 32 * 32) << name << " is a shape, not a block";
  }
}

// Painted straight into the memory a picture is kept in, a picture has the bytes of the one
// painted into an image of its own.
TEST(Sprites, PaintingIntoKeptMemoryGivesThePicturesBytes) {
  SpriteRegistry& registry = SpriteRegistry::Instance();
  for (const char* name : {"Circle", "Coin", "RoundedFrame", "Music", "Placeholder"}) {
    SCOPED_TRACE(name);
    const Image own = registry.Paint(name, 45, 31);
    // Four bytes a pixel with no gap between rows, 45 * 31 * 4 = 5580 in all. The sides are odd
    // and unequal, so swapped sides or padded rows would change the bytes.
    std::vector<uint8_t> kept(static_cast<size_t>(45) * 31 * 4, 0);
    registry.PaintInto(name, 45, 31, kept.data());
    EXPECT_EQ(kept, own.pixels);
  }
}

}  // namespace
}  // namespace engine
