/*
 * Drives the background music through one looping source. Play decides between an immediate
 * restart and a fade, and FadeToClip does the actual change of clip over several frames. Both keep
 * currentClip up to date, which UpdateMusic uses to bring the music back after unmuting.
 */
#include "app/audio/music_controller.h"

#include <exception>
#include <string>

#include "app/base/debug_log.h"
#include "engine/core/routine.h"
#include "engine/io/preferences.h"

MusicController::MusicController()
    : audioSource(std::make_unique<engine::AudioSource>(engine::Audio::Instance())) {
  audioSource->SetLoop(true);
}

bool MusicController::IsMuted() {
  return engine::Preferences::Default().GetInteger(std::string(KEY_MUSIC_EFFECT), 0) > 0;
}

void MusicController::SetMuted(bool muted) {
  engine::Preferences::Default().SetInteger(std::string(KEY_MUSIC_EFFECT), muted ? 1 : 0);
}

void MusicController::OnWake() { instance = this; }

void MusicController::OnDestroy() {
  audioSource->Stop();
  // A controller that woke later may have taken the slot, and its pointer must survive this one's
  // end.
  if (instance == this) instance = nullptr;
}

void MusicController::SetMute(bool enable, bool updateMusic) {
  SetMuted(enable);
  if (updateMusic) UpdateMusic();
}

void MusicController::UpdateMusic() {
  if (!audioSource) return;
  if (IsMuted()) {
    audioSource->Stop();
  } else {
    Play(currentClip);
  }
}

void MusicController::Play(std::shared_ptr<const engine::AudioClip> clip) {
  if (IsMuted() || !clip) return;
  if (clip != currentClip || !audioSource->IsPlaying()) {
    // A fade already running is replaced: the latest track asked for is the one that starts.
    fade_.Stop();
    fade_ = StartRoutine(FadeToClip(clip));
  } else {
    audioSource->Play();
  }
  currentClip = std::move(clip);
}

// Takes the clip by value: the routine outlives the call, and Play moves its own copy away.
engine::Routine MusicController::FadeToClip(std::shared_ptr<const engine::AudioClip> clip) {
  // From full volume the steps are 0.8, 0.6, 0.4, 0.2 and about 0. A fade that replaces another
  // goes on from the volume reached, so it is shorter.
  while (audioSource->Volume() >= 0.1f) {
    audioSource->SetVolume(audioSource->Volume() - 0.2f);
    co_await engine::WaitSeconds(0.1);
  }
  audioSource->Stop();
  currentClip = clip;
  audioSource->SetClip(clip);
  // Checked again because the switch may have changed during the fade.
  if (!IsMuted()) audioSource->Play();
  audioSource->SetVolume(1);
}

void MusicController::Stop() { audioSource->Stop(); }

void MusicController::Pause() { audioSource->Pause(); }

void MusicController::Resume() {
  try {
    audioSource->UnPause();
  } catch (const std::exception& e) {
    DebugLog::LogError(e.what());
  }
}

std::shared_ptr<const engine::AudioClip> MusicController::GetGameTrack(int index) const {
  const int n = static_cast<int>(musicClips.size());
  if (n == 0) {
    DebugLog::LogError("MusicController: there are no game tracks to play");
    return nullptr;
  }
  // The remainder keeps the sign of the index, hence the added n: with 3 tracks, -1 gives (-1 + 3)
  // % 3 = 2, and 7 gives 1.
  return musicClips[static_cast<size_t>(((index % n) + n) % n)];
}
