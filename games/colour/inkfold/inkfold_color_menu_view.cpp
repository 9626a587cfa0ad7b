/*
 * Shows the level's colours as a column of toggles and keeps it in step with the menu model by
 * polling it on every late update. SetGameRect stores the board rectangle and the column's
 * placement, which ToggleScreenPoint, GetColorPosition and PlaceLevelGuide then read, so it has to
 * run before their results mean anything. Positions pass through three spaces: world units, screen
 * pixels with y up, and canvas units on a 1080-wide reference. The level guide is followed by its
 * version number, and its timer is kept here rather than in the model.
 */
#include "games/colour/inkfold/inkfold_color_menu_view.h"

#include <cmath>

#include "engine/core/game_time.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "games/colour/inkfold/inkfold_board_view.h"

namespace Inkfold {

namespace {

// With offset and size delta at zero the rectangle spans exactly the two anchor fractions of its
// parent, so it follows the canvas when that is resized.
void Anchor(engine::Object* o, engine::Vector2 min, engine::Vector2 max) {
  engine::RectData data = o->rectTransform()->data();
  data.anchorMin = min;
  data.anchorMax = max;
  data.anchoredPosition = {0, 0};
  data.sizeDelta = {0, 0};
  o->rectTransform()->SetData(data);
}

// A 1440 x 2560 screen gives 1080 * 2560 / 1440 = 1920 units. The fallback avoids dividing by a
// zero width.
float CanvasHeight() {
  const engine::Vector2 screen = engine::WorldCamera::ScreenSize();
  // The canvas matches the 1080-wide reference by width.
  return screen.x > 0 ? 1080.0f * screen.y / screen.x : 1920.0f;
}

}  // namespace

// Without a camera, a screen size or a column it returns before touching any state, so an earlier
// placement stays in force.
void InkfoldColorMenuView::SetGameRect(const kit::Rect& rect) {
  engine::WorldCamera* camera = engine::WorldCamera::Main();
  const engine::Vector2 screen = engine::WorldCamera::ScreenSize();
  if (camera == nullptr || screen.x <= 0 || toggleColumn == nullptr) return;
  gameRect = rect;
  const engine::Vector3 leftTop = camera->WorldToScreen({rect.x, rect.y + rect.h, 0});
  const engine::Vector3 rightBottom = camera->WorldToScreen({rect.x + rect.w, rect.y, 0});
  // The world-to-screen points run with y up, as the anchors do.
  placement = PlaceToggleColumn(leftTop.y, rightBottom.x, rightBottom.y, screen.x, screen.y, 0.0f, 1.0f, itemMaxWidth,
                                CanvasHeight(), titleHeight, spacing, kToggleCount);
  Anchor(toggleColumn, {placement.anchorMinX, placement.anchorMinY}, {placement.anchorMaxX, placement.anchorMaxY});
  // Each toggle hangs from the column's top edge by its own top edge and is 12 units narrower than
  // the column. With the default sizes and a toggle height of 100, the first starts 196 units down
  // and the second 322.
  for (std::size_t i = 0; i < toggles.size(); ++i) {
    engine::RectData data = toggles[i]->rectTransform()->data();
    data.anchorMin = {0, 1};
    data.anchorMax = {1, 1};
    data.pivot = {0.5f, 1};
    data.sizeDelta = {-12, placement.toggleHeight};
    data.anchoredPosition = {0, -(titleHeight + spacing + static_cast<float>(i) * (placement.toggleHeight + spacing))};
    toggles[i]->rectTransform()->SetData(data);
  }
  // Set before Refresh, so that a guide change first noticed in that call also positions the
  // pictures.
  placed = true;
  Refresh();
}

// Measures down from the column's top in canvas units, then scales to pixels. On a 1440 x 2560
// screen with toggles 100 high, toggle 0 has its middle 170 + 26 + 50 = 246 units down, which is
// 328 pixels. The sum must match the offsets set in SetGameRect.
engine::Vector2 InkfoldColorMenuView::ToggleScreenPoint(int index) const {
  const engine::Vector2 screen = engine::WorldCamera::ScreenSize();
  const float H = CanvasHeight();
  const float scale = screen.y / H;  // screen pixels per canvas unit
  const float x = (placement.anchorMinX + placement.anchorMaxX) * 0.5f * screen.x;
  const float top = placement.anchorMaxY * screen.y;
  const float y = top - (titleHeight + spacing + static_cast<float>(index) * (placement.toggleHeight + spacing) +
                         placement.toggleHeight * 0.5f) * scale;
  return {x, y};
}

engine::Vector2 InkfoldColorMenuView::GetColorPosition(const Rgba& color) const {
  if (menu == nullptr) return {0, 0};
  const std::optional<int> index = menu->IndexOf(color);
  engine::WorldCamera* camera = engine::WorldCamera::Main();
  // The level may list more colours than there are toggles, so the index is checked against the
  // column as well.
  if (!index || *index >= kToggleCount || camera == nullptr) return {0, 0};
  const engine::Vector2 s = ToggleScreenPoint(*index);
  // From the left edge of the toggle, so the arrow leaves the column towards the board.
  const engine::Vector2 screen = engine::WorldCamera::ScreenSize();
  const engine::Vector3 w = camera->ScreenToWorld(engine::Vector3(placement.anchorMinX * screen.x + 6, s.y, 0));
  return {w.x, w.y};
}

void InkfoldColorMenuView::PlaceLevelGuide() {
  engine::WorldCamera* camera = engine::WorldCamera::Main();
  const engine::Vector2 screen = engine::WorldCamera::ScreenSize();
  if (camera == nullptr || screen.x <= 0) return;
  auto anchorAtScreen = [&](engine::UIImage* image, engine::Vector2 s) {
    if (image == nullptr) return;
    engine::RectData data = image->object().rectTransform()->data();
    // Equal anchors shrink to a single point, so the picture keeps its own size and only its
    // position depends on the screen.
    data.anchorMin = data.anchorMax = {s.x / screen.x, s.y / screen.y};
    data.anchoredPosition = {0, 0};
    image->object().rectTransform()->SetData(data);
  };
  auto world = [&](float x, float y) {
    const engine::Vector3 s = camera->WorldToScreen({x, y, 0});
    return engine::Vector2{s.x, s.y};
  };
  // At the board's centre, above the board's bottom edge, and at the left of the colours.
  anchorAtScreen(imageTop, world(gameRect.x + gameRect.w / 2, gameRect.y + gameRect.h / 2));
  // The offset is added in world units before the conversion, so it scales with the board and not
  // with the screen's resolution.
  anchorAtScreen(imageBottom, world(gameRect.x + gameRect.w / 2, gameRect.y + guideHeightOffset));
  anchorAtScreen(imageCenter, {placement.anchorMinX * screen.x, placement.toggleCenterY * screen.y / CanvasHeight()});
}

void InkfoldColorMenuView::OnLateUpdate() { Refresh(); }

void InkfoldColorMenuView::Refresh() {
  if (menu == nullptr) return;
  if (textSolveCount != nullptr) textSolveCount->text = std::to_string(menu->SolveCount());
  const std::vector<Rgba>& colors = menu->Colors();
  for (std::size_t i = 0; i < toggles.size(); ++i) {
    // Colour i belongs to toggle i. A level with three colours leaves toggles 0 to 2 active and
    // hides the rest.
    const bool shown = i < colors.size();
    toggles[i]->SetActive(shown);
    if (!shown) continue;
    if (engine::Object* bg = toggles[i]->FindChild("bg")) {
      if (auto* image = bg->GetComponent<engine::UIImage>()) image->color = ToEngine(colors[i]);
    }
    if (engine::Object* ring = toggles[i]->FindChild("cover")) ring->SetActive(static_cast<int>(i) == menu->Checked());
  }
  // The level guide: at the colours first, at the board once its time is up.
  const float now = engine::Time::time();
  if (menu->GuideVersion() != guideVersion) {
    guideVersion = menu->GuideVersion();
    guideShownAt = now;
    if (placed) PlaceLevelGuide();
  }
  // Advancing before the two flags are read lets the pictures change over in this same frame.
  if (menu->IsLevelGuide() && !menu->GuideAtBoard() && now - guideShownAt >= kGuideSeconds) menu->AdvanceLevelGuide();
  const bool guide = menu->IsLevelGuide();
  const bool atBoard = menu->GuideAtBoard();
  // Swings the alpha between 0.1 and 1.0, about once every 1.26 seconds.
  const float pulse = 0.55f + 0.45f * std::sin(now * 5.0f);
  for (engine::UIImage* image : {imageCenter, imageBottom}) {
    if (image == nullptr) continue;
    image->object().SetActive(guide && !atBoard);
    image->color.a = pulse;
  }
  if (imageTop != nullptr) {
    imageTop->object().SetActive(guide && atBoard);
    imageTop->color.a = pulse;
  }
}

}  // namespace Inkfold
