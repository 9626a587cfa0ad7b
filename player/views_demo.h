// A demonstration of the view framework for the desktop program (--demo-views): the scene
// "ViewsDemo" opens a full-screen view, pushes a dialog over it after a second and pops the
// dialog again a little later, so each state can be seen and captured.
#pragma once

#include <string_view>

class ViewsDemo {
 public:
  static constexpr std::string_view kScene = "ViewsDemo";
  // When the dialog opens and closes, in seconds of game time after the scene starts.
  static constexpr float kDialogOpensAt = 1.0f;
  static constexpr float kDialogClosesAt = 2.2f;

  // Registers the framework's templates, the demonstration views and the scene.
  static void Register();
};
