// VertexUI: the view of one cell of the flow board. It shows the end-point dot, the pale cover
// of a cell on a finished line and the flashing overlay of a cell left unfilled, and hands the
// pointer's press, enter and release on the cell to the controller.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/input/pointer_event.h"
#include "engine/render/color.h"
#include "engine/ui/image.h"
#include "games/linelink/flow/model/flow_graph.h"

class FlowGameController;

class VertexUI : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::PointerEnterHandler,
                 public engine::PointerUpHandler {
 public:
  // Set by the cell template.
  engine::Handle<engine::UIImage> Cover;
  engine::Handle<engine::UIImage> colorPair;
  engine::Handle<engine::UIImage> unfill;
  engine::Handle<engine::Object> anchor;
  // Set by the board builder right after the cell is made.
  flow::Vertex* vertex = nullptr;
  engine::Color color = engine::Color::White();
  engine::Handle<FlowGameController> controller;
  bool isHint = false;
  bool isShine = false;

  // How long each colour of the unfill flash is shown.
  static constexpr float kShineStep = 0.15f;

  void OnStart() override;

  // A covered cell keeps its colour unless `force`; the cover takes the colour at alpha 0.2.
  void setColor(engine::Color newColor, bool force);
  void setCoverVisibility(bool visible);
  bool IsCoverVisible() const;
  void shine();
  void stopShine();
  void reset();

  // The point lines, hint markers and the guide hand go through, on the screen.
  engine::Vector2 AnchorScreenPoint() const;
  engine::Vector3 AnchorWorldPoint() const;

  void OnPointerDown(engine::PointerEvent& event) override;
  void OnPointerEnter(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent& event) override;

 private:
  engine::Routine ShineRoutine();
};
