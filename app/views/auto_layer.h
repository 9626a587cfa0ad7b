// Layers that follow their view: components on nested canvases and particle effects inside a
// view take their sorting order from the view's whenever the view manager re-sorts the views,
// so they draw with their view (above its own canvas, below the views in front of it).
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas.h"
#include "engine/world/particles.h"

class BaseAutoLayer : public engine::Component {
 public:
  static constexpr std::string_view kSortingLayer = "ForwardUI";
  // Called with the sorting order the view manager has just given the view's canvas.
  virtual void RefreshLayer(int targetLayer) = 0;
};

// Puts the canvas on its own object at the view's order + its sibling index + 1.
class CanvasLayer : public BaseAutoLayer {
 public:
  void RefreshLayer(int targetLayer) override;

 private:
  engine::Handle<engine::Canvas> selfCanvas;
  bool looked_ = false;
};

// Puts every active particle effect on its object and below at the view's order + the
// sibling index of this component's object + 1.
class ParticleLayer : public BaseAutoLayer {
 public:
  void RefreshLayer(int targetLayer) override;
  const std::vector<engine::ParticleBurst*>& ParticleSystems() const { return particleSystems; }

 private:
  // Refilled on every refresh; valid until the next one.
  std::vector<engine::ParticleBurst*> particleSystems;
};

// Gives one image its own copy of its material with a fixed render queue, on its first frame.
class ImageRenderQueueSetter : public engine::Component {
 public:
  int rendererQueueValue = 3000;

  void OnStart() override;
  // Sets the render queue of the image's material in place (a shared material changes for
  // every image that uses it).
  static void setRendererQueue(engine::Object& gameObject, int rendererQueueValue);
};
