// Our own pixel loops for fills and copies must leave exactly the pixels
// that SDL's software renderer leaves: the same lists are drawn by an offscreen target that
// uses them and by one that leaves everything to SDL, and the pictures are compared pixel by
// pixel.
#include "engine/render/blend.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <tuple>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprites.h"

namespace engine {
namespace {

using render_detail::BlendPlain;
using render_detail::BlendPlainRuns;
using render_detail::BlendTinted;
using render_detail::BlendTintedRuns;
using render_detail::TexelRuns;

// Every alpha across (one column each), colours changing down the picture.
void PaintAlphaRamp(PictureCanvas& canvas) {
  const int bands = 8;
  for (int x = 0; x < canvas.Width(); ++x) {
    const float alpha = static_cast<float>(x % 256) / 255.0f;
    for (int band = 0; band < bands; ++band) {
      const float t = static_cast<float>(band) / (bands - 1);
      const float top = static_cast<float>(canvas.Height() * band / bands);
      const float bottom = static_cast<float>(canvas.Height() * (band + 1) / bands);
      canvas.FillRect({static_cast<float>(x), top, 1, bottom - top}, Color{t, 1 - t, 0.5f + t * 0.5f, alpha});
    }
  }
}

// Opaque colours that change along both axes: a background of many destination values.
void PaintBackdrop(PictureCanvas& canvas) {
  const int cell = 4;
  for (int y = 0; y < canvas.Height(); y += cell) {
    for (int x = 0; x < canvas.Width(); x += cell) {
      canvas.FillRect({static_cast<float>(x), static_cast<float>(y), cell, cell},
                      Color::FromBytes(static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 5),
                                       static_cast<uint8_t>((x + y) * 3)));
    }
  }
}

class OwnLoops : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SpriteInfo ramp;
    ramp.width = 256;
    ramp.height = 64;
    ramp.paint = PaintAlphaRamp;
    SpriteRegistry::Instance().Register("Test/AlphaRamp", ramp);
    SpriteInfo backdrop;
    backdrop.width = 300;
    backdrop.height = 200;
    backdrop.paint = PaintBackdrop;
    SpriteRegistry::Instance().Register("Test/Backdrop", backdrop);
  }

  // Draws `fill` over the backdrop with our loops and with SDL alone, and expects the same
  // pixels; returns how many draws our loops made.
  int ExpectSamePixels(const std::function<void(DrawList&)>& fill, int frames = 1) {
    DrawList list;
    list.SetClearColor(Color::FromBytes(10, 20, 30));
    list.DrawSprite("Test/Backdrop", {0, 0, 300, 200});
    fill(list);
    auto own = OffscreenTarget::Create(300, 200);
    auto sdl = OffscreenTarget::Create(300, 200);
    sdl->Renderer().SetOwnSurface(nullptr);
    for (int i = 0; i < frames; ++i) {
      own->Render(list);
      sdl->Render(list);
    }
    EXPECT_EQ(sdl->Renderer().LastStats().ownLoops, 0);
    ExpectSameImage(own->ReadPixels(), sdl->ReadPixels());
    return own->Renderer().LastStats().ownLoops;
  }

  static void ExpectSameImage(const Image& a, const Image& b) {
    EXPECT_EQ(a.width, b.width);
    int differing = 0;
    int firstX = -1;
    int firstY = -1;
    for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); i += 4) {
      if (a.pixels[i] == b.pixels[i] && a.pixels[i + 1] == b.pixels[i + 1] && a.pixels[i + 2] == b.pixels[i + 2] &&
          a.pixels[i + 3] == b.pixels[i + 3]) {
        continue;
      }
      if (differing++ == 0) {
        firstX = static_cast<int>(i / 4) % a.width;
        firstY = static_cast<int>(i / 4) / a.width;
      }
    }
    EXPECT_EQ(differing, 0) << "first at (" << firstX << ", " << firstY << ")";
  }
};

// The clear, of the whole frame and around what opaque drawing covers, in colours opaque,
// translucent and clear: SDL's pixels, frame after frame while the cover moves.
TEST_F(OwnLoops, TheClearLeavesSdlsPixels) {
  const Color clears[] = {Color::FromBytes(10, 20, 30), Color::FromBytes(200, 100, 50, 128),
                          Color::FromBytes(1, 2, 3, 0)};
  for (const Color clear : clears) {
    SCOPED_TRACE(clear.a);
    auto own = OffscreenTarget::Create(300, 200);
    auto sdl = OffscreenTarget::Create(300, 200);
    sdl->Renderer().SetOwnSurface(nullptr);
    for (int frame = 0; frame < 4; ++frame) {
      SCOPED_TRACE(frame);
      DrawList list;
      list.SetClearColor(clear);
      list.FillRect({40.0f + 25.0f * static_cast<float>(frame), 30, 120, 90}, Color::FromBytes(200, 30, 90));
      list.FillRect({0, 150, 300, 20}, Color{1, 1, 1, 0.5f});
      own->Renderer().RenderChanges(list);
      sdl->Renderer().RenderChanges(list);
      ExpectSameImage(own->ReadPixels(), sdl->ReadPixels());
    }
  }
}

TEST_F(OwnLoops, FillsLeaveSdlsPixels) {
  // Whole and fractional rects, negative corners, rects past the edges and thinner than a pixel.
  const RectF rects[] = {{0, 0, 300, 200},   {10, 10, 50, 40},    {20.7f, 5.2f, 33.9f, 17.5f},
                         {-12.5f, -3.7f, 40, 30}, {280.4f, 190.6f, 60, 60}, {100, 100, 0.4f, 0.6f},
                         {150.5f, 20, 1, 150}, {-0.5f, 60, 300.9f, 0.5f}};
  const Color colours[] = {Color{0, 0, 0, 0.6f}, Color{1, 1, 1, 0.5f}, Color::FromBytes(250, 10, 128, 1),
                           Color::FromBytes(3, 200, 77, 254), Color::FromBytes(90, 200, 255, 128),
                           Color::FromBytes(250, 10, 128)};
  for (const Color colour : colours) {
    SCOPED_TRACE(colour.a);
    const int own = ExpectSamePixels([&](DrawList& l) {
      for (const RectF& r : rects) l.FillRect(r, colour);
      // Under a clip, and under a group alpha.
      l.PushClip({30.5f, 40.2f, 100, 80});
      l.FillRect({0, 0, 300, 200}, colour);
      l.PopClip();
      l.PushAlpha(0.37f);
      l.FillRect({200, 0, 100, 200}, colour);
      l.PopAlpha();
    });
    EXPECT_GT(own, 0);
  }
}

TEST_F(OwnLoops, TintedCopiesOfPicturesLeaveSdlsPixels) {
  const Color tints[] = {Color::FromBytes(240, 242, 248), Color::FromBytes(0, 0, 0, 102), Color::FromBytes(90, 200, 255),
                         Color{1, 1, 1, 0.6f}, Color::FromBytes(7, 128, 250, 77), Color::FromBytes(255, 255, 254)};
  for (const Color tint : tints) {
    SCOPED_TRACE(tint.r);
    const int own = ExpectSamePixels([&](DrawList& l) {
      // Fractional and negative positions, past the edges, and clipped.
      // The last two are stretched by a pixel: their picture is painted at the rounded size,
      // but their rounded edges lie a pixel further apart.
      for (const RectF& r : {RectF{0, 0, 256, 64}, RectF{20.6f, 70.3f, 256, 64}, RectF{-30.5f, 140.9f, 256, 64},
                             RectF{100, -20, 256, 64}, RectF{200.2f, 150, 256, 64}, RectF{10.4f, 20.4f, 120.4f, 50.4f},
                             RectF{150.4f, 90, 100.4f, 30}}) {
        l.DrawSprite("Test/AlphaRamp", r, tint);
      }
      l.PushClip({40, 30, 150.5f, 120});
      l.DrawSprite("Test/AlphaRamp", {10.5f, 60, 256, 64}, tint);
      l.PopClip();
      l.PushAlpha(0.45f);
      l.DrawSprite("Test/AlphaRamp", {30, 100, 256, 64}, tint);
      l.PopAlpha();
    });
    EXPECT_GT(own, 0);
  }
}

TEST_F(OwnLoops, UntintedCopiesLeaveSdlsPixels) {
  // SDL blends an untinted copy with its alpha blitter, which rounds otherwise than a tinted
  // copy: at their own size, stretched (by a pixel and by far, both ways), sliced, and texts.
  const int own = ExpectSamePixels(
      [](DrawList& l) {
        for (const RectF& r : {RectF{0, 0, 256, 64}, RectF{20.6f, 70.3f, 256, 64}, RectF{-30.5f, 140.9f, 256, 64},
                               RectF{100, -20, 256, 64}, RectF{200.2f, 150, 256, 64}, RectF{10.4f, 20.4f, 120.4f, 50.4f},
                               RectF{150.4f, 90, 100.4f, 30}, RectF{-20.5f, 100.5f, 90.4f, 40.3f},
                               RectF{250.2f, -10.7f, 80.4f, 60.4f}}) {
          l.DrawSprite("Test/AlphaRamp", r);
        }
        l.PushClip({40, 30, 150.5f, 120});
        l.DrawSprite("Test/AlphaRamp", {10.5f, 60, 256, 64});
        l.PopClip();
        l.FillRect({30.4f, 120.6f, 150, 60}, Color::White(), 20);
        TextCommand text;
        text.text = "Level 7 \u903B\u8F91";
        text.size = 26;
        text.color = Color::White();
        text.rect = {12.3f, 150.5f, 260, 40};
        text.outlineWidth = 2;
        text.outlineColor = Color::White();
        l.Add(text);
      },
      2);
  EXPECT_GT(own, 10);
}

// Every alpha over every channel value and every target value, one blit per alpha: our loop
// against SDL's own untinted copy, exhaustively.
TEST(BlendLoops, PlainBlendIsSdlsAlphaBlitterForEveryValue) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(target, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 256, 256);
  ASSERT_NE(texture, nullptr);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  std::vector<uint32_t> texels(256 * 256);
  std::vector<uint32_t> backdrop(256 * 256);
  // Across: the texel's channels (each its own value); down: the target's, alpha included.
  for (uint32_t y = 0; y < 256; ++y) {
    for (uint32_t x = 0; x < 256; ++x) backdrop[y * 256 + x] = ((255 - y) << 24) | (y << 16) | (((y * 7) & 255) << 8) | (255 - y);
  }
  int differing = 0;
  for (uint32_t a = 0; a < 256; ++a) {
    for (uint32_t y = 0; y < 256; ++y) {
      for (uint32_t x = 0; x < 256; ++x) texels[y * 256 + x] = (a << 24) | (x << 16) | (((x + y) & 255) << 8) | ((x * 3 + y) & 255);
    }
    SDL_UpdateTexture(texture, nullptr, texels.data(), 256 * 4);
    std::memcpy(target->pixels, backdrop.data(), backdrop.size() * 4);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderFlush(renderer);
    std::vector<uint32_t> ours = backdrop;
    BlendPlain(texels.data(), 256, ours.data(), 256, 256, 256);
    const auto* sdl = static_cast<const uint32_t*>(target->pixels);
    for (size_t i = 0; i < ours.size(); ++i) differing += ours[i] != sdl[i];
    if (differing > 0) {
      ADD_FAILURE() << "alpha " << a << " first differs";
      break;
    }
  }
  EXPECT_EQ(differing, 0);
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

TEST_F(OwnLoops, SlicedPanelsAndTextsLeaveSdlsPixels) {
  const int own = ExpectSamePixels(
      [](DrawList& l) {
        l.FillRect({10.4f, 10.6f, 200, 80}, Color::FromBytes(250, 246, 236), 24);
        l.FillRect({-20, 120, 150, 60}, Color{0.3f, 0.7f, 0.4f, 0.8f}, 30);
        l.FillRect({150, 100, 160, 120}, Color::FromBytes(20, 24, 36), 12);
        TextCommand text;
        text.text = "Level 7 <color=#78E678>65%</color> \u903B\u8F91";
        text.richText = true;
        text.size = 28;
        text.color = Color::FromBytes(240, 242, 248);
        text.rect = {15.3f, 20.5f, 260, 60};
        text.hAlign = HAlign::Center;
        text.vAlign = VAlign::Middle;
        text.outlineWidth = 2;
        text.outlineColor = Color{0, 0, 0, 0.4f};
        l.Add(text);
        text.rect = {-40.7f, 150.2f, 200, 40};
        text.color = Color{1, 0.8f, 0.2f, 0.5f};
        l.Add(text);
      },
      2);  // the second frame draws from the cached pictures
  EXPECT_GT(own, 0);
}

TEST_F(OwnLoops, TurnedPicturesLeaveSdlsPixels) {
  struct Turn {
    RectF rect;
    float rotation;
    Color tint;
  };
  // Quarter and half turns, a free angle, an untinted one, and one reaching past the top-left
  // corner (which SDL draws itself).
  const Turn turns[] = {{{20.3f, 10.6f, 123, 61.4f}, 90, Color::FromBytes(110, 120, 150)},
                        {{150, 20, 123, 61.4f}, -90, Color::FromBytes(90, 200, 255)},
                        {{40.5f, 120.2f, 100, 50}, 180, Color{1, 1, 1, 0.6f}},
                        {{160.7f, 110.1f, 110, 64}, -20, Color::FromBytes(255, 210, 90)},
                        {{100, 60, 80, 40}, 33.3f, Color::White()},
                        {{-30, -10, 90, 40}, 90, Color::FromBytes(200, 30, 60)}};
  auto draw = [&](DrawList& l, float extra) {
    for (const Turn& turn : turns) {
      SpriteCommand sprite;
      sprite.sprite = "Test/AlphaRamp";
      sprite.rect = turn.rect;
      sprite.rotation = turn.rotation + extra;
      sprite.color = turn.tint;
      l.Add(sprite);
    }
  };
  EXPECT_GT(ExpectSamePixels([&](DrawList& l) { draw(l, 0); }, 2), 0);
  // Filled pictures are fans of triangles meeting inside the picture, drawn the same way.
  EXPECT_GT(ExpectSamePixels([](DrawList& l) {
              const FillMethod methods[] = {FillMethod::Radial360, FillMethod::Radial180, FillMethod::Radial90,
                                            FillMethod::Horizontal};
              for (int i = 0; i < 4; ++i) {
                SpriteCommand sprite;
                sprite.sprite = "Test/AlphaRamp";
                sprite.rect = {10.5f + 70.0f * static_cast<float>(i), 30.3f, 64, 120};
                sprite.type = ImageType::Filled;
                sprite.fillMethod = methods[i];
                sprite.fillAmount = 0.37f + 0.15f * static_cast<float>(i);
                sprite.fillOrigin = i;
                sprite.color = Color{0.9f, 0.5f, 0.2f, 0.55f};
                sprite.rotation = i == 3 ? 30.0f : 0.0f;
                l.Add(sprite);
              }
            }),
            0);
  // A turn that moves from frame to frame is rasterised again each time.
  DrawList first;
  draw(first, 0);
  DrawList second;
  draw(second, 1);
  auto own = OffscreenTarget::Create(300, 200);
  auto sdl = OffscreenTarget::Create(300, 200);
  sdl->Renderer().SetOwnSurface(nullptr);
  own->Render(first);
  own->Render(second);
  sdl->Render(second);
  const Image a = own->ReadPixels();
  const Image b = sdl->ReadPixels();
  EXPECT_TRUE(a.pixels == b.pixels);
}

// Our own rasteriser of turned pictures against SDL's, over a table of angles (small, steep,
// past a half turn, near the quarter turns), sizes (thin, square, larger than the target) and
// places (whole, fractional, reaching past each edge), tinted and not, and under a clip.
TEST_F(OwnLoops, TurnedPicturesOverAnglesSizesAndPlacesLeaveSdlsPixels) {
  const float angles[] = {0.4f, 7, 29.5f, 45, 61.3f, 89.9f, 90.2f, 135, 179.7f, 200.1f, 271, -33.3f, 359.6f};
  const RectF rects[] = {{30.5f, 40.25f, 120, 60},   {100, 80, 37, 37},       {150.7f, 90.1f, 200, 9},
                         {-40.3f, -25.6f, 150, 90},  {240.2f, 150.8f, 90, 70}, {-60, -80, 420, 360},
                         {80.9f, 10.1f, 3, 150},     {120.01f, 99.99f, 64, 48}};
  const Color tints[] = {Color::White(), Color::FromBytes(255, 210, 90, 200), Color{1, 1, 1, 0.35f}};
  for (size_t t = 0; t < std::size(tints); ++t) {
    SCOPED_TRACE(t);
    for (const float angle : angles) {
      SCOPED_TRACE(angle);
      const int own = ExpectSamePixels([&](DrawList& l) {
        for (size_t i = 0; i < std::size(rects); ++i) {
          SpriteCommand sprite;
          sprite.sprite = "Test/AlphaRamp";
          sprite.rect = rects[i];
          sprite.rotation = angle + static_cast<float>(i) * 11.0f;
          sprite.pivot = {i % 3 == 0 ? 0.5f : 0.2f, i % 2 == 0 ? 0.5f : 0.9f};
          sprite.flipX = i == 2;
          sprite.color = tints[t];
          l.Add(sprite);
        }
        l.PushClip({50.5f, 30.2f, 130, 110});
        SpriteCommand clipped;
        clipped.sprite = "Test/AlphaRamp";
        clipped.rect = {40, 20, 180, 90};
        clipped.rotation = -angle;
        clipped.color = tints[t];
        l.Add(clipped);
        l.PopClip();
      });
      EXPECT_GT(own, 0);
    }
  }
}

// A picture turned by another angle every frame is drawn from the picture itself each time:
// frame after frame the pixels are those of SDL drawing that frame alone, and nothing turned
// is kept for it.
TEST_F(OwnLoops, APictureTurnedAnewEachFrameLeavesSdlsPixelsAndKeepsNothing) {
  auto frame = [](float angle) {
    DrawList list;
    list.SetClearColor(Color::FromBytes(10, 20, 30));
    list.DrawSprite("Test/Backdrop", {0, 0, 300, 200});
    for (int layer = 0; layer < 3; ++layer) {
      SpriteCommand rays;
      rays.sprite = "Test/AlphaRamp";
      rays.rect = {40.5f + static_cast<float>(layer) * 30, 30.25f, 180, 140};
      rays.rotation = angle * static_cast<float>(layer + 1) * (layer == 1 ? -1.0f : 1.0f);
      rays.color = Color{1, 0.9f, 0.6f, 0.4f + 0.2f * static_cast<float>(layer)};
      list.Add(rays);
    }
    return list;
  };
  auto own = OffscreenTarget::Create(300, 200);
  // The backdrop's runs are cut on its second copy: from then on what is kept stays the same.
  size_t kept = 0;
  int frames = 0;
  for (const float angle : {3.0f, 47.5f, 3.0f, 181.2f, -72.9f, 12.25f, 47.5f}) {
    SCOPED_TRACE(angle);
    own->Render(frame(angle));
    auto sdl = OffscreenTarget::Create(300, 200);
    sdl->Renderer().SetOwnSurface(nullptr);
    sdl->Render(frame(angle));
    EXPECT_TRUE(own->ReadPixels().pixels == sdl->ReadPixels().pixels);
    if (++frames == 2) kept = own->Renderer().LastStats().keptBytes;
    if (frames >= 2) {
      EXPECT_EQ(own->Renderer().LastStats().keptBytes, kept);
    }
  }
}

// The rasteriser itself against SDL_RenderGeometry on a software renderer: triangles of a
// wide picture, ordinary ones, slivers whose texels step thousands across a pixel (which
// divide each pixel's texel rather than step it), and one whose texels fall on whole values.
TEST(TurnedTriangles, GiveSdlsPixelsForOrdinaryTrianglesAndSlivers) {
  constexpr int kTexWidth = 4096;
  constexpr int kTexHeight = 16;
  constexpr int kSize = 160;
  std::vector<uint32_t> texels(static_cast<size_t>(kTexWidth) * kTexHeight);
  std::mt19937 random(7);
  for (uint32_t& texel : texels) texel = random() | 0x40000000u;
  struct Case {
    const char* name;
    std::vector<render_detail::TriangleCorner> corners;  // places and texels
  };
  const Case cases[] = {
      {"a turned quad", {{20, 30, 0, 0}, {140, 10, 4095, 0}, {150, 120, 4095, 7},
                         {20, 30, 0, 0}, {150, 120, 4095, 7}, {30, 140, 0, 7}}},
      {"a sliver across the picture", {{10, 10, 0, 0}, {11, 100, 4095, 7}, {11, 101, 0, 0}}},
      {"a sliver the other way", {{150, 5, 4095, 3}, {149, 150, 0, 7}, {149, 151, 4095, 0}}},
      {"a long flat one", {{0, 50, 0, 0}, {159, 52, 4095, 7}, {0, 53, 4095, 0}}},
      // Two thirds of a texel a pixel (the largest texels are pulled in by one): every third
      // pixel's texel is whole, and the step is not.
      {"texels landing on whole values", {{10, 10, 0, 0}, {106, 10, 65, 0}, {10, 22, 0, 9}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, 0xFF203040u);
    std::vector<uint32_t> own(static_cast<const uint32_t*>(surface->pixels),
                              static_cast<const uint32_t*>(surface->pixels) + kSize * kSize);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kTexWidth, kTexHeight);
    ASSERT_NE(texture, nullptr);
    SDL_UpdateTexture(texture, nullptr, texels.data(), kTexWidth * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const SDL_Color tint{255, 200, 120, 180};
    std::vector<SDL_Vertex> vertices;
    for (const render_detail::TriangleCorner& corner : c.corners) {
      vertices.push_back({{static_cast<float>(corner.x), static_cast<float>(corner.y)},
                          tint,
                          {(static_cast<float>(corner.u) + 0.5f) / kTexWidth, (static_cast<float>(corner.v) + 0.5f) / kTexHeight}});
    }
    ASSERT_EQ(SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0), 0);
    SDL_RenderFlush(renderer);
    // The texels SDL takes from those coordinates (cut towards zero).
    std::vector<render_detail::TriangleCorner> corners;
    for (const SDL_Vertex& v : vertices) {
      corners.push_back({static_cast<int>(v.position.x), static_cast<int>(v.position.y),
                         static_cast<int>(v.tex_coord.x * kTexWidth), static_cast<int>(v.tex_coord.y * kTexHeight)});
    }
    std::vector<uint32_t> row;
    const int area[4] = {0, 0, kSize, kSize};
    ASSERT_TRUE(render_detail::BlendTintedTriangles(texels.data(), kTexWidth, kTexHeight, corners, own.data(), kSize,
                                                    area, {tint.r, tint.g, tint.b, tint.a}, row));
    const auto* sdl = static_cast<const uint32_t*>(surface->pixels);
    int differing = 0;
    int touched = 0;
    for (int i = 0; i < kSize * kSize; ++i) {
      differing += own[static_cast<size_t>(i)] != sdl[i];
      touched += sdl[i] != 0xFF203040u;
    }
    EXPECT_GT(touched, 0);
    EXPECT_EQ(differing, 0) << "of " << touched << " pixels drawn";
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
}

// Texels with long equal stretches, short ones and clear ones, in a random mix.
std::vector<uint32_t> MixedTexels(int width, int height, uint32_t seed) {
  std::mt19937 random(seed);
  const uint32_t palette[] = {0x00000000u, 0x00FFFFFFu, 0xFFFFFFFFu, 0x80FF8040u, 0xFF102030u, 0x01020304u};
  std::vector<uint32_t> texels(static_cast<size_t>(width) * static_cast<size_t>(height));
  size_t i = 0;
  while (i < texels.size()) {
    const uint32_t texel = random() % 4 == 0 ? random() : palette[random() % 6];
    const size_t length = std::min<size_t>(texels.size() - i, 1 + random() % 24);
    for (size_t k = 0; k < length; ++k) texels[i++] = texel;
  }
  return texels;
}

TEST(BlendLoops, EveryVectorWidthGivesTheScalarLoopsPixels) {
  using render_detail::BlendFill;
  using render_detail::Rgba8;
  using render_detail::UseVectorLoops;
  using render_detail::VectorLoops;
  const int width = 61;  // not a multiple of any vector width, so every loop's tail runs too
  const int height = 9;
  const std::vector<uint32_t> texels = MixedTexels(width, height, 3);
  const std::vector<uint32_t> backdrop = MixedTexels(width, height, 5);
  const Rgba8 colours[] = {{0, 0, 0, 153}, {255, 255, 255, 255}, {250, 246, 236, 255}, {7, 128, 250, 77}, {90, 200, 255, 1}};
  auto draw = [&](VectorLoops loops, Rgba8 colour) {
    UseVectorLoops(loops);
    std::vector<uint32_t> filled = backdrop;
    BlendFill(filled.data() + 1, width, width - 1, height, colour);
    std::vector<uint32_t> tinted = backdrop;
    BlendTinted(texels.data(), width, tinted.data() + 2, width, width - 2, height, colour);
    std::vector<uint32_t> plain = backdrop;
    BlendPlain(texels.data(), width, plain.data() + 3, width, width - 3, height);
    UseVectorLoops(VectorLoops::Widest);
    return std::make_tuple(filled, tinted, plain);
  };
  for (const Rgba8 colour : colours) {
    const auto scalar = draw(VectorLoops::Scalar, colour);
    EXPECT_NE(std::get<0>(scalar), backdrop);
    EXPECT_NE(std::get<2>(scalar), backdrop);
    EXPECT_EQ(draw(VectorLoops::Sse2, colour), scalar) << int{colour.a};
    EXPECT_EQ(draw(VectorLoops::Widest, colour), scalar) << int{colour.a};
  }
}

TEST(TexelRuns, CoverEachRowOnceAndDrawLikeTexelByTexel) {
  const int width = 97;
  const int height = 31;
  const std::vector<uint32_t> texels = MixedTexels(width, height, 7);
  const TexelRuns runs = TexelRuns::Of(texels.data(), width, height);
  ASSERT_EQ(runs.rowStart.size(), static_cast<size_t>(height) + 1);
  bool sawClear = false;
  bool sawSolid = false;
  for (int y = 0; y < height; ++y) {
    int x = 0;
    for (uint32_t i = runs.rowStart[static_cast<size_t>(y)]; i < runs.rowStart[static_cast<size_t>(y) + 1]; ++i) {
      const TexelRuns::Run& run = runs.runs[i];
      ASSERT_EQ(run.start, x) << "row " << y;
      ASSERT_GT(run.length, 0);
      for (int k = run.start; k < run.start + run.length; ++k) {
        const uint32_t texel = texels[static_cast<size_t>(y * width + k)];
        if (run.kind == TexelRuns::Kind::Clear) {
          ASSERT_EQ(texel >> 24, 0u);
        }
        if (run.kind == TexelRuns::Kind::Solid) {
          ASSERT_EQ(texel, run.texel);
        }
      }
      sawClear = sawClear || run.kind == TexelRuns::Kind::Clear;
      sawSolid = sawSolid || run.kind == TexelRuns::Kind::Solid;
      x += run.length;
    }
    ASSERT_EQ(x, width) << "row " << y;
  }
  EXPECT_TRUE(sawClear);
  EXPECT_TRUE(sawSolid);

  // Drawn by runs, any window of the picture gives what the texel-by-texel loop gives.
  struct Window {
    int x, y, w, h;
  };
  for (const Window window : {Window{0, 0, width, height}, Window{13, 5, 40, 20}, Window{90, 0, 7, 31}, Window{1, 30, 95, 1}}) {
    for (const render_detail::Rgba8 tint : {render_detail::Rgba8{255, 255, 255, 255}, render_detail::Rgba8{20, 24, 36, 255},
                                            render_detail::Rgba8{200, 100, 50, 153}}) {
      std::vector<uint32_t> byTexel = MixedTexels(width, height, 11);
      std::vector<uint32_t> byRuns = byTexel;
      const uint32_t* from = texels.data() + window.y * width + window.x;
      uint32_t* a = byTexel.data() + 3 * width + 2;
      uint32_t* b = byRuns.data() + 3 * width + 2;
      const int h = std::min(window.h, height - 3);
      const int w = std::min(window.w, width - 2);
      BlendTinted(from, width, a, width, w, h, tint);
      BlendTintedRuns(texels.data(), width, runs, window.x, window.y, b, width, w, h, tint);
      EXPECT_EQ(byTexel, byRuns) << window.x << "," << window.y << " tint alpha " << int{tint.a};
    }
    std::vector<uint32_t> byTexel = MixedTexels(width, height, 13);
    std::vector<uint32_t> byRuns = byTexel;
    BlendPlain(texels.data() + window.y * width + window.x, width, byTexel.data() + width + 1, width,
               std::min(window.w, width - 1), std::min(window.h, height - 1));
    BlendPlainRuns(texels.data(), width, runs, window.x, window.y, byRuns.data() + width + 1, width,
                   std::min(window.w, width - 1), std::min(window.h, height - 1));
    EXPECT_EQ(byTexel, byRuns) << window.x << "," << window.y << " untinted";
  }
}

TEST(OpaqueCore, IsARectangleOfOpaqueTexelsAcrossThePicturesMiddle) {
  // A panel: clear corners, a soft edge, an opaque inside with one translucent texel.
  const int width = 40;
  const int height = 30;
  std::vector<uint32_t> texels(static_cast<size_t>(width) * height, 0xFF204060u);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
      const bool corner = (x < 4 || x >= width - 4) && (y < 4 || y >= height - 4);
      if (edge) texels[static_cast<size_t>(y * width + x)] = 0x80204060u;
      if (corner) texels[static_cast<size_t>(y * width + x)] = 0;
    }
  }
  texels[static_cast<size_t>(5 * width + 20)] = 0xFE204060u;
  const render_detail::TexelRect core = render_detail::OpaqueCore(texels.data(), width, height);
  EXPECT_EQ(core.x, 1);
  EXPECT_EQ(core.w, width - 2);
  EXPECT_EQ(core.y, 6) << "stops above the translucent texel";
  EXPECT_EQ(core.y + core.h, height - 4) << "stops at the corners";
  for (int y = core.y; y < core.y + core.h; ++y) {
    for (int x = core.x; x < core.x + core.w; ++x) ASSERT_EQ(texels[static_cast<size_t>(y * width + x)] >> 24, 255u);
  }
  const std::vector<uint32_t> clear(64, 0x00FFFFFFu);
  EXPECT_EQ(render_detail::OpaqueCore(clear.data(), 8, 8).w, 0);
}

}  // namespace
}  // namespace engine
