// Sound effects by id. Every sound gets its own short-lived object "AudioSource" under the
// manager's object, carrying a SoundSource; a one-shot sound's object removes itself two
// seconds after its clip has ended, a looping one lives until AudioManager::Stop.
//
//   AudioManager::PlayOneShot(AudioId::coin_collect);
//   SoundSource* loop = AudioManager::PlayLoop(AudioId::slotmachine_uniform_01);
//   ...
//   AudioManager::Stop(loop);
//
// The stored switch "PUZZLE_SOUND_EFFECT" (true means off) silences sounds started afterwards;
// loops already playing go on until stopped. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/audio/audio_id.h"
#include "app/base/component_singleton.h"
#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

// The component that holds one playing sound. Destroying its object stops the sound.
class SoundSource : public engine::Component {
 public:
  SoundSource();
  engine::AudioSource& source() { return *source_; }
  const engine::AudioSource& source() const { return *source_; }
  void OnDestroy() override { source_->Stop(); }

 private:
  std::unique_ptr<engine::AudioSource> source_;
};

class AudioManager : public BaseComponentSingleton<AudioManager> {
 public:
  static constexpr std::string_view KEY_SOUND_EFFECT = "PUZZLE_SOUND_EFFECT";
  static constexpr std::string_view AUDIO_ROOT = "audio";

  // True when sound effects are off (the stored switch).
  static bool IsMuted();
  static void SetMuted(bool muted);

  // The common entry of the whole system: plays the sound once. Returns the source, or
  // nullptr when sounds are off or the id has no clip.
  static SoundSource* PlayOneShot(AudioId eAudioId);
  // Plays the sound in a loop; the caller keeps the source to stop it.
  static SoundSource* PlayLoop(AudioId eAudioId);
  // Removes the source's object 0.1 s later; a source that is already gone is ignored.
  static void Stop(engine::Handle<SoundSource> audioSource);

  SoundSource* Play(AudioId eAudioId, bool isLoop);

  // The clip of an id, loaded on first use and kept; nullptr (logged) for an id without one.
  std::shared_ptr<const engine::AudioClip> GetClip(AudioId eAudioId);

  // Clips loaded so far, and the volume of each id (an id without an entry plays at 1).
  std::map<AudioId, std::shared_ptr<const engine::AudioClip>> dictionary;
  std::map<AudioId, float> volumesCtl;
};
