/*
 * Mixes playing clips into one mono stream and feeds it to SDL or, without a device, to a scratch
 * buffer. Audio owns the mixer and the clip cache; an AudioSource keeps only a voice id and
 * reaches the mixer through its Audio, which must outlive it because the source's destructor calls
 * Stop. With a device open, Mix runs on SDL's thread while the game changes voices on its own, so
 * the mixer's methods take its lock.
 */
#include "engine/audio/audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace engine {
namespace {

// std::clamp would let NaN through, so non-finite values become silence; this includes positive
// infinity, which does not become 1.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

}  // namespace

// ---- AudioMixer ----

AudioMixer::VoiceId AudioMixer::Play(std::shared_ptr<const AudioClip> clip, float volume,
                                     bool loop) {
  // 0 means "no voice"; real ids start at 1. Refusing empty clips also keeps Mix from wrapping a
  // loop by a length of 0.
  if (!clip || clip->samples.empty()) return 0;
  std::lock_guard lock(mutex_);
  const VoiceId id = next_++;
  voices_[id] = Voice{std::move(clip), 0, Clamp01(volume), loop, false};
  return id;
}

void AudioMixer::Stop(VoiceId id) {
  std::lock_guard lock(mutex_);
  // Ids count up and are not handed out again after a stop, so a stale id finds nothing and the
  // call has no effect.
  voices_.erase(id);
}

void AudioMixer::StopAll() {
  std::lock_guard lock(mutex_);
  voices_.clear();
}

void AudioMixer::SetVolume(VoiceId id, float volume) {
  std::lock_guard lock(mutex_);
  if (auto it = voices_.find(id); it != voices_.end()) it->second.volume = Clamp01(volume);
}

void AudioMixer::SetPaused(VoiceId id, bool paused) {
  std::lock_guard lock(mutex_);
  if (auto it = voices_.find(id); it != voices_.end()) it->second.paused = paused;
}

bool AudioMixer::IsPlaying(VoiceId id) const {
  std::lock_guard lock(mutex_);
  auto it = voices_.find(id);
  return it != voices_.end() && !it->second.paused;
}

float AudioMixer::Position(VoiceId id) const {
  std::lock_guard lock(mutex_);
  auto it = voices_.find(id);
  if (it == voices_.end()) return 0;
  // Position counts clip samples, so 11025 in a clip of 22050 samples per second is 0.5 seconds.
  return static_cast<float>(it->second.position / it->second.clip->sampleRate);
}

int AudioMixer::VoiceCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(voices_.size());
}

void AudioMixer::SetMasterVolume(float volume) {
  std::lock_guard lock(mutex_);
  master_ = Clamp01(volume);
}

float AudioMixer::MasterVolume() const {
  std::lock_guard lock(mutex_);
  return master_;
}

void AudioMixer::Mix(float* out, int frames, int sampleRate) {
  std::fill(out, out + frames, 0.0f);
  std::lock_guard lock(mutex_);
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    // A paused voice stays in the map with its position untouched, so it resumes where it stopped.
    if (v.paused) {
      ++it;
      continue;
    }
    const auto& samples = v.clip->samples;
    // Clip samples per output sample: a 44100 Hz clip mixed at 22050 Hz advances by 2. The
    // position is truncated to an index below, without interpolation.
    const double step = static_cast<double>(v.clip->sampleRate) / sampleRate;
    const double length = static_cast<double>(samples.size());
    const float gain = v.volume * master_;
    bool ended = false;
    for (int i = 0; i < frames; ++i) {
      // Checked before the read, so the index stays inside the clip. The fmod keeps the overshoot
      // of a loop: position 100.5 in a clip of 100 goes on at 0.5, so the timing does not drift.
      if (v.position >= length) {
        if (!v.loop) {
          ended = true;
          break;
        }
        v.position = std::fmod(v.position, length);
      }
      out[i] += gain * samples[static_cast<size_t>(v.position)];
      v.position += step;
    }
    // A clip that ends exactly with this buffer is dropped now; otherwise it would count as
    // playing until the next Mix.
    if (!ended && !v.loop && v.position >= length) ended = true;
    it = ended ? voices_.erase(it) : std::next(it);
  }
  // Limited only after the sum, since several voices together can exceed the range of -1 to 1.
  for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

// ---- AudioSource ----

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  // The new volume is stored even while muted, but the voice gets the effective volume, which is 0
  // until the mute ends.
  if (voice_ != 0) audio_->Mixer().SetVolume(voice_, EffectiveVolume());
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (voice_ != 0) audio_->Mixer().SetVolume(voice_, EffectiveVolume());
}

void AudioSource::Play() {
  Stop();
  paused_ = false;
  // Clip and loop flag are read here, so changing them affects the next Play, not the running
  // voice. A missing or empty clip leaves voice_ at 0.
  voice_ = audio_->Mixer().Play(clip_, EffectiveVolume(), loop_);
}

void AudioSource::Stop() {
  if (voice_ != 0) audio_->Mixer().Stop(voice_);
  voice_ = 0;
  paused_ = false;
}

void AudioSource::Pause() {
  if (voice_ == 0) return;
  paused_ = true;
  audio_->Mixer().SetPaused(voice_, true);
}

void AudioSource::UnPause() {
  if (voice_ == 0) return;
  paused_ = false;
  audio_->Mixer().SetPaused(voice_, false);
}

bool AudioSource::IsPlaying() const { return voice_ != 0 && audio_->Mixer().IsPlaying(voice_); }

float AudioSource::Time() const { return voice_ != 0 ? audio_->Mixer().Position(voice_) : 0.0f; }

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float scale) {
  // The voice id is dropped, so this source's Stop, Pause and later volume changes do not reach
  // the one-shot.
  audio_->Mixer().Play(std::move(clip), EffectiveVolume() * Clamp01(scale), false);
}

// ---- Audio ----

Audio& Audio::Instance() {
  static Audio audio;
  return audio;
}

Audio::~Audio() { Close(); }

bool Audio::Open(bool useDevice) {
  Close();
  const char* why = "disabled";
  std::string reason;
  if (useDevice) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      reason = SDL_GetError();
    } else {
      SDL_AudioSpec want{};
      want.freq = kSampleRate;
      want.format = AUDIO_F32SYS;
      want.channels = 1;
      want.samples = 1024;
      want.userdata = this;
      // Runs on SDL's audio thread. The stream is mono, so one float is one frame: 4096 bytes make
      // 1024 frames.
      want.callback = [](void* user, Uint8* stream, int bytes) {
        auto* self = static_cast<Audio*>(user);
        self->mixer_.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)),
                         kSampleRate);
      };
      SDL_AudioSpec have{};
      // With no changes allowed in the last argument, SDL converts to the hardware's format
      // itself, and the callback can rely on mono floats at kSampleRate.
      device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
      if (device_ == 0) {
        reason = SDL_GetError();
        // Balances the successful SDL_InitSubSystem, as Close does this only for an open device.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
      } else {
        // SDL opens devices paused; without this call the callback would not run.
        SDL_PauseAudioDevice(device_, 0);
        Log::Infof("audio: playing through '{}'", SDL_GetCurrentAudioDriver());
        return true;
      }
    }
    why = reason.c_str();
  }
  if (!reportedNull_) {
    reportedNull_ = true;
    Log::Infof("audio: no sound device ({}), sounds are mixed silently", why);
  }
  return false;
}

void Audio::Close() {
  if (device_ != 0) {
    // SDL waits for a running callback here, so the mixer is no longer used by the device's thread
    // afterwards.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
  }
  pending_ = 0;
}

void Audio::Update(float seconds) {
  // Written as !(seconds > 0) so that NaN is turned away too. With a device open, mixing here as
  // well would advance the voices twice.
  if (device_ != 0 || !(seconds > 0) || !std::isfinite(seconds)) return;
  pending_ += static_cast<double>(seconds) * kSampleRate;
  const int frames = static_cast<int>(pending_);
  if (frames <= 0) return;
  // The fraction is carried over: 1/60 second is 367.5 samples, so 367 are mixed and 0.5 waits for
  // the next call.
  pending_ -= frames;
  scratch_.resize(static_cast<size_t>(frames));
  mixer_.Mix(scratch_.data(), frames, kSampleRate);
}

std::shared_ptr<const AudioClip> Audio::Clip(std::string_view name) {
  std::lock_guard lock(clipsMutex_);
  // The prefix keeps a tone and a tune of the same name apart in the shared map. The lock is held
  // while the clip is made, so two threads cannot both make it.
  std::string key = "tone:" + std::string(name);
  auto it = clips_.find(key);
  if (it == clips_.end()) it = clips_.emplace(key, AudioClip::Tone(name, kSampleRate)).first;
  return it->second;
}

std::shared_ptr<const AudioClip> Audio::Tune(std::string_view name) {
  std::lock_guard lock(clipsMutex_);
  std::string key = "tune:" + std::string(name);
  auto it = clips_.find(key);
  if (it == clips_.end()) it = clips_.emplace(key, AudioClip::Tune(name, kSampleRate)).first;
  return it->second;
}

void Audio::PlayOneShot(std::string_view name, float volume) {
  mixer_.Play(Clip(name), volume, false);
}

}  // namespace engine
