// The objects on the pipe board: a cell (EmptyPipeComponent) with its tap receiver
// (PipePoint), a pipe tile (PipeComponent) that shows one model tile, and the painter of a
// tile's picture or a cell's background (PipeColorView). The rules live in the model's
// PipeTile and PlumberBoard; these components only show them and pass taps on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/input/pointer_event.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "games/pipe/plumber/model/pipe_color.h"
#include "games/pipe/plumber/model/pipe_tile.h"
#include "app/widgets/color_util.h"

namespace Plumber {

// The display colour of a water on screen.
inline engine::Color PipeDisplayColor(PipeColorType color) { return ColorUtil::HexToColor(PipeColor::GetColorHex(color)); }


// Paints the images below the object's first child (a tile's picture) or the image on the
// object itself (a cell's background).
class PipeColorView : public engine::Component {
 public:
  void SetColor(PipeColorType color) { SetColor(PipeDisplayColor(color)); }
  void SetColor(engine::Color color);
  void SetBackGroundColor(engine::Color color);
  // A colour of the table's "RRGGBBAA" texts.
  static engine::Color HexColor(std::string_view hex);

 private:
  std::vector<engine::UIImage*> listImages;
  engine::UIImage* backgroundImage = nullptr;
};

// The tap receiver of a cell: in play it turns the cell's pipes; on the editor's board it
// passes strokes and clicks to the editor.
class PipePoint : public engine::Component,
                  public engine::PointerClickHandler,
                  public engine::PointerDownHandler,
                  public engine::PointerUpHandler,
                  public engine::PointerEnterHandler {
 public:
  int Row = 0;
  int Cell = 0;
  int Value = 0;

  void SetValue(int row, int cell, int value) {
    Row = row;
    Cell = cell;
    Value = value;
  }

  // Where the point's input goes; set by the board that laid the cell out.
  std::function<void(int value)> onClick;
  // The editor's board also hears presses, entries (while pressed) and releases, with the button.
  std::function<void(int value, engine::MouseButton button)> onDown;
  std::function<void(int value, engine::MouseButton button, bool pressed)> onEnter;
  std::function<void(int value, engine::MouseButton button)> onUp;
  std::function<void(int value, engine::MouseButton button)> onEditorClick;

  void OnPointerClick(engine::PointerEvent& event) override;
  void OnPointerDown(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent& event) override;
  void OnPointerEnter(engine::PointerEvent& event) override;
};

// One cell of the board: its number, the anchor its pipes sit under and the anchor of the
// editor's signs.
class EmptyPipeComponent : public engine::Component {
 public:
  static constexpr const char* SignName = "PipeSign";
  int Vertex = -1;

  engine::Object* GetPipeRoot() const;
  engine::Object* GetSignsRoot() const;
  void SetBackground(engine::Color color);
};

// The object of one pipe placed in a cell. It follows its model tile: a tap turns the picture a
// quarter clockwise in 0.5 s, a reset or hint turns it on by whole quarters, and the picture
// takes the colour of the water the tile receives.
class PipeComponent : public engine::Component {
 public:
  static constexpr float tweenTimes = 0.5f;

  // Shows `tile` from now on (its picture at the tile's front at once).
  void Bind(PipeTile* tile);
  PipeTile* Tile() const { return tile_; }
  int Vertex() const { return tile_ ? tile_->Vertex : -1; }
  // The turning picture: the object's first child.
  engine::Object* PipeRoot() const;
  // "v:<cell> <id>", as the board names its pipe objects.
  void SetTestName();

  void OnDestroy() override;
  // Stops showing the tile: the board calls it before it frees its tiles, since at the
  // runtime's end this component may be destroyed after them.
  void Unbind();

 private:
  void ShowFront(int front);
  void TurnTo(int front);
  void TurnBy(int steps);
  void Paint(PipeColorType color);

  PipeTile* tile_ = nullptr;
  std::vector<int> tokens_;
  float lastEulerZ = 0;
  engine::Tween tweener;
  engine::Tween turn_;
};

}  // namespace Plumber
