/*
 * Runs two colour paths that meet in Show. A pipe's own colour goes there straight from the eColor
 * setter; received water goes from the source list through RefreshConnColors to the colour list,
 * from which ShowWater picks one colour. Fronts change separately, the model before its event.
 * Sources are plain pointers that the tile does not own, so each must stay alive while it is
 * listed.
 */
#include "games/pipe/plumber/model/pipe_tile.h"

#include <algorithm>

namespace Plumber {

void PipeTile::SetBasePipe(BasePipe pipe) {
  mBasePipe = std::move(pipe);
  mDefaultFront = mBasePipe.CurrentFront();
  // This is a copy: a kind set later on the model does not reach it.
  ePipeType = mBasePipe.EPipeType();
}

void PipeTile::eColor(PipeColorType color) {
  if (color == PipeColorType::White && mBasePipe.IsEndPipe()) return;
  _eColor = color;
  OnChangeColor(color, color);
  Show(color);
}

void PipeTile::SetFront(int front) {
  mBasePipe.CurrentFront(front);
  OnFrontSet(front);
}

void PipeTile::DoNextFront() {
  const int front = mBasePipe.NextFront();
  OnFrontTurned(front);
}

void PipeTile::ResetFront() { RotateToFront(mBasePipe.CurrentFront(), mDefaultFront); }

void PipeTile::SetFinishFront() { RotateToFront(mBasePipe.CurrentFront(), mBasePipe.TargetFront()); }

void PipeTile::RotateToFront(int from, int to) {
  int steps = to - from;
  // Turns go clockwise only: from 3 to 1 gives -2 + 4 = 2 steps. Equal fronts give 0, and the
  // event is still raised.
  if (to < from) steps += 4;
  mBasePipe.CurrentFront(to);
  OnFrontTurnedBy(steps);
}

bool PipeTile::HasConnPipe(const PipeTile* source) const {
  return std::find(ConnSourceList.begin(), ConnSourceList.end(), source) != ConnSourceList.end();
}

void PipeTile::AddConnComp(PipeTile* source) {
  if (HasConnPipe(source)) return;
  ConnSourceList.push_back(source);
  OnConnPipeListChanged(this, ConnSourceList);
  RefreshConnColors();
}

void PipeTile::RemoveConnComp(PipeTile* source) {
  auto it = std::find(ConnSourceList.begin(), ConnSourceList.end(), source);
  if (it == ConnSourceList.end()) return;
  ConnSourceList.erase(it);
  OnConnPipeListChanged(this, ConnSourceList);
  RefreshConnColors();
}

void PipeTile::AddConnComps(const std::vector<PipeTile*>& sources) {
  // The colours stay as they were until AddConnComp or RemoveConnComp next changes the list.
  ConnSourceList.insert(ConnSourceList.end(), sources.begin(), sources.end());
}

bool PipeTile::HasConnColor(PipeColorType color) const {
  return std::find(ConnColors.begin(), ConnColors.end(), color) != ConnColors.end();
}

void PipeTile::AddConnColor(PipeColorType color) {
  if (HasConnColor(color)) return;
  ConnColors.push_back(color);
  OnConnColorsChanged(color, ConnColors);
  ShowWater();
}

void PipeTile::RemoveConnColor(PipeColorType color) {
  auto it = std::find(ConnColors.begin(), ConnColors.end(), color);
  if (it == ConnColors.end()) return;
  ConnColors.erase(it);
  OnConnColorsChanged(color, ConnColors);
  ShowWater();
}

void PipeTile::AddConnColors(const std::vector<PipeColorType>& colors) {
  for (PipeColorType color : colors) AddConnColor(color);
}

PipeColorType PipeTile::GetConnEColor() const { return PipeColor::GetColor(ConnColors); }

// The list of colours is rebuilt one colour at a time, so a pipe fed by two sources shows the
// first colour and then, within the same rebuild, the mix.
void PipeTile::RefreshConnColors() {
  // Source colours are read during this rebuild, so a source recoloured later does not show until
  // the next one.
  ConnColors.clear();
  if (ConnSourceList.empty()) {
    // White as an entry keeps the list from being empty, so GetConnEColor returns it without
    // logging.
    AddConnColor(PipeColorType::White);
    return;
  }
  for (PipeTile* source : ConnSourceList) AddConnColor(source->eColor());
}

void PipeTile::ShowWater() {
  // A destination keeps showing its own colour, while ConnColors still records what reaches it.
  if (mBasePipe.IsDestination()) return;
  if (ConnColors.empty()) {
    Show(PipeColorType::White);
  } else if (ConnColors.size() == 1) {
    Show(ConnColors[0]);
  } else {
    Show(PipeColor::GetColor(ConnColors));
  }
}

void PipeTile::Show(PipeColorType color) {
  if (shownColor_ == color) return;
  // Stored before the event, so a handler that reads ShownColor sees the new colour.
  shownColor_ = color;
  OnShownColorChanged(color);
}

}  // namespace Plumber

