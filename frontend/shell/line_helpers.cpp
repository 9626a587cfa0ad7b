/*
 * Keeps a template-made line running along the rectangles of another line, and applies sorting and
 * size to line pieces. LineFollowController::Init creates the follower, OnUpdate passes it the
 * followed connector each frame and OnDestroy removes it. Init does not set lineFollowedConnector;
 * while that is null, UpdateLine leaves the follower unchanged.
 */
#include "frontend/shell/line_helpers.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/world/renderers.h"
#include "frontend/shell/gameplay_utils.h"

void LineFollow::UpdateLine(const engine::UILineConnector* lineFollowedConnector) {
  if (lineFollowedConnector == nullptr || lineConnector == nullptr) return;
  lineConnector->transforms = lineFollowedConnector->transforms;
  lineConnector->UpdateLine();
}

engine::UILineConnector* LineFollowController::Init(engine::Transform& lineFollowParent,
                                                    float lineWidth) {
  engine::Object* line = engine::Instantiate(lineFollowPrefab, &lineFollowParent.object());
  if (line == nullptr) return nullptr;
  lineFollowObject = line->handle();
  lineFollow = line->GetComponent<LineFollow>();
  if (auto* renderer = line->GetComponent<engine::UILineRenderer>()) {
    renderer->lineThickness = lineWidth;
  }
  return line->GetComponent<engine::UILineConnector>();
}

void LineFollowController::OnUpdate() {
  if (lineFollow != nullptr && !lineFollow->IsDestroyed()) lineFollow->UpdateLine(lineFollowedConnector);
}

void LineFollowController::OnDestroy() {
  // The follower hangs under the parent given to Init, so it is destroyed explicitly here. The
  // handle yields null if it has already gone, for instance together with that parent.
  if (engine::Object* line = lineFollowObject.Get()) engine::Object::Destroy(line);
}

void LineRendererLayer::OnStart() {
  if (auto* line = GetComponent<engine::WorldLine>()) {
    line->sortingLayerName = layer;
    line->sortingOrder = order;
  }
}

void SizeController::InitSize(float width) {
  // An object whose transform is not a UI rectangle is left as it is.
  if (engine::RectTransform* rect = UIUtil::GetRectTransform(*this)) {
    rect->SetSizeDelta({width, width});
  }
}
