#include "engine/motion/tween_runner.h"

#include <algorithm>

#include "engine/motion/tween.h"

namespace engine {
namespace {
TweenRunner* g_override = nullptr;
}

TweenRunner& TweenRunner::Current() {
  static TweenRunner fallback;
  return g_override ? *g_override : fallback;
}

void TweenRunner::SetCurrent(TweenRunner* runner) { g_override = runner; }

void TweenRunner::Add(std::shared_ptr<detail::TweenCore> tween) {
  pending_.push_back(std::move(tween));
}

void TweenRunner::Step(double gameDelta, double unscaledDelta) {
  // Tweens made since the last step join now; those made by callbacks during this step wait.
  for (auto& tween : pending_) active_.push_back(std::move(tween));
  pending_.clear();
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
