// A part of a stretched picture must hold exactly the texels SDL's linear stretch of the whole
// picture holds there: compared texel by texel with SDL_SoftStretchLinear over many sizes,
// growing and shrinking, and parts at the edges and inside.
#include "engine/render/stretch.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {
namespace {

using render_detail::StretchLinearPart;

TEST(StretchLinearPart, EqualsThePartOfSdlsWholeStretch) {
  std::mt19937 random(7);
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  struct Size {
    int srcW, srcH, dstW, dstH;
  };
  std::vector<Size> sizes = {{2, 2, 2, 2},     {2, 2, 300, 5},   {64, 64, 65, 65},  {64, 64, 63, 63},
                             {100, 40, 333, 97}, {300, 300, 31, 29}, {512, 512, 767, 771}, {7, 300, 200, 11}};
  for (int extra = 0; extra < 40; ++extra) sizes.push_back({pick(2, 200), pick(2, 200), pick(1, 400), pick(1, 400)});
  for (const Size& s : sizes) {
    SCOPED_TRACE(::testing::Message() << s.srcW << "x" << s.srcH << " -> " << s.dstW << "x" << s.dstH);
    // A picture of every byte value, the source taken from inside a larger surface.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, s.srcW + 3, s.srcH + 2, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, s.dstW, s.dstH, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(source != nullptr && whole != nullptr);
    const int pitch = source->pitch / 4;
    auto* texels = static_cast<uint32_t*>(source->pixels);
    for (int i = 0; i < pitch * source->h; ++i) texels[i] = static_cast<uint32_t>(random());
    SDL_Rect from{2, 1, s.srcW, s.srcH};
    SDL_Rect to{0, 0, s.dstW, s.dstH};
    ASSERT_EQ(SDL_SoftStretchLinear(source, &from, whole, &to), 0) << SDL_GetError();
    const auto* expected = static_cast<const uint32_t*>(whole->pixels);
    const int wholePitch = whole->pitch / 4;
    for (int part = 0; part < 4; ++part) {
      const int w = part == 0 ? s.dstW : pick(1, s.dstW);
      const int h = part == 0 ? s.dstH : pick(1, s.dstH);
      const int x = part == 1 ? 0 : part == 2 ? s.dstW - w : pick(0, s.dstW - w);
      const int y = part == 1 ? s.dstH - h : part == 2 ? 0 : pick(0, s.dstH - h);
      std::vector<uint32_t> out(static_cast<size_t>(w) * static_cast<size_t>(h));
      ASSERT_TRUE(StretchLinearPart(texels + pitch * from.y + from.x, pitch, s.srcW, s.srcH, s.dstW, s.dstH, x, y, w, h, out.data()));
      int wrong = 0;
      for (int row = 0; row < h && wrong == 0; ++row) {
        for (int col = 0; col < w; ++col) {
          if (out[static_cast<size_t>(row * w + col)] != expected[(y + row) * wholePitch + x + col]) {
            ADD_FAILURE() << "texel " << x + col << "," << y + row << " of part " << part;
            ++wrong;
            break;
          }
        }
      }
    }
    SDL_FreeSurface(source);
    SDL_FreeSurface(whole);
  }
}

// A tinted backdrop far larger than the target (its picture painted at the largest side and
// stretched past it), moving frame by frame: drawn by our loops from the part on the target,
// it leaves the pixels SDL leaves when it stretches all of it.
TEST(StretchLinearPart, AStretchedBackdropPastTheTargetLeavesSdlsPixels) {
  auto own = OffscreenTarget::Create(300, 200);
  auto sdl = OffscreenTarget::Create(300, 200);
  ASSERT_TRUE(own && sdl);
  sdl->Renderer().SetOwnSurface(nullptr);
  for (const RectF& r : {RectF{-1500.3f, -1200.6f, 3000.2f, 2900.4f}, RectF{-1400.3f, -1250.6f, 3000.2f, 2900.4f},
                         RectF{-20.5f, 10.2f, 2500.7f, 90.3f}, RectF{5, 5, 290.6f, 190.4f}}) {
    SCOPED_TRACE(r.x);
    DrawList list;
    list.SetClearColor(Color::FromBytes(30, 40, 60));
    list.DrawSprite("Circle", r, Color::FromBytes(250, 190, 40, 180));
    list.DrawSprite("Ring", {r.x + 40.5f, r.y + 30.5f, r.w * 0.8f, r.h * 0.8f}, Color{0.3f, 0.5f, 0.9f, 0.7f});
    own->Render(list);
    sdl->Render(list);
    EXPECT_GT(own->Renderer().LastStats().ownLoops, 0);
    EXPECT_EQ(own->ReadPixels().pixels, sdl->ReadPixels().pixels);
  }
}

}  // namespace
}  // namespace engine
