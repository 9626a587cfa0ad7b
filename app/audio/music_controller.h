// The background music: one looping source. The home view plays `menuMusic`, the game view one
// of `musicClips`; asking for another track fades the playing one out first (five steps of
// 0.1 s of game time), then starts the new one at full volume.
//
// The controller is a component that a scene carries; `instance` is the last one that woke.
// The stored switch "PUZZLE_MUSIC_EFFECT" (true means off) silences it. Main thread only.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/component.h"

class MusicController : public engine::Component {
 public:
  static constexpr std::string_view KEY_MUSIC_EFFECT = "PUZZLE_MUSIC_EFFECT";
  // The stored index of the game track the game view plays.
  static constexpr std::string_view KEY_GAME_INDEX = "puzzle_game_index";

  static inline MusicController* instance = nullptr;

  MusicController();

  // True when music is off (the stored switch).
  static bool IsMuted();
  static void SetMuted(bool muted);
  // Stores the switch; with `updateMusic` stops the music when muted, else plays the track
  // last asked for again.
  void SetMute(bool enable, bool updateMusic);
  void UpdateMusic();

  // Does nothing when music is off or there is no clip. The playing clip asked for again
  // restarts at once; another clip (or any clip while nothing plays) comes after the fade.
  void Play(std::shared_ptr<const engine::AudioClip> clip);
  void Stop();
  void Pause();
  void Resume();

  // The game track for a stored index: musicClips[index mod n], negative indexes counted
  // from the end; nullptr (logged) when there are no game tracks at all.
  std::shared_ptr<const engine::AudioClip> GetGameTrack(int index) const;

  void OnWake() override;
  void OnDestroy() override;

  std::vector<std::shared_ptr<const engine::AudioClip>> musicClips;
  std::shared_ptr<const engine::AudioClip> menuMusic;
  std::unique_ptr<engine::AudioSource> audioSource;
  std::shared_ptr<const engine::AudioClip> currentClip;

 private:
  engine::Routine FadeToClip(std::shared_ptr<const engine::AudioClip> clip);
  engine::RoutineHandle fade_;
};
