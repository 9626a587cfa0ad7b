// Tweens of things that are drawn: UI graphics (images, texts) and canvas groups, world
// sprites and renderer materials, and the volume of an audio source.
//
// Like every component tween, each holds a handle to its component and dies quietly with it.
// Fades change only the alpha, so a colour set meanwhile by other code keeps its hue.
#pragma once

#include <memory>

#include "engine/motion/tween.h"
#include "engine/render/color.h"

namespace engine {

class Graphic;
class UIImage;
class CanvasGroup;
class WorldSprite;
class WorldLine;
class WorldMesh;
class AudioSource;

// UI graphics (UIImage, UIText and the other graphics).
Tween ColorTo(Graphic& graphic, Color to, float duration);
Tween FadeTo(Graphic& graphic, float alpha, float duration);
// The colour of the graphic's material; the material is cloned first when it has none of its
// own, so graphics that shared it keep theirs.
Tween MaterialColorTo(Graphic& graphic, Color to, float duration);
Tween FillAmountTo(UIImage& image, float amount, float duration);
Tween FadeTo(CanvasGroup& group, float alpha, float duration);

// World renderers.
Tween ColorTo(WorldSprite& sprite, Color to, float duration);
Tween FadeTo(WorldSprite& sprite, float alpha, float duration);
Tween MaterialColorTo(WorldLine& line, Color to, float duration);
Tween MaterialColorTo(WorldMesh& mesh, Color to, float duration, int materialIndex = 0);
Tween MaterialFadeTo(WorldMesh& mesh, float alpha, float duration, int materialIndex = 0);

// Audio sources are not components: the tween holds the source weakly and dies with it.
Tween VolumeTo(const std::shared_ptr<AudioSource>& source, float volume, float duration);

}  // namespace engine
