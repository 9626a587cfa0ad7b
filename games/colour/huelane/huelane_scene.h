// The "HuelaneGame" scene: the camera and the background, the answer and selection areas, the
// selection ring and the finger line, the canvas with the tutorial's text and mask and the hint
// tip, and the controller wired to them; and the templates the scene uses (the tutorial hand,
// the rules view).
#pragma once

namespace Huelane {

class HuelaneController;

// Builds the scene's objects into the active scene; the controller that runs them.
HuelaneController* BuildGameScene();
// The templates and pictures the scene and the rules view use; safe to call more than once.
void RegisterTemplates();

}  // namespace Huelane
