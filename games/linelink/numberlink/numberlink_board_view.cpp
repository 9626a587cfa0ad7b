/*
 * Draws a board model as UI objects and turns touches into input for it. OnUpdate reads the
 * pointer and hands the frame to feed or, without one, to the model; OnLateUpdate then calls Sync,
 * which redraws what changed. The rubber line is refreshed on each Sync, while number items and
 * lines are touched only when the model's revision differs from the last one drawn. Model and
 * canvas share an origin at the background's centre and differ by the factor unitsPerBoardUnit, so
 * positions are multiplied on the way out and divided on the way in.
 */
#include "games/linelink/numberlink/numberlink_board_view.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_line.h"
#include "engine/world/camera.h"
#include "games/linelink/numberlink/number_item.h"

using NumberLink::Point;
using NumberLink::Vec3;

void NumberLinkBoardView::OnStart() { Layout(); }

void NumberLinkBoardView::Layout() {
  // The model may be assigned after OnStart, so OnUpdate keeps calling this until it gets through
  // once.
  if (laidOut_ || bg == nullptr || model == nullptr) return;
  engine::RectTransform* rt = bg->rectTransform();
  if (rt == nullptr) return;
  const engine::Vector2 screen = engine::WorldCamera::ScreenSize();
  const engine::UiRect rect = engine::GetRect(*rt);
  // Screens wider than 9:16 shrink the square so that it leaves room for the shell.
  const float width = NumberLink::BaseGameLevel::FitBackgroundWidth(rect.width, screen.x, screen.y);
  rt->SetSizeDelta({width, width * model->aspect});
  const float w = width / LineItem::unitsPerBoardUnit;
  const float h = width * model->aspect / LineItem::unitsPerBoardUnit;
  model->bgPadding = padding;
  // The rectangle is given by its top left corner, with y upwards. At 100 canvas units per board
  // unit, a width of 1000 and an aspect of 1 give w = h = 10 and the corner (-5, 5). The padding
  // is stored first so that it is in place when the layout runs.
  model->LayoutBoard(NumberLink::Rect{-w * 0.5f, h * 0.5f, w, h});
  laidOut_ = true;
}

// Walks up the parent chain, so the background itself and everything nested in it count as the
// board's own; null gives false.
bool NumberLinkBoardView::OwnsObject(engine::Object* object) const {
  for (engine::Object* o = object; o != nullptr; o = o->parent()) {
    if (o == bg) return true;
  }
  return false;
}

std::optional<Vec3> NumberLinkBoardView::ScreenToBoard(engine::Vector2 screen) const {
  if (bg == nullptr || bg->rectTransform() == nullptr) return std::nullopt;
  auto local = engine::ScreenToLocalPoint(*bg->rectTransform(), screen);
  if (!local) return std::nullopt;
  return Vec3{local->x / LineItem::unitsPerBoardUnit, local->y / LineItem::unitsPerBoardUnit, 0};
}

// The inverse of ScreenToBoard, but without a background it returns a default vector, which the
// caller cannot tell from a real position.
engine::Vector2 NumberLinkBoardView::BoardToScreen(const Vec3& p) const {
  if (bg == nullptr || bg->rectTransform() == nullptr) return {};
  return engine::LocalToScreen(*bg->rectTransform())
      .Apply({p.x * LineItem::unitsPerBoardUnit, p.y * LineItem::unitsPerBoardUnit});
}

NumberLink::PointerFrame NumberLinkBoardView::ReadPointer() const {
  NumberLink::PointerFrame frame;
  const engine::Input& input = engine::Input::Instance();
  if (input.TouchCount() == 0) return frame;
  const engine::Touch& touch = input.TouchAt(0);
  frame.pressed = touch.phase == engine::TouchPhase::Began;
  // A cancelled touch counts as a release, so a drag interrupted by the system still ends. On the
  // first frame of a touch both pressed and down are true; on the last one down is false.
  frame.released = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
  frame.down = !frame.released;
  frame.screen = {touch.position.x, touch.position.y};
  // If the point cannot be converted, world keeps its default while screen is still filled in.
  if (auto p = ScreenToBoard(touch.position)) frame.world = {p->x, p->y};
  // A UI control under the pointer (the shell's buttons, a dialog) takes the input; the board's
  // own pictures take none.
  if (const engine::EventSystem* events = engine::EventSystem::current()) {
    engine::Object* hit = events->CurrentObjectUnderPointer(touch.fingerId);
    frame.overUI = hit != nullptr && !OwnsObject(hit) && events->IsPointerOverUI(touch.fingerId);
  }
  return frame;
}

void NumberLinkBoardView::OnUpdate() {
  // Comes before the input check, so a view with input disabled still gets its layout.
  if (!laidOut_) Layout();
  if (!inputEnabled || model == nullptr) return;
  const NumberLink::PointerFrame frame = ReadPointer();
  // The release frame has down false, so released needs its own test here or the model would never
  // learn that a drag ended.
  if (!frame.pressed && !frame.down && !frame.released) return;
  // A feed replaces the model's own touch handling; the frame never goes to both.
  if (feed) {
    feed(frame);
  } else {
    model->HandleTouch(frame);
  }
}

void NumberLinkBoardView::OnLateUpdate() { Sync(); }

// Null means either that the cell has no entry or that its object is gone; Sync creates a new item
// in both cases.
engine::Object* NumberLinkBoardView::ItemAt(const Point& p) const {
  auto it = items_.find(p);
  return it == items_.end() ? nullptr : it->second.Get();
}

void NumberLinkBoardView::Sync() {
  if (model == nullptr) return;
  // The rubber line follows the model every frame.
  if (touchLine != nullptr) {
    const NumberLink::TouchLine& rubber = model->RubberLine();
    touchLine->object().SetActive(rubber.visible);
    if (rubber.visible) {
      touchLine->points = {{rubber.start.x * LineItem::unitsPerBoardUnit, rubber.start.y * LineItem::unitsPerBoardUnit},
                           {rubber.end.x * LineItem::unitsPerBoardUnit, rubber.end.y * LineItem::unitsPerBoardUnit}};
      touchLine->lineThickness = model->itemScaleWidth * model->touchLinePercent * LineItem::unitsPerBoardUnit;
      touchLine->color = touchLineColor;
    }
  }
  // Model changes show up only when they alter the revision. The same goes for itemFill and the
  // two line colours, which are read below this point.
  if (syncedRevision_ == model->revision) return;
  syncedRevision_ = model->revision;

  const float cell = model->itemScaleWidth * LineItem::unitsPerBoardUnit;
  // Number items: one per numbered cell.
  for (auto it = items_.begin(); it != items_.end();) {
    engine::Object* item = it->second.Get();
    // Drops entries whose object has died or whose cell lost its number; erase returns the next
    // iterator, so the loop stays valid.
    if (item == nullptr || !model->HasNumber(it->first)) {
      if (item != nullptr) engine::Object::DestroyNow(item);
      it = items_.erase(it);
    } else {
      ++it;
    }
  }
  for (int x = 0; x < model->cellSize; ++x) {
    for (int y = 0; y < model->cellSize; ++y) {
      const Point p(x, y);
      if (!model->HasNumber(p)) continue;
      engine::Object* item = ItemAt(p);
      if (item == nullptr) {
        item = engine::Instantiate(kItemTemplate, numberPanel);
        // The revision is already recorded as drawn, so a failed item is tried again only after
        // the next model change.
        if (item == nullptr) continue;
        items_[p] = item->handle();
      }
      const Vec3 centre = model->PointPosition(p);
      if (engine::RectTransform* rt = item->rectTransform()) {
        rt->SetAnchoredPosition({centre.x * LineItem::unitsPerBoardUnit, centre.y * LineItem::unitsPerBoardUnit});
        // Items that already existed are placed and sized again too, which covers a change of cell
        // size. With itemScaleWidth 2 at 100 canvas units per board unit, cell is 200; a fill of
        // 0.84 and an aspect of 1 give an item of 168 by 168 with a font size of 100.
        rt->SetSizeDelta({cell * itemFill, cell * model->aspect * itemFill});
      }
      if (auto* number = item->GetComponent<NumberItem>()) {
        if (number->text != nullptr) number->text->fontSize = cell * 0.5f;
        number->SetTextValue(model->GetItemValue(p));
      }
    }
  }
  // Lines: drawn afresh from the model's pairs.
  for (engine::Object* line : lineObjects_) engine::Object::DestroyNow(line);
  lineObjects_.clear();
  // A key holds the x and y of one end followed by the x and y of the other; its list has one
  // entry for each line between them.
  for (const auto& [key, lines] : model->Lines()) {
    const Vec3 a = model->PointPosition(Point(key[0], key[1]));
    const Vec3 b = model->PointPosition(Point(key[2], key[3]));
    for (const NumberLink::Line& line : lines) {
      engine::Object* object = engine::Instantiate(kLineTemplate, linePanel);
      if (object == nullptr) continue;
      auto* item = object->GetComponent<LineItem>();
      if (item == nullptr) continue;
      item->SetLineWidth(model->itemScaleWidth * model->numberLinePercent);
      item->SetPositions({{a.x, a.y, a.z}, {b.x, b.y, b.z}},
                         line.colour == NumberLink::LineColour::Hint ? lineHintColor : lineNormalColor);
      // Each line first runs from centre to centre; one that carries an offset is then shifted by
      // it.
      if (line.offset) item->AdjustLinePosition(*line.offset);
      lineObjects_.push_back(object);
    }
  }
}
