/*
 * Runs a burst of particles on the CPU and draws each as a sprite. Play fills the list, each
 * update ages and moves the particles and removes the dead ones, and Emit and bounds read what is
 * left. Simulate does nothing unless Play has started a burst and Stop has not ended it.
 */
#include "engine/world/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_time.h"
#include "engine/core/transform.h"

namespace engine {

void ParticleBurst::OnEnable() {
  // The base class registers the renderer; without this call the burst would not be in the list of
  // renderers.
  WorldRenderer::OnEnable();
  if (playOnEnable) Play();
}

void ParticleBurst::Play() {
  // Playing again replaces a burst that is still running.
  particles_.clear();
  const Vector3 origin = transform().position();
  const int n = std::max(0, count);
  particles_.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    // Evenly spread directions with a random turn, so a small burst still looks round.
    const float angle = (static_cast<float>(i) + random_.Float01()) / static_cast<float>(std::max(1, n)) * 6.2831853f;
    // With speed 3 and speedJitter 0.5 the speeds lie between 1.5 and 4.5.
    const float v = speed * (1.0f + random_.Float(-speedJitter, speedJitter));
    particles_.push_back({origin, Vector3{std::cos(angle) * v, std::sin(angle) * v, 0}, 0});
  }
  time_ = 0;
  playing_ = true;
}

void ParticleBurst::Stop() {
  particles_.clear();
  playing_ = false;
}

int ParticleBurst::aliveCount() const {
  return static_cast<int>(std::count_if(particles_.begin(), particles_.end(),
                                        [this](const Particle& p) { return p.age < lifetime; }));
}

void ParticleBurst::Simulate(float dt) {
  if (!playing_) return;
  time_ += dt;
  // Exponential decay does not depend on how time is cut into frames: two steps of 0.1 s slow a
  // particle as much as one of 0.2 s.
  const float slow = std::exp(-drag * dt);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = p.velocity * slow;
    p.velocity.y -= gravity * dt;
    // Uses the velocity just updated, so drag and gravity already act in this step.
    p.position += p.velocity * dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [this](const Particle& p) { return p.age >= lifetime; }),
                   particles_.end());
  // Stop clears the list, so particles still alive when duration runs out vanish at once.
  if (time_ >= duration || particles_.empty()) Stop();
}

void ParticleBurst::OnUpdate() { Simulate(Time::frameDelta()); }

void ParticleBurst::Emit(DrawList& list, const WorldProjection& projection) const {
  for (const Particle& p : particles_) {
    // The share of life used up, 0 to 1; a lifetime of zero counts as fully used and avoids the
    // division.
    const float f = lifetime > 0 ? std::clamp(p.age / lifetime, 0.0f, 1.0f) : 1.0f;
    const float size = (startSize + (endSize - startSize) * f) * projection.pixelsPerUnit;
    // Under half a pixel there is nothing worth drawing.
    if (size < 0.5f) continue;
    const Point2 c = projection.ToPixels(p.position);
    list.Add(SpriteCommand{sprite, {c.x - size * 0.5f, c.y - size * 0.5f, size, size}, Lerp(startColor, endColor, f)});
  }
}

WorldBounds ParticleBurst::bounds() const {
  if (particles_.empty()) return {transform().position(), {}};
  Vector3 lo = particles_.front().position;
  Vector3 hi = lo;
  for (const Particle& p : particles_) {
    lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y), std::min(lo.z, p.position.z)};
    hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y), std::max(hi.z, p.position.z)};
  }
  // Positions are particle centres; this adds half of startSize on each side.
  const Vector3 pad{startSize, startSize, 0};
  return {(lo + hi) * 0.5f, hi - lo + pad};
}

}  // namespace engine
