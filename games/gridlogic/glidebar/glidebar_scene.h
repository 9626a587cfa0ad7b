// The sliding-block game's scene "GlidebarGame": the camera and canvas, the board's frame, cells
// and exit, the controller with its board pointer, and the templates of the hint arrow, the
// guide hand and the "Solving" overlay.
#pragma once

namespace GlidebarScene {

void Build();
// The templates the scene's views instantiate (the scene's build registers them too).
void RegisterTemplates();

}  // namespace GlidebarScene
