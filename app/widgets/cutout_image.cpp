/*
 * Registers with the event centre on waking and copies the sprite and colour from each cut-out
 * event's config to its two targets.
 */
#include "app/widgets/cutout_image.h"

#include "app/base/debug_log.h"
#include "app/views/ui_type.h"

void CutoutImage::OnWake() {
  // The base call must come first: it settles which object is the instance, which the next line
  // tests.
  ComponentSingleton<CutoutImage>::OnWake();
  if (Instance() != this) return;  // a duplicate, destroying itself
  UIEventCenter::Instance().AddListener(UIEventType::UI_UPDATE_CUTOUT, this, &CutoutImage::OnUpdateCutout);
  listening_ = true;
}

void CutoutImage::OnDestroy() {
  if (!listening_) return;
  UIEventCenter::Instance().RemoveListener(UIEventType::UI_UPDATE_CUTOUT, this, &CutoutImage::OnUpdateCutout);
  listening_ = false;
}

void CutoutImage::OnUpdateCutout(UIEvent& event) {
  const CutoutConfig* config = event.m_eventParams.cutoutConfig_param1;
  if (!config) {
    DebugLog::LogError("CutoutImage: UI_UPDATE_CUTOUT without a cut-out config");
    return;
  }
  // The two targets are independent; a missing one is skipped and the other still updates.
  if (StatuImage* statu = statuImage.Get()) statu->SetSprite(config->imgCutout);
  if (engine::UIImage* image = cutoutImage.Get()) image->color = config->colorForCutout;
}
