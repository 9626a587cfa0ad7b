/*
 * Builds the tweens that colour and fade graphics, canvas groups, sprites, lines and mesh
 * materials, fill images and change an audio source's volume. The component ones hand a getter and
 * a setter to ComponentTween, which reads the start value when the tween starts and writes an
 * interpolated one at each step. Those values are not clamped here, so an overshooting ease can
 * pass an alpha or a colour channel outside 0 to 1. The volume tween clamps, and pairs its
 * callbacks by hand because it holds its source through a weak_ptr.
 */
#include "engine/motion/widget_tweens.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/motion/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/world/renderers.h"

namespace engine {
namespace {

// Gives null for an index outside the list. The tweens look the material up at every call and keep
// no pointer, so the list may be resized while they play.
Material* MaterialAt(WorldMesh& mesh, int index) {
  if (index < 0 || index >= static_cast<int>(mesh.materials.size())) return nullptr;
  return &mesh.materials[static_cast<size_t>(index)];
}

}  // namespace

// Writes all four channels, alpha included. When it plays together with FadeTo on the same
// graphic, the one stepped later decides the alpha.
Tween ColorTo(Graphic& graphic, Color to, float duration) {
  return ComponentTween(graphic, to, duration, [](Graphic& g) { return g.color; },
               [](Graphic& g, Color c) { g.color = c; });
}

Tween FadeTo(Graphic& graphic, float alpha, float duration) {
  return ComponentTween(graphic, alpha, duration, [](Graphic& g) { return g.color.a; },
               [](Graphic& g, float a) { g.color.a = a; });
}

Tween MaterialColorTo(Graphic& graphic, Color to, float duration) {
  // The getter has a side effect: it puts the copy into the graphic before the first colour is
  // written. A pointer to the material taken before the start no longer leads to the one being
  // tweened.
  return ComponentTween(
      graphic, to, duration,
      [](Graphic& g) {
        // Materials are shared between graphics; the tween works on a copy of its own.
        g.material = g.material ? g.material->Clone() : std::make_shared<UIMaterial>();
        return g.material->color;
      },
      [](Graphic& g, Color c) {
        // Writes to whichever material the graphic holds at this step, so one assigned midway is
        // coloured too.
        if (g.material) g.material->color = c;
      });
}

Tween FillAmountTo(UIImage& image, float amount, float duration) {
  return ComponentTween(image, amount, duration, [](UIImage& i) { return i.fillAmount; },
               [](UIImage& i, float v) { i.fillAmount = v; });
}

Tween FadeTo(CanvasGroup& group, float alpha, float duration) {
  return ComponentTween(group, alpha, duration, [](CanvasGroup& g) { return g.alpha; },
               [](CanvasGroup& g, float a) { g.alpha = a; });
}

Tween ColorTo(WorldSprite& sprite, Color to, float duration) {
  return ComponentTween(sprite, to, duration, [](WorldSprite& s) { return s.color; },
               [](WorldSprite& s, Color c) { s.color = c; });
}

Tween FadeTo(WorldSprite& sprite, float alpha, float duration) {
  return ComponentTween(sprite, alpha, duration, [](WorldSprite& s) { return s.color.a; },
               [](WorldSprite& s, float a) { s.color.a = a; });
}

Tween MaterialColorTo(WorldLine& line, Color to, float duration) {
  return ComponentTween(line, to, duration, [](WorldLine& l) { return l.material.color; },
               [](WorldLine& l, Color c) { l.material.color = c; });
}

Tween MaterialColorTo(WorldMesh& mesh, Color to, float duration, int materialIndex) {
  return ComponentTween(
      mesh, to, duration,
      [materialIndex](WorldMesh& m) {
        const Material* mat = MaterialAt(m, materialIndex);
        // With no such material the start value is white, and the setter below writes nothing
        // while the index stays out of range.
        return mat ? mat->color : Color::White();
      },
      [materialIndex](WorldMesh& m, Color c) {
        if (Material* mat = MaterialAt(m, materialIndex)) mat->color = c;
      });
}

Tween MaterialFadeTo(WorldMesh& mesh, float alpha, float duration, int materialIndex) {
  return ComponentTween(
      mesh, alpha, duration,
      [materialIndex](WorldMesh& m) {
        const Material* mat = MaterialAt(m, materialIndex);
        return mat ? mat->color.a : 1.0f;
      },
      [materialIndex](WorldMesh& m, float a) {
        if (Material* mat = MaterialAt(m, materialIndex)) mat->color.a = a;
      });
}

Tween VolumeTo(const std::shared_ptr<AudioSource>& source, float volume, float duration) {
  // A weak pointer keeps the tween from prolonging the life of the source; the target check at the
  // end is what ends the tween once the source is gone.
  std::weak_ptr<AudioSource> weak = source;
  auto from = std::make_shared<float>(0.0f);
  return MakeTween(
             duration,
             [weak, from] {
               if (auto s = weak.lock()) *from = s->Volume();
             },
             [weak, from, volume](float f) {
               // Clamped because eases may overshoot: from 0.5 to 1, f = 1.1 would give 1.05 and
               // is held at 1.
               if (auto s = weak.lock()) s->SetVolume(std::clamp(detail::Interpolate(*from, volume, f), 0.0f, 1.0f));
             })
      .Target([weak] { return !weak.expired(); });
}

}  // namespace engine
