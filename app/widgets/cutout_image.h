// CutoutImage: the strip behind the screen cut-out, whose sprite and colour follow the view on
// top of the view stack (the context stack posts UI_UPDATE_CUTOUT with that view's config).
//
// Only the registered instance listens to the bus, and it stops listening when destroyed: a
// duplicate that wakes and destroys itself never leaves a handler behind.
#pragma once

#include "app/base/component_singleton.h"
#include "app/base/ui_event_center.h"
#include "app/widgets/small_widgets.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"

class CutoutImage : public ComponentSingleton<CutoutImage> {
 public:
  // Shows the strip's sprite.
  engine::Handle<StatuImage> statuImage;
  // The image whose colour is set.
  engine::Handle<engine::UIImage> cutoutImage;

  void OnUpdateCutout(UIEvent& event);
  bool IsListening() const { return listening_; }

  void OnWake() override;
  void OnDestroy() override;

 private:
  bool listening_ = false;
};
