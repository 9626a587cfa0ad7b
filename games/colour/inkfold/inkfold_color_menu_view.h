// The colour column beside the board, drawn from the game's menu model: the moves left under
// their title, one toggle per colour of the level (the picked one ringed), and the level
// guide's pictures. It fits itself into the strip right of the board, between the board's
// bottom and top edges, at most `itemMaxWidth` (1080 units) wide.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "games/colour/inkfold/model/inkfold_game.h"
#include "games/colour/inkfold/model/inkfold_layout.h"

namespace engine {
class Object;
class UIImage;
class UIText;
}  // namespace engine

namespace Inkfold {

class InkfoldColorMenuView : public engine::Component {
 public:
  static constexpr int kToggleCount = 5;
  static constexpr float kGuideSeconds = 5.0f;

  InkfoldColorMenu* menu = nullptr;
  // Set in the scene.
  engine::Object* toggleColumn = nullptr;
  engine::UIText* textSolveCount = nullptr;
  std::vector<engine::Object*> toggles;  // top to bottom
  engine::UIImage* imageCenter = nullptr;
  engine::UIImage* imageBottom = nullptr;
  engine::UIImage* imageTop = nullptr;
  float itemMaxWidth = 240;
  float titleHeight = 170;
  float spacing = 26;
  float guideHeightOffset = 0.6f;

  // Fits the column to the board's world rectangle.
  void SetGameRect(const kit::Rect& rect);
  // The world position of the toggle showing the colour; (0, 0) when none does.
  engine::Vector2 GetColorPosition(const Rgba& color) const;
  // A toggle's middle on the screen in pixels, y up (tests and autoplay).
  engine::Vector2 ToggleScreenPoint(int index) const;

  void OnLateUpdate() override;

 private:
  void Refresh();
  void PlaceLevelGuide();

  kit::Rect gameRect;
  bool placed = false;
  InkfoldMenuPlacement placement;
  unsigned guideVersion = 0;
  float guideShownAt = 0;
};

}  // namespace Inkfold
