// The templates the view framework itself needs: the canvas root "CanvasRoot", the UI camera
// tagged "uiCamera", the loading views "View/LoadingView" and "View/SceneLoadingView", and the
// enter and exit animation that views share.
#pragma once

#include "engine/core/templates.h"

class ViewTemplates {
 public:
  static constexpr float kEnterLength = 0.25f;
  static constexpr float kExitLength = 0.2f;

  // Registers the templates above (again: replaces them).
  static void Register();
  // Makes the canvas root and the UI camera when there are none, both persisting across scene
  // changes. Call before the view manager is first used.
  static void CreateUIRoot();
  // Gives the view being built the shared animation: "OnEnter" fades it in while its child
  // "Content" grows to full size, "OnExit" fades it out while "Content" shrinks a little.
  // There are no pause and resume states, so those calls end at once. Call it after the
  // view's children are built.
  static void AddViewAnimation(engine::TemplateBuilder& view);
};
