/*
 * Ties the click sound to the enabled state of the component, adding the listener on enable and
 * removing it on disable.
 */
#include "app/audio/button_audio.h"

#include "app/audio/audio_manager.h"
#include "engine/core/object.h"

void ButtonAudio::OnWake() { button_ = engine::Handle<engine::Button>(GetComponent<engine::Button>()); }

void ButtonAudio::OnEnable() {
  engine::Button* button = button_.Get();
  // The flag keeps a repeated enable from adding a second listener, which would double the sound.
  if (button == nullptr || listening_) return;
  token_ = button->onClick.Add([this] { OnClick(); });
  listening_ = true;
}

void ButtonAudio::OnDisable() {
  engine::Button* button = button_.Get();
  if (button != nullptr && listening_) button->onClick.Remove(token_);
  listening_ = false;
}

void ButtonAudio::OnClick() {
  // Looked up at each click, so a marker added later still silences the button.
  if (GetComponent<ButtonAudioIgnore>() != nullptr) return;
  AudioManager::PlayOneShot(audioId);
}
