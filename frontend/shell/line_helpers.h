// Components that templates carry to shape and sort lines: a follower UI line that runs
// through the same rectangles as another, the controller that makes it, the sorting of an
// engine line renderer, and a square sizer for line pieces.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/templates.h"
#include "engine/ui/ui_line.h"

// Keeps its own connector running through the rectangles of a followed line.
class LineFollow : public engine::Component {
 public:
  engine::UILineConnector* lineConnector = nullptr;

  // Copies the followed connector's rectangles (a new list, same order) into `lineConnector`
  // and redraws at once. Nothing when either connector is missing.
  void UpdateLine(const engine::UILineConnector* lineFollowedConnector);
};

// Makes a follower line from its template and feeds it every frame.
class LineFollowController : public engine::Component {
 public:
  engine::Handle<engine::Object> lineFollowObject;
  engine::Template lineFollowPrefab;
  LineFollow* lineFollow = nullptr;
  engine::UILineConnector* lineFollowedConnector = nullptr;

  // Instantiates the template under the parent, sets the new line's thickness and returns its
  // connector (nullptr when the template holds no connector).
  engine::UILineConnector* Init(engine::Transform& lineFollowParent, float lineWidth);

  void OnUpdate() override;
  void OnDestroy() override;
};

// Puts the object's engine line renderer on a sorting layer and order on its first frame.
class LineRendererLayer : public engine::Component {
 public:
  std::string layer = "Default";
  int order = 0;
  void OnStart() override;
};

// Sizes the object's UI rectangle to a square.
class SizeController : public engine::Component {
 public:
  void InitSize(float width);
};
