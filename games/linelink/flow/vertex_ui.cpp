/*
 * Keeps the look of one board cell in step with its vertex and passes pointer events on. Colour,
 * cover and flash are separate: setColor tints the dot and the cover, setCoverVisibility shows the
 * cover, and shine runs a routine until stopShine clears its flag. The image, anchor and
 * controller handles are tested before use, so a cell with parts missing still works.
 */
#include "games/linelink/flow/vertex_ui.h"

#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_layout.h"
#include "games/linelink/flow/flow_game_controller.h"

void VertexUI::OnStart() {
  if (engine::UIImage* dot = colorPair.Get()) dot->object().SetActive(vertex != nullptr && vertex->IsEndpoint());
}

void VertexUI::setColor(engine::Color newColor, bool force) {
  // A visible cover marks a cell as taken, so a plain recolouring leaves it alone; the end-point
  // editor passes force to get past this.
  if (!force && IsCoverVisible()) return;
  color = newColor;
  if (engine::UIImage* dot = colorPair.Get()) dot->color = newColor;
  if (engine::UIImage* cover = Cover.Get()) cover->color = engine::Color{newColor.r, newColor.g, newColor.b, 0.2f};
}

void VertexUI::setCoverVisibility(bool visible) {
  if (engine::UIImage* cover = Cover.Get()) cover->object().SetActive(visible);
}

bool VertexUI::IsCoverVisible() const {
  const engine::UIImage* cover = Cover.Get();
  return cover != nullptr && cover->object().IsActiveSelf();
}

void VertexUI::shine() {
  // The flag goes up before the routine starts, because the routine tests it first and would
  // otherwise end at once.
  isShine = true;
  if (engine::UIImage* overlay = unfill.Get()) overlay->object().SetActive(true);
  StartRoutine(ShineRoutine());
}

void VertexUI::stopShine() {
  isShine = false;
  if (engine::UIImage* overlay = unfill.Get()) overlay->object().SetActive(false);
}

void VertexUI::reset() {
  isHint = false;
  stopShine();
  setCoverVisibility(false);
}

engine::Routine VertexUI::ShineRoutine() {
  while (isShine) {
    // Controller and overlay are looked up anew at each step, since either may disappear during
    // the wait.
    FlowGameController* running = FlowGameController::Instance();
    engine::UIImage* overlay = unfill.Get();
    if (running != nullptr && overlay != nullptr && !running->TargetColors.empty()) {
      overlay->color = running->TargetColors[running->ShineRandom(running->TargetColors.size())];
    }
    // The wait stands outside the test, so the loop gives up control even when there is nothing to
    // colour. After stopShine the routine ends at its next wake-up, at most one step later.
    co_await engine::WaitSeconds(kShineStep);
  }
}

engine::Vector2 VertexUI::AnchorScreenPoint() const {
  engine::Object* point = anchor.Get();
  // Without a usable anchor the cell's own centre serves, and a cell without a rect gives the zero
  // point.
  if (point == nullptr || point->rectTransform() == nullptr) {
    return object().rectTransform() ? engine::ScreenCenter(*object().rectTransform()) : engine::Vector2{};
  }
  return engine::ScreenCenter(*point->rectTransform());
}

engine::Vector3 VertexUI::AnchorWorldPoint() const {
  engine::Object* point = anchor.Get();
  return point != nullptr ? point->transform().position() : object().transform().position();
}

void VertexUI::OnPointerDown(engine::PointerEvent& event) {
  (void)event;
  if (FlowGameController* c = controller.Get()) c->onVertexDown(this, false);
}

void VertexUI::OnPointerEnter(engine::PointerEvent& event) {
  (void)event;
  if (FlowGameController* c = controller.Get()) c->onVertexEnter(this, false);
}

void VertexUI::OnPointerUp(engine::PointerEvent& event) {
  (void)event;
  if (FlowGameController* c = controller.Get()) c->onVertexUp(this);
}
