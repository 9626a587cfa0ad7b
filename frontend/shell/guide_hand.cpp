/*
 * Builds the three demonstrations as tween sequences and keeps them looping. Each one is opened by
 * Begin, filled with its own steps and closed by Finish, which stores it in currentSequence. When
 * it completes, the hand hides and Repeat waits before restarting whatever currentSequence then
 * holds. Delayed starts pass through After and reach the same methods.
 */
#include "frontend/shell/guide_hand.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/motion/tweens.h"
#include "engine/world/renderers.h"

namespace {
// Adds the WorldSprite when the object has none, so even the const queries below can create one.
engine::WorldSprite& SpriteOf(const GuideHand& hand) {
  return *hand.object().GetOrAddComponent<engine::WorldSprite>();
}
}  // namespace

void GuideHand::ShowHand() { SpriteOf(*this).color = shownColor; }
void GuideHand::HideHand() { SpriteOf(*this).color = engine::Color::Clear(); }
void GuideHand::ShowNormal() { SpriteOf(*this).sprite = fingerNormal; }
void GuideHand::ShowClick() { SpriteOf(*this).sprite = fingerClick; }

bool GuideHand::IsHandVisible() const { return SpriteOf(*this).color.a > 0; }
const std::string& GuideHand::CurrentPicture() const { return SpriteOf(*this).sprite; }

engine::Tween GuideHand::EmptyTweenAnim(float duration) {
  return engine::MakeDelayTween(duration);
}

engine::Sequence GuideHand::Begin(engine::Vector3 first) {
  engine::Handle<GuideHand> self = HandleAs<GuideHand>();
  engine::Sequence sequence = engine::Sequence::Create();
  // KeepAlive leaves the finished sequence there for Repeat to restart, and the Target test ties
  // it to the life of the hand.
  sequence.KeepAlive().Target([self] { return self.IsAlive(); });
  // The opening step runs every time the sequence starts playing, replays included.
  sequence.OnStart([self, first] {
    if (!self) return;
    self->ShowHand();
    // A drag leaves the object at the end of its path, so each replay has to put it back at the
    // first point.
    self->transform().SetPosition(first);
    self->ShowNormal();
  });
  return sequence;
}

void GuideHand::Finish(engine::Sequence& sequence) {
  engine::Handle<GuideHand> self = HandleAs<GuideHand>();
  sequence.OnComplete([self] {
    if (!self) return;
    self->HideHand();
    // Keeping the pause in currentCoroutine lets StopGuideAnim cancel it before the next cycle
    // begins.
    self->currentCoroutine = self->StartRoutine(self->Repeat());
  });
  currentSequence = sequence;
}

engine::Routine GuideHand::Repeat() {
  co_await engine::WaitSeconds(1.0f);
  ShowHand();
  // Whatever was started last is what replays.
  if (currentSequence.IsActive()) currentSequence.Restart();
}

engine::Routine GuideHand::After(float delay, std::function<void()> start) {
  co_await engine::WaitSeconds(delay);
  start();
}

engine::Sequence GuideHand::StartTapAnim(engine::Vector3 position, float duration) {
  engine::Handle<GuideHand> self = HandleAs<GuideHand>();
  // Normal, pressed and normal again take equal shares: a duration of 1.5 gives 0.5 s each.
  const float third = duration / 3;
  engine::Sequence sequence = Begin(position);
  sequence.Append(EmptyTweenAnim(third)).Call([self] { if (self) self->ShowClick(); });
  sequence.Append(EmptyTweenAnim(third)).Call([self] { if (self) self->ShowNormal(); });
  sequence.Append(EmptyTweenAnim(third));
  Finish(sequence);
  return sequence;
}

engine::Sequence GuideHand::StartMoveAnim(const std::vector<engine::Vector3>& path,
                                          float moveDuration) {
  engine::Handle<GuideHand> self = HandleAs<GuideHand>();
  // at(0) throws std::out_of_range for an empty path, before anything is built. The waits add 2 s
  // to the move, so a moveDuration of 1 makes a cycle of 3 s plus the hidden pause.
  engine::Sequence sequence = Begin(path.at(0));
  sequence.Append(EmptyTweenAnim(0.5f)).Call([self] { if (self) self->ShowClick(); });
  sequence.Append(EmptyTweenAnim(0.5f));
  sequence.Append(engine::PathTo(transform(), path, moveDuration).WithEase(engine::Ease::Linear));
  sequence.Append(EmptyTweenAnim(0.5f)).Call([self] { if (self) self->ShowNormal(); });
  sequence.Append(EmptyTweenAnim(0.5f));
  Finish(sequence);
  return sequence;
}

engine::Sequence GuideHand::StartOnlyMoveAnim(const std::vector<engine::Vector3>& path,
                                              float moveDuration) {
  engine::Handle<GuideHand> self = HandleAs<GuideHand>();
  engine::Sequence sequence = Begin(path.at(0));
  // Both calls set the normal picture, so the hand glides without ever showing the press. The
  // waits add 1 s to moveDuration.
  sequence.Append(EmptyTweenAnim(0.5f)).Call([self] { if (self) self->ShowNormal(); });
  sequence.Append(engine::PathTo(transform(), path, moveDuration).WithEase(engine::Ease::Linear));
  sequence.Append(EmptyTweenAnim(0.5f)).Call([self] { if (self) self->ShowNormal(); });
  Finish(sequence);
  return sequence;
}

void GuideHand::StartTapAnimCoroutine(engine::Vector3 position, float duration, float delay) {
  // During the delay currentCoroutine holds the wait, so StopGuideAnim can still call the tap off;
  // later Finish's callback overwrites it with the pause between cycles.
  currentCoroutine =
      StartRoutine(After(delay, [this, position, duration] { StartTapAnim(position, duration); }));
}

void GuideHand::StartMoveAnimCoroutine(std::vector<engine::Vector3> path, float moveDuration,
                                       float delay) {
  // The closure owns the path, because the parameter is gone by the time the delay has passed.
  currentCoroutine = StartRoutine(After(
      delay, [this, path = std::move(path), moveDuration] { StartMoveAnim(path, moveDuration); }));
}

void GuideHand::StartMoveOnlyAnimCoroutine(std::vector<engine::Vector3> path, float moveDuration,
                                           float delay) {
  currentCoroutine = StartRoutine(After(delay, [this, path = std::move(path), moveDuration] {
    StartOnlyMoveAnim(path, moveDuration);
  }));
}

void GuideHand::StopGuideAnim() {
  // Killing without completion matters: the completion callback would schedule another Repeat.
  if (currentSequence.IsActive()) currentSequence.Kill(false);
  HideHand();
  if (currentCoroutine) StopRoutine(currentCoroutine);
}

bool GuideHand::IsAnimRunning() const { return currentSequence.IsPlaying(); }
