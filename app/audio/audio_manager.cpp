/*
 * Plays sound effects by building a child object with a SoundSource for each one. The static entry
 * points go through the singleton to Play, which checks the stored switch, fetches the clip from
 * the cache and starts the source. Callers must expect nullptr from them.
 */
#include "app/audio/audio_manager.h"

#include <fmt/format.h>

#include "app/base/debug_log.h"
#include "engine/core/object.h"
#include "engine/io/preferences.h"

SoundSource::SoundSource()
    : source_(std::make_unique<engine::AudioSource>(engine::Audio::Instance())) {}

bool AudioManager::IsMuted() {
  // A switch that was never stored reads as 0, so sound is on by default.
  return engine::Preferences::Default().GetInteger(std::string(KEY_SOUND_EFFECT), 0) > 0;
}

void AudioManager::SetMuted(bool muted) {
  engine::Preferences::Default().SetInteger(std::string(KEY_SOUND_EFFECT), muted ? 1 : 0);
}

SoundSource* AudioManager::PlayOneShot(AudioId eAudioId) {
  AudioManager* manager = Instance();
  return manager ? manager->Play(eAudioId, false) : nullptr;
}

SoundSource* AudioManager::PlayLoop(AudioId eAudioId) {
  AudioManager* manager = Instance();
  return manager ? manager->Play(eAudioId, true) : nullptr;
}

void AudioManager::Stop(engine::Handle<SoundSource> audioSource) {
  if (SoundSource* source = audioSource.Get()) engine::Object::Destroy(&source->object(), 0.1);
}

std::shared_ptr<const engine::AudioClip> AudioManager::GetClip(AudioId eAudioId) {
  auto found = dictionary.find(eAudioId);
  // An entry holding a null clip counts as missing, so the load is tried again on the next
  // request.
  if (found != dictionary.end() && found->second) return found->second;
  const std::string_view name = EnumName(eAudioId);
  if (name.empty()) {
    DebugLog::LogError(fmt::format("AudioManager: no clip for the sound id {}",
                                   static_cast<int>(eAudioId)));
    return nullptr;
  }
  // The clips are tones made in code from their resource path, one per name.
  auto clip = engine::Audio::Instance().Clip(fmt::format("{}/{}", AUDIO_ROOT, name));
  dictionary[eAudioId] = clip;
  return clip;
}

SoundSource* AudioManager::Play(AudioId eAudioId, bool isLoop) {
  if (IsMuted()) return nullptr;
  std::shared_ptr<const engine::AudioClip> clip = GetClip(eAudioId);
  if (!clip) return nullptr;

  engine::Object* holder = engine::Object::Create("AudioSource", &object());
  if (holder == nullptr) return nullptr;
  auto* sound = holder->AddComponent<SoundSource>();
  // A clip of 1.5 s has its object removed after 3.5 s. A loop gets no timer, so its caller has to
  // stop it.
  if (!isLoop) engine::Object::Destroy(holder, clip->Length() + 2.0);

  auto volume = volumesCtl.find(eAudioId);
  engine::AudioSource& source = sound->source();
  source.SetLoop(isLoop);
  // Looked up with find, because operator[] would insert a volume of 0 for an id without an entry.
  source.SetVolume(volume != volumesCtl.end() ? volume->second : 1.0f);
  source.SetClip(clip);
  if (isLoop) {
    source.Play();
  } else {
    source.PlayOneShot(clip);
  }
  return sound;
}
