// Playing sound: a mixer of voices, sources that the game controls (one-shot effects, a
// looping music source with its volume), and the device that hears the mix.
//
// The device is SDL2's audio output. Where there is none (no sound card, a test, a headless
// run) the null device takes its place with one log line; the mixer then advances with the
// frames instead (Update), so sources still start, play for their length and end.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/clip.h"

namespace engine {

// Mixes voices into mono samples; called by the device's thread or by Update, both under
// the mixer's lock.
class AudioMixer {
 public:
  using VoiceId = int;

  VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop);
  void Stop(VoiceId id);
  void StopAll();
  void SetVolume(VoiceId id, float volume);
  void SetPaused(VoiceId id, bool paused);
  bool IsPlaying(VoiceId id) const;
  // Seconds into the clip, or 0 for a voice that is gone.
  float Position(VoiceId id) const;
  int VoiceCount() const;

  void SetMasterVolume(float volume);
  float MasterVolume() const;

  // Adds the next `frames` samples of every voice into `out` (which it first clears), and
  // drops the voices that ended.
  void Mix(float* out, int frames, int sampleRate);

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    double position = 0;  // in samples of the clip
    float volume = 1;
    bool loop = false;
    bool paused = false;
  };
  mutable std::mutex mutex_;
  std::map<VoiceId, Voice> voices_;
  VoiceId next_ = 1;
  float master_ = 1;
};

class Audio;

// A sound source the game keeps: a clip, a volume, looping or not, played and stopped.
class AudioSource {
 public:
  explicit AudioSource(Audio& audio) : audio_(&audio) {}
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool Loop() const { return loop_; }
  void SetVolume(float volume);
  float Volume() const { return volume_; }
  void SetMute(bool mute);
  bool Mute() const { return mute_; }

  // Starts the clip from its beginning (stopping what this source played before).
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const;
  float Time() const;
  // Plays a clip once on top of whatever plays, at this source's volume times `scale`.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float scale = 1);

 private:
  float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }
  Audio* audio_;
  std::shared_ptr<const AudioClip> clip_;
  AudioMixer::VoiceId voice_ = 0;
  float volume_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool paused_ = false;
};

class Audio {
 public:
  static constexpr int kSampleRate = 22050;

  // The audio of the program.
  static Audio& Instance();
  Audio() = default;
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Opens the SDL2 audio device; with `useDevice` false, or when none can be opened, the
  // null device is used and that is logged once. Returns whether a real device is open.
  bool Open(bool useDevice = true);
  void Close();
  bool HasDevice() const { return device_ != 0; }

  // Advances the mix by `seconds` when there is no device (the device's own thread does it
  // otherwise). The frame loop calls this every frame.
  void Update(float seconds);

  // The tone or the tune of a name, made once and kept.
  std::shared_ptr<const AudioClip> Clip(std::string_view name);
  std::shared_ptr<const AudioClip> Tune(std::string_view name);

  // Plays the tone of `name` once.
  void PlayOneShot(std::string_view name, float volume = 1);

  AudioMixer& Mixer() { return mixer_; }

 private:
  AudioMixer mixer_;
  uint32_t device_ = 0;
  bool reportedNull_ = false;
  double pending_ = 0;  // samples owed to the null device's clock
  std::mutex clipsMutex_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
  std::vector<float> scratch_;
};

}  // namespace engine
