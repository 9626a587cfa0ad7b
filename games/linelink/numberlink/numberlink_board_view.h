// The number-link board on screen: NumberLinkBoardView draws a board model (the rules board of
// the game and preview scenes, the generator's board of the generator scene) inside a square
// background image of the UI canvas, and feeds it the primary pointer every frame.
//
// Board units: the model works in the background's local space divided by 100 (so one unit is
// a hundred canvas units), y upwards, the background's centre at the origin. Number items are
// placed at their cells' centres, lines are UI lines in the same space, drawn under the numbers.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/color.h"
#include "games/linelink/numberlink/model/board.h"

namespace engine {
class Object;
class UILineRenderer;
}  // namespace engine

class NumberLinkBoardView : public engine::Component {
 public:
  static inline const char* const kItemTemplate = "Prefabs/NumberLink/NumberItem";
  static inline const char* const kLineTemplate = "Prefabs/NumberLink/LineItem";

  // ---- Scene settings ----
  engine::Object* bg = nullptr;           // the square background; frames the board
  engine::Object* numberPanel = nullptr;  // parent of the number items
  engine::Object* linePanel = nullptr;    // parent of the lines
  engine::UILineRenderer* touchLine = nullptr;  // the rubber line
  engine::Color touchLineColor = engine::Color{1, 1, 1, 0.6f};
  engine::Color lineNormalColor = engine::Color::FromBytes(250, 250, 250);
  engine::Color lineHintColor = engine::Color::FromBytes(255, 196, 60);
  float itemFill = 0.84f;
  float padding = 0;  // margin inside the background, in board units  // number item diameter as a fraction of the cell

  // The board drawn, and what to do with each frame's pointer (the model's input by default).
  NumberLink::BaseGameLevel* model = nullptr;
  std::function<void(const NumberLink::PointerFrame&)> feed;
  // Whether input is read at all.
  bool inputEnabled = true;

  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  // Lays the board out from the background (once; later sizes keep the square).
  void Layout();
  // Brings the number items and lines in line with the model now.
  void Sync();
  // The pointer of this frame in board units.
  NumberLink::PointerFrame ReadPointer() const;
  // Board units <-> screen pixels.
  engine::Vector2 BoardToScreen(const NumberLink::Vec3& p) const;
  std::optional<NumberLink::Vec3> ScreenToBoard(engine::Vector2 screen) const;
  engine::Vector2 CellScreenPoint(const NumberLink::Point& p) const { return BoardToScreen(model->PointPosition(p)); }

  engine::Object* ItemAt(const NumberLink::Point& p) const;
  const std::vector<engine::Object*>& LineObjects() const { return lineObjects_; }

 private:
  bool OwnsObject(engine::Object* object) const;

  bool laidOut_ = false;
  unsigned long syncedRevision_ = ~0ul;
  std::map<NumberLink::Point, engine::Handle<engine::Object>> items_;
  std::vector<engine::Object*> lineObjects_;
};
