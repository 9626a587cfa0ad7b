// A simple particle burst: on Play, `count` particles fly out of the object's position in
// random directions, slow down under drag, fall under gravity, shrink and fade over their
// lifetime. The effect is shown for `duration` seconds (or until every particle has died, when
// that is sooner) and then stops by itself; Stop ends it at once.
//
// Particles live in world space: moving the object after the burst does not drag them along.
// They step with game time in the update phase and draw like any world renderer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/world/renderers.h"

namespace engine {

class ParticleBurst : public WorldRenderer {
 public:
  int count = 24;
  float duration = 1.0f;
  float lifetime = 0.8f;
  float speed = 3.0f;          // world units per second at the start
  float speedJitter = 0.5f;    // each particle's speed is scaled by 1 +- this
  float drag = 1.5f;           // per second: how quickly particles slow down
  float gravity = 0.0f;        // world units per second squared, downwards
  float startSize = 0.2f;      // world units
  float endSize = 0.0f;
  Color startColor = Color::White();
  Color endColor = Color::White().WithAlpha(0);
  std::string sprite = "Circle";
  bool playOnEnable = false;

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  int aliveCount() const;
  // Seconds since the last Play.
  float time() const { return time_; }
  // Seeds the random directions and speeds (tests, replays).
  void SetSeed(std::uint64_t seed) { random_.Seed(seed); }

  void OnEnable() override;
  void OnUpdate() override;
  void Emit(DrawList& list, const WorldProjection& projection) const override;
  WorldBounds bounds() const override;

  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
  };
  const std::vector<Particle>& particles() const { return particles_; }

  // Advances the burst by `dt` seconds (OnUpdate does so with the frame's game time).
  void Simulate(float dt);

 private:
  std::vector<Particle> particles_;
  Random random_{0x5eed};
  float time_ = 0;
  bool playing_ = false;
};

}  // namespace engine
