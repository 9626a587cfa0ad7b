// Drawing only what changed: a renderer over its own surface that draws one frame after
// another with RenderChanges must end with the pixels a full drawing of the last list gives,
// hand back areas that cover no more than the change needs, and keep what it holds of its
// pictures under its budget.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;

// A screen with what the program's screens hold: a backdrop picture, small ones that SDL
// stretches by a pixel (one of them mirrored), a tinted one far larger than the screen, translucent layers, sliced panels, a masked group, a turned picture,
// texts with and without outline, a line, and an icon.
struct Screen {
  float iconX = 40;
  std::string label = "Player level";
  Color clear = Color::FromBytes(30, 40, 60);
  float lineY = 300;
  bool extra = false;
  bool dim = false;
  float badgeY = 250;

  DrawList List() const {
    DrawList list;
    list.SetClearColor(clear);
    list.DrawSprite("Circle", {0, 0, kWidth, kHeight}, Color::White());
    list.DrawSprite("Ring", {150.5f, 200.5f, 40.6f, 40.2f}, Color::White());  // stretched, untinted
    SpriteCommand mirrored;  // stretched and mirrored: SDL draws it, in parts when clipped
    mirrored.sprite = "Ring";
    mirrored.rect = {160.5f, 440.5f, 40.6f, 30.2f};
    mirrored.flipX = true;
    list.Add(mirrored);
    // A tinted backdrop reaching far past the screen, stretched by a pixel.
    list.DrawSprite("Ring", {-400.4f, -300.6f, 1100.3f, 1100.2f}, Color{0.3f, 0.4f, 0.5f, 0.6f});
    list.FillRect({0, 0, kWidth, 60}, Color::FromBytes(40, 120, 200));
    list.FillRect({10, 80, 250, 200}, Color{1, 1, 1, 0.3f}, 16);
    list.PushClip({20, 90, 230, 120});
    list.DrawText(label, {20, 90, 230, 40}, 22, Color::Black(), HAlign::Center);
    list.FillRect({15, 150, 300, 30}, Color{0.9f, 0.2f, 0.2f, 0.6f});
    list.PopClip();
    SpriteCommand gear;
    gear.sprite = "Gear";
    gear.rect = {190, 300, 50, 50};
    gear.rotation = 17;
    gear.color = Color{0.8f, 0.8f, 0.8f, 0.9f};
    list.Add(gear);
    TextCommand outlined;
    outlined.text = "200";
    outlined.rect = {150, 10, 100, 40};
    outlined.size = 26;
    outlined.color = Color::White();
    outlined.outlineWidth = 2;
    outlined.hAlign = HAlign::Right;
    list.Add(outlined);
    list.DrawLine({20, lineY}, {250, lineY + 30}, 5, Color{0.1f, 0.9f, 0.4f, 0.7f});
    MeshCommand mesh;
    mesh.vertices = {{150, 330}, {260, 345}, {160, 360}};
    mesh.colors = {Color{0.9f, 0.3f, 0.6f, 0.8f}, Color{0.3f, 0.3f, 0.9f, 0.8f}, Color{0.9f, 0.9f, 0.1f, 0.8f}};
    list.Add(mesh);
    list.DrawSprite("Star", {iconX, 380, 36, 36}, Color{1, 0.85f, 0.2f, 1});
    if (extra) list.DrawSprite("Coin", {100, 420, 30, 30});
    list.DrawSprite("Check", {170, badgeY, 20, 20}, Color{0.2f, 0.3f, 0.9f, 1});
    if (dim) list.FillRect({0, 0, kWidth, kHeight}, Color{0, 0, 0, 0.5f});
    return list;
  }
};

long long Covered(const std::vector<SDL_Rect>& areas) {
  long long n = 0;
  for (const SDL_Rect& a : areas) n += static_cast<long long>(a.w) * a.h;
  return n;
}

bool Inside(const SDL_Rect& outer, const RectF& inner) {
  return inner.x >= static_cast<float>(outer.x) && inner.y >= static_cast<float>(outer.y) &&
         inner.Right() <= static_cast<float>(outer.x + outer.w) && inner.Bottom() <= static_cast<float>(outer.y + outer.h);
}

TEST(ChangedDrawing, EachChangeIsDrawnInItsAreaAndTheFrameEqualsAFullDrawing) {
  struct Case {
    const char* name;
    std::function<void(Screen&)> change;
    // The most of the screen the areas may cover (a share), and whether it must be all of it.
    double most;
    bool whole;
    std::vector<RectF> mustCover;
  };
  const std::vector<Case> cases = {
      {"the icon moves by a few pixels", [](Screen& s) { s.iconX = 46; }, 0.03, false,
       {{40, 380, 36, 36}, {46, 380, 36, 36}}},
      {"a masked text changes", [](Screen& s) { s.label = "Level 2"; }, 0.12, false, {}},
      {"a line crosses other drawing", [](Screen& s) { s.lineY = 320; }, 0.35, false, {}},
      {"a command comes in", [](Screen& s) { s.extra = true; }, 0.03, false, {{100, 420, 30, 30}}},
      {"a change cuts through a line", [](Screen& s) { s.badgeY = 305; }, 0.06, false, {{170, 305, 20, 20}}},
      {"a change cuts through a turned picture and a mesh", [](Screen& s) { s.badgeY = 335; }, 0.06, false, {}},
      // Our loop blends a picture SDL stretched once, whole: an area may cut into it.
      {"a change cuts into a stretched picture", [](Screen& s) { s.badgeY = 230; }, 0.06, false, {}},
      // SDL stretches a clipped copy in parts: an area that cuts into a stretched picture it
      // draws itself takes it whole.
      {"a change cuts into a mirrored stretched picture", [](Screen& s) { s.badgeY = 450; }, 0.06, false,
       {{160.5f, 440.5f, 40.6f, 30.2f}}},
      {"a dimming layer over everything", [](Screen& s) { s.dim = true; }, 1.0, true, {}},
      {"the clear colour changes", [](Screen& s) { s.clear = Color::FromBytes(90, 10, 10); }, 1.0, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto target = OffscreenTarget::Create(kWidth, kHeight);
    ASSERT_TRUE(target);
    SdlRenderer& renderer = target->Renderer();
    Screen screen;
    const std::vector<SDL_Rect> first = renderer.RenderChanges(screen.List());
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(Covered(first), kWidth * kHeight) << "the first frame is drawn whole";
    EXPECT_TRUE(renderer.RenderChanges(screen.List()).empty()) << "nothing changed, nothing drawn";

    c.change(screen);
    const std::vector<SDL_Rect> areas = renderer.RenderChanges(screen.List());
    ASSERT_FALSE(areas.empty());
    if (c.whole) {
      ASSERT_EQ(areas.size(), 1u);
      EXPECT_EQ(Covered(areas), kWidth * kHeight);
    } else {
      EXPECT_LE(static_cast<double>(Covered(areas)), c.most * kWidth * kHeight);
    }
    for (size_t i = 0; i < areas.size(); ++i) {
      for (size_t j = i + 1; j < areas.size(); ++j) EXPECT_FALSE(SDL_HasIntersection(&areas[i], &areas[j]));
    }
    for (const RectF& r : c.mustCover) {
      bool held = false;
      for (const SDL_Rect& a : areas) held = held || Inside(a, r);
      EXPECT_TRUE(held) << r.x << "," << r.y;
    }
    EXPECT_EQ(target->ReadPixels().pixels, RenderToImage(screen.List(), kWidth, kHeight).pixels);
  }
}

// A run of frames that keep changing in small ways, as a screen with a tween does: after
// every one the picture is the full drawing's.
TEST(ChangedDrawing, ARunOfSmallChangesStaysTheFullDrawingFrameByFrame) {
  auto target = OffscreenTarget::Create(kWidth, kHeight);
  ASSERT_TRUE(target);
  Screen screen;
  for (int frame = 0; frame < 12; ++frame) {
    SCOPED_TRACE(frame);
    screen.iconX = 40 + static_cast<float>(frame) * 3.5f;
    screen.lineY = 300 + static_cast<float>(frame % 4) * 7;
    screen.extra = frame % 3 == 0;
    screen.label = frame % 5 == 0 ? "Player level" : "Level " + std::to_string(frame);
    target->Renderer().RenderChanges(screen.List());
    ASSERT_EQ(target->ReadPixels().pixels, RenderToImage(screen.List(), kWidth, kHeight).pixels);
  }
  // A full drawing in between is not lost on the next change.
  target->Render(screen.List());
  screen.iconX = 10;
  target->Renderer().RenderChanges(screen.List());
  EXPECT_EQ(target->ReadPixels().pixels, RenderToImage(screen.List(), kWidth, kHeight).pixels);
}

// A dialog over a screen, as the program's home with its daily rewards: an opaque backdrop
// over the clear, a card with a picture and a text, a dimming layer and an opaque panel that
// hides most of them, and stretched pictures that SDL draws itself, which the panel cuts into.
struct Dialog {
  bool open = true;
  float panelY = 120;
  float starX = 100;
  std::string hidden = "Under the panel";
  std::string title = "Daily rewards";

  DrawList List() const {
    DrawList list;
    list.SetClearColor(Color::FromBytes(30, 40, 60));
    list.DrawSprite("White", {0, 0, kWidth, kHeight}, Color::FromBytes(245, 245, 245));
    list.FillRect({20, 100, 230, 200}, Color::FromBytes(255, 77, 196), 24);
    list.DrawSprite("Star", {starX, 150, 40, 40});
    list.DrawText(hidden, {60, 200, 150, 30}, 18, Color::Black());
    SpriteCommand mirrored;
    mirrored.sprite = "Ring";
    mirrored.rect = {100.5f, 300.5f, 60.6f, 70.2f};
    mirrored.flipX = true;
    list.Add(mirrored);
    // Stretched past its mask: SDL draws it, in parts when clipped.
    list.PushClip({175, 290, 80, 60});
    list.DrawSprite("Ring", {170.5f, 280.5f, 100.6f, 90.2f});
    list.PopClip();
    list.FillRect({0, 400, kWidth, 40}, Color::FromBytes(40, 120, 200));
    if (open) {
      list.FillRect({0, 0, kWidth, kHeight}, Color{0, 0, 0, 0.6f});
      list.FillRect({10, panelY, 250, 220}, Color::FromBytes(70, 74, 80), 20);
      list.DrawText(title, {20, panelY + 10, 230, 30}, 22, Color::White(), HAlign::Center);
    }
    return list;
  }
};

TEST(HiddenDrawing, AFrameDrawnWholeLeavesOutWhatLaterOpaqueDrawingHides) {
  auto target = OffscreenTarget::Create(kWidth, kHeight);
  ASSERT_TRUE(target);
  SdlRenderer& renderer = target->Renderer();
  Dialog dialog;
  renderer.RenderChanges(dialog.List());
  const int first = renderer.LastStats().commands;
  // Drawn whole again (the window lost its picture): what the first frame learnt holds.
  renderer.Invalidate();
  const std::vector<SDL_Rect> areas = renderer.RenderChanges(dialog.List());
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_EQ(Covered(areas), kWidth * kHeight);
  EXPECT_LT(renderer.LastStats().commands, first) << "the picture and the text under the panel are not drawn";
  EXPECT_EQ(target->ReadPixels().pixels, RenderToImage(dialog.List(), kWidth, kHeight).pixels);
}

// Changes under the panel, around it, of the panel itself, and the dialog closing and opening:
// after every frame the picture is the full drawing's.
TEST(HiddenDrawing, ChangesUnderAndAroundOpaqueDrawingStayTheFullDrawing) {
  auto target = OffscreenTarget::Create(kWidth, kHeight);
  ASSERT_TRUE(target);
  SdlRenderer& renderer = target->Renderer();
  const std::vector<std::function<void(Dialog&)>> changes = {
      [](Dialog& d) { d.starX = 110; },                       // under the panel
      [](Dialog& d) { d.hidden = "Still under it"; },          // under the panel
      [](Dialog& d) { d.title = "Rewards"; },                  // on the panel
      [](Dialog& d) { d.panelY = 200; },                       // uncovers the card's top
      [](Dialog& d) { d.starX = 30; },                         // half out of the panel's cover
      [](Dialog& d) { d.panelY = 60; },                        // covers other parts
      [](Dialog& d) { d.open = false; },                       // everything shows again
      [](Dialog& d) { d.starX = 150; },
      [](Dialog& d) { d.open = true; },
      [&renderer](Dialog&) { renderer.Invalidate(); },
      [](Dialog& d) { d.panelY = 315; },                       // cuts through the mirrored picture
      [](Dialog& d) { d.panelY = 250; },
  };
  Dialog dialog;
  renderer.RenderChanges(dialog.List());
  for (size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(i);
    changes[i](dialog);
    renderer.RenderChanges(dialog.List());
    ASSERT_EQ(target->ReadPixels().pixels, RenderToImage(dialog.List(), kWidth, kHeight).pixels);
  }
}

// SDL stretches a copy that reaches past its mask itself, and a narrower clip moves its
// samples: one that later opaque drawing hides in part is drawn whole under it, not in pieces
// around it, so that what shows of it is a full drawing's pixels. Wherever the hiding part lies.
TEST(HiddenDrawing, AStretchSdlMakesIsDrawnWholeUnderWhatHidesPartOfIt) {
  struct Case {
    const char* name;
    RectF hiding;  // opaque, over a part of the stretched picture
  };
  const std::vector<Case> cases = {
      {"its lower left: an L shows", {0, 170, 150, 200}},
      {"its top: a band below shows", {0, 0, kWidth, 160}},
      {"its right: a band on the left shows", {120, 0, 150, kHeight}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list;
    list.SetClearColor(Color::FromBytes(30, 40, 60));
    list.DrawSprite("White", {0, 0, kWidth, kHeight}, Color::FromBytes(245, 245, 245));
    list.PushClip({40, 100, 160, 160});
    list.DrawSprite("Ring", {30.5f, 90.5f, 180.6f, 190.6f}, Color{0.9f, 0.6f, 0.3f, 1});
    list.PopClip();
    list.FillRect(c.hiding, Color::FromBytes(70, 74, 80));
    auto target = OffscreenTarget::Create(kWidth, kHeight);
    ASSERT_TRUE(target);
    SdlRenderer& renderer = target->Renderer();
    renderer.RenderChanges(list);
    // Drawn whole again, knowing now where the fill hides it.
    renderer.Invalidate();
    renderer.RenderChanges(list);
    EXPECT_EQ(target->ReadPixels().pixels, RenderToImage(list, kWidth, kHeight).pixels);
  }
}

// A picture hidden under the panel is still in use: a change on the panel that draws none of
// it does not let it be dropped (and painted again when it shows).
TEST(HiddenDrawing, APictureHiddenUnderOpaqueDrawingStaysKept) {
  auto target = OffscreenTarget::Create(kWidth, kHeight);
  ASSERT_TRUE(target);
  SdlRenderer& renderer = target->Renderer();
  auto list = [](const std::string& title) {
    DrawList l;
    l.DrawSprite("Circle", {0, 0, kWidth, kHeight});
    l.FillRect({10, 120, 250, 220}, Color::FromBytes(70, 74, 80), 20);
    l.DrawText(title, {60, 200, 150, 30}, 22, Color::White(), HAlign::Center);
    return l;
  };
  renderer.RenderChanges(list("Daily rewards"));
  renderer.SetKeptBytesLimit(1000);
  renderer.RenderChanges(list("Rewards"));
  renderer.RenderChanges(list("Daily rewards"));
  renderer.Invalidate();
  renderer.RenderChanges(list("Daily rewards"));
  EXPECT_EQ(renderer.LastStats().textureUploads, 0);
  EXPECT_EQ(target->ReadPixels().pixels, RenderToImage(list("Daily rewards"), kWidth, kHeight).pixels);
}

// Frames drawn only where the icon moved draw none of the rest, but what they still show is in
// use: a long run of them, past the budget or the pictures' lifetime, drops none of it, and the
// whole frame that follows (the window lost its picture) makes no picture again. A picture the
// list no longer shows goes as before.
TEST(KeptPictures, PicturesShownStayKeptThroughFramesDrawnInPart) {
  struct Case {
    const char* name;
    size_t limit;
    int frames;
  };
  const std::vector<Case> cases = {
      {"past a small budget", 1000, 40},
      {"past the lifetime of a picture not drawn", SdlRenderer::kDefaultKeptBytes, 160},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto target = OffscreenTarget::Create(kWidth, kHeight);
    ASSERT_TRUE(target);
    SdlRenderer& renderer = target->Renderer();
    Screen screen;
    screen.extra = true;  // a coin, which leaves the list below
    renderer.RenderChanges(screen.List());
    const size_t kept = renderer.LastStats().keptBytes;
    renderer.SetKeptBytesLimit(c.limit);
    for (int frame = 1; frame <= c.frames; ++frame) {
      screen.iconX = 40 + static_cast<float>(frame % 8);
      const std::vector<SDL_Rect> areas = renderer.RenderChanges(screen.List());
      ASSERT_EQ(areas.size(), 1u) << frame;
      ASSERT_LT(Covered(areas), kWidth * kHeight / 20) << frame;
    }
    EXPECT_GE(renderer.LastStats().keptBytes, kept);
    renderer.Invalidate();
    const std::vector<SDL_Rect> whole = renderer.RenderChanges(screen.List());
    EXPECT_EQ(Covered(whole), kWidth * kHeight);
    EXPECT_EQ(renderer.LastStats().textureUploads, 0);
    EXPECT_EQ(renderer.LastStats().loopPictures, 0);
    EXPECT_EQ(target->ReadPixels().pixels, RenderToImage(screen.List(), kWidth, kHeight).pixels);

    // The coin leaves the list: after a few frames its picture is gone, and made again when it
    // comes back.
    const size_t withCoin = renderer.LastStats().keptBytes;
    screen.extra = false;
    for (int frame = 0; frame < 3; ++frame) {
      screen.iconX = 50 + static_cast<float>(frame);
      renderer.RenderChanges(screen.List());
    }
    if (c.limit < kept) {
      EXPECT_LT(renderer.LastStats().keptBytes, withCoin);
      screen.extra = true;
      renderer.RenderChanges(screen.List());
      EXPECT_EQ(renderer.LastStats().textureUploads, 1);
      EXPECT_EQ(target->ReadPixels().pixels, RenderToImage(screen.List(), kWidth, kHeight).pixels);
    }
  }
}

// The kept pictures stay under the budget, the one drawn longest ago going first, while what
// the last frame drew stays.
TEST(KeptPictures, PastTheBudgetTheLeastRecentlyDrawnGoFirst) {
  auto target = OffscreenTarget::Create(200, 200);
  ASSERT_TRUE(target);
  SdlRenderer& renderer = target->Renderer();
  auto draw = [&](const std::vector<std::string>& sprites) {
    DrawList list;
    float x = 0;
    for (const std::string& name : sprites) {
      list.DrawSprite(name, {x, 0, 100, 100}, Color{1, 1, 1, 0.5f});
      x += 10;
    }
    target->Render(list);
    return renderer.LastStats().textureUploads;
  };
  // One picture of 100 x 100 holds 40 kB of texels (once: our loops read the texture's own)
  // and a little as runs: two fit, three do not.
  draw({"Star"});
  renderer.SetKeptBytesLimit(110'000);
  EXPECT_EQ(draw({"Circle"}), 1);
  EXPECT_EQ(draw({"Ring"}), 1);
  EXPECT_EQ(draw({"Cross"}), 1);  // over the budget at the next frame's start: Star goes
  draw({"Cross"});
  EXPECT_LE(renderer.LastStats().keptBytes, size_t{110'000});
  EXPECT_EQ(draw({"Ring"}), 0) << "drawn more recently than the one dropped";
  EXPECT_EQ(draw({"Star"}), 1) << "the least recently drawn was dropped";

  // A frame that needs more than the budget keeps all of it while it is drawn.
  renderer.SetKeptBytesLimit(1000);
  EXPECT_EQ(draw({"Star", "Circle", "Ring"}), 2);
  EXPECT_EQ(draw({"Star", "Circle", "Ring"}), 0);
  EXPECT_GT(renderer.LastStats().keptBytes, size_t{1000});
}

// A picture is held once: the texels our loops read are the texture's own, for a painted
// picture, a composed sliced panel and a text run alike.
TEST(KeptPictures, EachPictureIsHeldOnce) {
  struct Case {
    const char* name;
    std::function<void(DrawList&)> draw;
    size_t texels;  // of the pictures the frame keeps
  };
  const std::vector<Case> cases = {
      {"a tinted picture our loop copies", [](DrawList& l) { l.DrawSprite("Star", {0, 0, 100, 100}, Color{1, 1, 1, 0.5f}); },
       100 * 100},
      {"an untinted picture SDL copies", [](DrawList& l) { l.DrawSprite("Star", {0, 0, 100, 100}); }, 100 * 100},
      {"a sliced panel: its picture and the panel composed of it",
       [](DrawList& l) {
         SpriteCommand panel;
         panel.sprite = "RoundedRect";
         panel.type = ImageType::Sliced;
         panel.rect = {0, 0, 150, 80};
         panel.border = {16, 16, 16, 16};
         panel.color = Color{0.2f, 0.4f, 0.8f, 0.9f};
         l.Add(panel);
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto target = OffscreenTarget::Create(200, 200);
    ASSERT_TRUE(target);
    DrawList list;
    c.draw(list);
    target->Render(list);
    const size_t kept = target->Renderer().LastStats().keptBytes;
    if (c.texels > 0) {
      EXPECT_GE(kept, c.texels * 4);
      // A second copy would be as much again; the runs of a small picture are far less.
      EXPECT_LT(kept, c.texels * 4 * 3 / 2);
    } else {
      // The composed panel alone is 150 x 80 texels; its source a small picture.
      EXPECT_GE(kept, size_t{150 * 80 * 4});
      EXPECT_LT(kept, size_t{150 * 80 * 4 * 3 / 2} + 64 * 64 * 4 * 4);
    }
  }
}

// What the budget dropped is made again when it is drawn again, and draws the same pixels.
TEST(KeptPictures, ADroppedPictureIsRebuiltTheSame) {
  auto target = OffscreenTarget::Create(kWidth, kHeight);
  ASSERT_TRUE(target);
  SdlRenderer& renderer = target->Renderer();
  Screen screen;
  renderer.RenderChanges(screen.List());
  const Image first = target->ReadPixels();
  renderer.SetKeptBytesLimit(0);
  DrawList empty;
  empty.SetClearColor(Color::Black());
  renderer.RenderChanges(empty);
  renderer.RenderChanges(empty);
  EXPECT_EQ(renderer.LastStats().keptBytes, 0u) << "everything went";
  renderer.SetKeptBytesLimit(SdlRenderer::kDefaultKeptBytes);
  renderer.RenderChanges(screen.List());
  EXPECT_GT(renderer.LastStats().textureUploads, 3);
  EXPECT_EQ(target->ReadPixels().pixels, first.pixels);
}

// A run of large pictures, one new each frame (a backdrop growing over the screen), stays
// within the budget; past it the picture's last size goes before the next is made, so that
// it is never held twice.
TEST(KeptPictures, TheBudgetHoldsUnderARunOfLargePictures) {
  auto target = OffscreenTarget::Create(540, 960);
  ASSERT_TRUE(target);
  SdlRenderer& renderer = target->Renderer();
  constexpr size_t kLimit = size_t{6} << 20;
  renderer.SetKeptBytesLimit(kLimit);
  for (int side = 700; side <= 1200; side += 100) {
    SCOPED_TRACE(side);
    DrawList list;
    const float s = static_cast<float>(side);
    list.DrawSprite("Circle", {270 - s / 2, 480 - s / 2, s, s}, Color{0.9f, 0.5f, 0.2f, 0.7f});
    list.DrawSprite("Star", {10, 10, 40, 40}, Color{1, 1, 1, 0.5f});
    target->Render(list);
    EXPECT_EQ(renderer.LastStats().textureUploads, side == 700 ? 2 : 1);
    EXPECT_LE(renderer.LastStats().keptBytes, kLimit);
    // Two sizes from 900 on are more than the budget: only the one drawn now is kept, with
    // the small picture drawn beside it.
    if (side >= 900) {
      EXPECT_EQ(renderer.LastStats().textures, 2);
    }
  }
}

// Draws five frames of `frame` on a target of `width` x `height` under a budget of `limit`
// bytes, each drawn by our own loops, and expects the kept pictures within the budget after
// each.
void ExpectWithinTheBudgetFrameByFrame(int width, int height, size_t limit,
                                       const std::function<void(DrawList&, int)>& frame) {
  auto target = OffscreenTarget::Create(width, height);
  ASSERT_TRUE(target);
  SdlRenderer& renderer = target->Renderer();
  renderer.SetKeptBytesLimit(limit);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    DrawList list;
    frame(list, i);
    target->Render(list);
    EXPECT_GT(renderer.LastStats().ownLoops, 0);
    EXPECT_LE(renderer.LastStats().keptBytes, limit);
  }
}

// A tinted backdrop stretched past the target and moving frame by frame is stretched again
// for each placement, and a picture turning is turned again for each angle: past the budget
// the last placement or angle goes before the next is made.
TEST(KeptPictures, AMovingOrTurningPictureLeavesItsLastPlacementBehind) {
  // The picture (701 x 400 texels, shown 700 wide) and one placement's part (300 x 200) fit,
  // two parts do not.
  ExpectWithinTheBudgetFrameByFrame(300, 200, 1'500'000, [](DrawList& list, int i) {
    list.DrawSprite("Circle", {-200.3f - static_cast<float>(i), -100, 700.6f, 400.4f}, Color{0.9f, 0.5f, 0.2f, 0.7f});
  });
  // The picture (150 x 150 texels) and one angle of it (up to 214 x 214) fit, two angles do not.
  ExpectWithinTheBudgetFrameByFrame(400, 400, 350'000, [](DrawList& list, int i) {
    SpriteCommand gear;
    gear.sprite = "Gear";
    gear.rect = {125, 125, 150, 150};
    gear.rotation = 20.0f + 7.0f * static_cast<float>(i);
    gear.color = Color{0.8f, 0.8f, 0.8f, 0.9f};
    list.Add(gear);
  });
}

}  // namespace
}  // namespace engine
