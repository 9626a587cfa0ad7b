/*
 * Shows model tiles on the board and hands pointer input on to callbacks. A pipe component
 * subscribes to its tile's four events in Bind; from then on the model drives the picture by
 * setting a front, turning to one or turning by quarters, and colour changes go through a
 * PipeColorView on the same object. Two tweens share the one picture, so every method that changes
 * its angle first stops or finishes what is running. Unbind has to run while the tile is still
 * alive, because it removes the subscriptions from it.
 */
#include "games/pipe/plumber/pipe_views.h"

#include <fmt/format.h>

#include "app/widgets/color_util.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/motion/tweens.h"

namespace Plumber {

// ---- PipeColorView ----------------------------------------------------------------------

void PipeColorView::SetColor(engine::Color color) {
  // The images are looked up on the first call that finds a child and reused after that; without a
  // child nothing is painted and the next call looks again.
  if (listImages.empty() && object().childCount() > 0) {
    listImages = object().GetChild(0)->GetComponentsInChildren<engine::UIImage>();
  }
  for (engine::UIImage* image : listImages) image->color = color;
}

void PipeColorView::SetBackGroundColor(engine::Color color) {
  if (backgroundImage == nullptr) backgroundImage = object().GetComponent<engine::UIImage>();
  if (backgroundImage) backgroundImage->color = color;
}

engine::Color PipeColorView::HexColor(std::string_view hex) { return ColorUtil::HexToColor(hex); }

// ---- PipePoint ----------------------------------------------------------------------------

void PipePoint::OnPointerClick(engine::PointerEvent& event) {
  // The editor's handler wins: while it is set, a click never reaches onClick.
  if (onEditorClick) {
    onEditorClick(Value, event.button);
  } else if (onClick) {
    onClick(Value);
  }
}

void PipePoint::OnPointerDown(engine::PointerEvent& event) {
  if (onDown) onDown(Value, event.button);
}

void PipePoint::OnPointerUp(engine::PointerEvent& event) {
  if (onUp) onUp(Value, event.button);
}

void PipePoint::OnPointerEnter(engine::PointerEvent& event) {
  if (onEnter) onEnter(Value, event.button, static_cast<bool>(event.pointerPress));
}

// ---- EmptyPipeComponent -----------------------------------------------------------------------

engine::Object* EmptyPipeComponent::GetPipeRoot() const { return object().FindChild("PipeRoot"); }

engine::Object* EmptyPipeComponent::GetSignsRoot() const { return object().FindChild("SignsRoot"); }

void EmptyPipeComponent::SetBackground(engine::Color color) {
  object().GetOrAddComponent<PipeColorView>()->SetBackGroundColor(color);
}

// ---- PipeComponent --------------------------------------------------------------------------

engine::Object* PipeComponent::PipeRoot() const { return object().childCount() > 0 ? object().GetChild(0) : nullptr; }

void PipeComponent::SetTestName() {
  object().SetName(fmt::format("v:{} {}", Vertex(), reinterpret_cast<std::uintptr_t>(this) % 100000));
}

void PipeComponent::Bind(PipeTile* tile) {
  // Drops the previous tile's subscriptions first, so two tiles never drive one picture; binding
  // null just unbinds.
  Unbind();
  tile_ = tile;
  if (!tile_) return;
  // Unbind matches tokens to events by position, so this order and the count of four must stay in
  // step with it.
  tokens_.push_back(tile_->OnShownColorChanged.Add([this](PipeColorType c) { Paint(c); }));
  tokens_.push_back(tile_->OnFrontTurned.Add([this](int front) { TurnTo(front); }));
  tokens_.push_back(tile_->OnFrontTurnedBy.Add([this](int steps) { TurnBy(steps); }));
  tokens_.push_back(tile_->OnFrontSet.Add([this](int front) { ShowFront(front); }));
  ShowFront(tile_->GetBasePipe().CurrentFront());
  Paint(tile_->ShownColor());
  SetTestName();
}

void PipeComponent::Unbind() {
  if (tile_ && tokens_.size() == 4) {
    tile_->OnShownColorChanged.Remove(tokens_[0]);
    tile_->OnFrontTurned.Remove(tokens_[1]);
    tile_->OnFrontTurnedBy.Remove(tokens_[2]);
    tile_->OnFrontSet.Remove(tokens_[3]);
  }
  tokens_.clear();
  tile_ = nullptr;
}

void PipeComponent::OnDestroy() {
  tweener.Kill();
  turn_.Kill();
  Unbind();
}

void PipeComponent::ShowFront(int front) {
  engine::Object* root = PipeRoot();
  if (!root || !tile_) return;
  // A turn still running would overwrite the angle set below.
  tweener.Kill();
  turn_.Kill();
  lastEulerZ = tile_->GetBasePipe().GetFrontAngle(front);
  root->transform().SetLocalEulerAngles({0, 0, lastEulerZ});
}

// A tap: the picture turns the shortest way to the new front's angle. A reset or hint still
// turning is first put back where the last tap had left the picture.
void PipeComponent::TurnTo(int front) {
  engine::Object* root = PipeRoot();
  if (!root || !tile_) return;
  if (tweener.IsPlaying()) {
    tweener.Kill();
    root->transform().SetLocalEulerAngles({0, 0, lastEulerZ});
  }
  lastEulerZ = tile_->GetBasePipe().GetFrontAngle(front);
  turn_.Kill();
  turn_ = engine::LocalRotateTo(root->transform(), {0, 0, lastEulerZ}, tweenTimes, engine::RotateMode::Shortest)
              .WithEase(engine::Ease::OutExpo);
  SetTestName();
}

// A reset or hint: whole clockwise quarters from where the picture is, the model already there.
void PipeComponent::TurnBy(int steps) {
  engine::Object* root = PipeRoot();
  if (!root || !tile_) return;
  // Both turns are finished rather than killed, because a relative turn started from a half-way
  // angle would end off the quarter.
  if (tweener.IsPlaying()) tweener.Complete();
  turn_.Complete();
  // The relative turn keeps its full path: 3 steps rotate by -270 degrees, where a shortest turn
  // would go 90 the other way.
  tweener = engine::RotateBy(root->transform(), {0, 0, -90.0f * static_cast<float>(steps)}, tweenTimes);
}

void PipeComponent::Paint(PipeColorType color) { object().GetOrAddComponent<PipeColorView>()->SetColor(color); }

}  // namespace Plumber
