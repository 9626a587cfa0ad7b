// Sounds made in code. There are no sound files: every clip name is hashed into a short tone
// (its pitch, wave shape, length and glide), and a music name into a looping tune, so that
// every sound id of the game is heard and two ids are told apart by ear.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;
  int sampleRate = 22050;
  std::vector<float> samples;  // mono, -1..1

  float Length() const {
    return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0;
  }

  // A short effect (a tenth to a third of a second) for the name; the same name always gives
  // the same samples.
  static std::shared_ptr<const AudioClip> Tone(std::string_view name, int sampleRate = 22050);
  // A few seconds of tune for the name, made to loop without a click.
  static std::shared_ptr<const AudioClip> Tune(std::string_view name, int sampleRate = 22050);
};

// The 32-bit FNV-1a hash the clips are made from.
uint32_t ClipHash(std::string_view name);

}  // namespace engine
