// The click of a button: ButtonAudio plays its sound when the button on its object is clicked,
// unless the object also carries a ButtonAudioIgnore. The view manager gives every button of
// every view one (see UIManager::AddButtonAudio).
#pragma once

#include "app/audio/audio_id.h"
#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/ui/button.h"

// Marks a button that must stay silent.
class ButtonAudioIgnore : public engine::Component {};

class ButtonAudio : public engine::Component {
 public:
  AudioId audioId = AudioId::audio_btn;

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnClick();

 private:
  engine::Handle<engine::Button> button_;
  engine::SignalToken token_{};
  bool listening_ = false;
};
