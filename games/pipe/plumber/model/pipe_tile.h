// One pipe placed on the board, as the rules see it: its model (shape, kind, fronts), its cell,
// its own colour, the sources whose water reaches it and the colour that water shows.
//
// The engine's pipe component holds one of these and follows its events to turn and paint
// the picture; the checker, the board and the editor work on tiles alone.
#pragma once

#include <vector>

#include "games/pipe/plumber/model/event.h"
#include "games/pipe/plumber/model/pipe.h"
#include "games/pipe/plumber/model/pipe_color.h"

namespace Plumber {

class PipeTile {
 public:
  PipeTile() = default;
  explicit PipeTile(BasePipe pipe) { SetBasePipe(std::move(pipe)); }
  PipeTile(const PipeTile&) = delete;
  PipeTile& operator=(const PipeTile&) = delete;

  const BasePipe& GetBasePipe() const { return mBasePipe; }
  BasePipe& GetBasePipe() { return mBasePipe; }
  // Also takes the pipe's current front as the start front that a reset returns to.
  void SetBasePipe(BasePipe pipe);

  PipeKind ePipeType = PipeKind::Normal;
  int Vertex = -1;
  int mDefaultFront = 1;

  PipeColorType eColor() const { return _eColor; }
  // White on an end pipe is ignored; anything else is stored and announced.
  void eColor(PipeColorType color);

  // Turns to a front at once.
  void SetFront(int front);
  // One tap: the next front. Raised afterwards: OnFrontTurned (then the board's checks).
  void DoNextFront();
  // Back to the start front; to the solution's front. Each raises OnFrontTurnedBy with the
  // number of clockwise quarter turns made.
  void ResetFront();
  void SetFinishFront();

  bool HasConnPipe(const PipeTile* source) const;
  void AddConnComp(PipeTile* source);
  void RemoveConnComp(PipeTile* source);
  const std::vector<PipeTile*>& GetConnComps() const { return ConnSourceList; }
  // Appends without a test and without an event.
  void AddConnComps(const std::vector<PipeTile*>& sources);

  bool HasConnColor(PipeColorType color) const;
  void AddConnColor(PipeColorType color);
  void RemoveConnColor(PipeColorType color);
  void AddConnColors(const std::vector<PipeColorType>& colors);
  const std::vector<PipeColorType>& GetConnColors() const { return ConnColors; }
  // The colour of the water received; White (logged) before any water has been worked out.
  PipeColorType GetConnEColor() const;

  // The colour the picture shows: the pipe's own colour for end pipes, the water for others.
  PipeColorType ShownColor() const { return shownColor_; }

  // (new colour, new colour) when eColor is set.
  Event<PipeColorType, PipeColorType> OnChangeColor;
  // (colour that joined or left, the list now).
  Event<PipeColorType, const std::vector<PipeColorType>&> OnConnColorsChanged;
  // (this tile, the list of sources now).
  Event<PipeTile*, const std::vector<PipeTile*>&> OnConnPipeListChanged;
  // The picture should now show this colour.
  Event<PipeColorType> OnShownColorChanged;
  // A tap turned the pipe to this front.
  Event<int> OnFrontTurned;
  // A reset or hint turned the pipe this many clockwise quarter turns; the model is already there.
  Event<int> OnFrontTurnedBy;
  // Also set to a front at once (SetFront).
  Event<int> OnFrontSet;

 private:
  void RotateToFront(int from, int to);
  void RefreshConnColors();
  void ShowWater();
  void Show(PipeColorType color);

  BasePipe mBasePipe;
  PipeColorType _eColor = PipeColorType::White;
  std::vector<PipeTile*> ConnSourceList;
  std::vector<PipeColorType> ConnColors;
  PipeColorType shownColor_ = PipeColorType::White;
};

}  // namespace Plumber
