/*
 * Passes a view's sorting order on to nested canvases and particle effects, and sets the render
 * queue of single images.
 */
#include "app/views/auto_layer.h"

#include <string>

#include "engine/core/object.h"
#include "engine/ui/image.h"

void CanvasLayer::RefreshLayer(int targetLayer) {
  // The lookup happens once, even if it finds nothing, so a canvas added later is not picked up.
  if (!looked_) {
    selfCanvas = GetComponent<engine::Canvas>();
    looked_ = true;
  }
  engine::Canvas* canvas = selfCanvas.Get();
  if (canvas == nullptr) return;
  canvas->sortingLayerName = std::string(kSortingLayer);
  // A view at 100 and sibling index 2 give 103; the + 1 keeps index 0 above the view.
  canvas->sortingOrder = targetLayer + object().siblingIndex() + 1;
}

void ParticleLayer::RefreshLayer(int targetLayer) {
  // Inactive effects are left out and keep their old order until a later refresh.
  particleSystems = object().GetComponentsInChildren<engine::ParticleBurst>(false);
  const int order = targetLayer + object().siblingIndex() + 1;
  for (engine::ParticleBurst* particles : particleSystems) {
    particles->sortingLayerName = std::string(kSortingLayer);
    particles->sortingOrder = order;
  }
}

void ImageRenderQueueSetter::OnStart() {
  auto* image = GetComponent<engine::UIImage>();
  if (image == nullptr) return;
  // Cloning keeps the new queue from reaching other images that share the material.
  image->material = image->material ? image->material->Clone() : std::make_shared<engine::UIMaterial>();
  image->material->renderQueue = rendererQueueValue;
}

void ImageRenderQueueSetter::setRendererQueue(engine::Object& gameObject, int rendererQueueValue) {
  auto* image = gameObject.GetComponent<engine::UIImage>();
  if (image == nullptr || !image->material) return;
  image->material->renderQueue = rendererQueueValue;
}
