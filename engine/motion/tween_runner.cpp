#include "engine/motion/tween_runner.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/core/runtime.h"
#include "engine/motion/tween.h"

namespace engine {
namespace {

TweenRunner* g_override = nullptr;

// The runner of the current runtime. It is made with the runtime's first tween and dropped,
// tweens unplayed, when a tween is made under a newer runtime (the next test).
struct RuntimeRunner {
  std::uint64_t runtimeId = 0;
  std::shared_ptr<TweenRunner> runner;
};
RuntimeRunner g_runtimeRunner;

}  // namespace

TweenRunner& TweenRunner::Current() {
  if (g_override) return *g_override;
  Runtime* runtime = Runtime::Current();
  if (!runtime) {
    // Without a runtime nothing steps: tweens made now simply never play.
    static TweenRunner idle;
    return idle;
  }
  if (!g_runtimeRunner.runner || g_runtimeRunner.runtimeId != runtime->id()) {
    auto runner = std::make_shared<TweenRunner>();
    std::weak_ptr<TweenRunner> weak = runner;
    // Tweens made during a frame join at the next frame's beginning and step in its update
    // phase, after the components' updates.
    runtime->AddHook(FramePhase::BeginFrame, "tweens: adopt new", [weak] {
      if (auto r = weak.lock()) r->Adopt();
    });
    runtime->AddHook(FramePhase::Update, "tweens: step", [weak] {
      if (auto r = weak.lock()) r->StepActive(Time::frameDelta(), Time::unscaledFrameDelta());
    });
    g_runtimeRunner = RuntimeRunner{runtime->id(), std::move(runner)};
  }
  return *g_runtimeRunner.runner;
}

void TweenRunner::SetCurrent(TweenRunner* runner) { g_override = runner; }

void TweenRunner::Add(std::shared_ptr<detail::TweenCore> tween) {
  pending_.push_back(std::move(tween));
}

void TweenRunner::Step(double gameDelta, double unscaledDelta) {
  Adopt();
  StepActive(gameDelta, unscaledDelta);
}

void TweenRunner::Adopt() {
  for (auto& tween : pending_) active_.push_back(std::move(tween));
  pending_.clear();
}

void TweenRunner::StepActive(double gameDelta, double unscaledDelta) {
  // Indexing instead of iterators: the vector does not grow during the loop (new tweens go to
  // pending_), but a callback may kill any tween, which only flags it.
  size_t kept = 0;
  for (size_t i = 0; i < active_.size(); ++i) {
    std::shared_ptr<detail::TweenCore>& tween = active_[i];
    // A tween adopted by a sequence is driven by it from then on.
    if (tween->parent) continue;
    if (!tween->Advance(gameDelta, unscaledDelta)) continue;
    if (kept != i) active_[kept] = std::move(tween);
    ++kept;
  }
  active_.resize(kept);
}

void TweenRunner::KillAll(bool complete) {
  auto all = std::move(active_);
  for (auto& tween : pending_) all.push_back(std::move(tween));
  active_.clear();
  pending_.clear();
  for (auto& tween : all) {
    if (tween->parent || tween->killed) continue;
    if (complete) tween->CompleteNow();
    tween->killed = true;
  }
}

int TweenRunner::ActiveCount() const {
  int count = 0;
  for (const auto* list : {&active_, &pending_}) {
    for (const auto& tween : *list) {
      if (!tween->parent && !tween->Finished()) ++count;
    }
  }
  return count;
}

}  // namespace engine
