/*
 * Synthesizes clips from nothing but a name: its hash picks pitch, length and pattern, so the same
 * name and sample rate give the same sound. Tone makes a short effect and Tune a loop of eight
 * notes; both shape the output of Oscillator with an envelope. Changing the hash or the way its
 * bits are used changes the sounds of existing names.
 */
#include "engine/audio/clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

enum class Wave { Sine, Triangle, Square, Bell };

float Oscillator(Wave wave, float phase) {
  // Only the fraction of the phase counts, so callers can let it grow over many cycles.
  const float p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return std::sin(kTau * p);
    // Runs from 1 at p = 0 down to -1 at p = 0.5 and back up.
    case Wave::Triangle: return 4 * std::fabs(p - 0.5f) - 1;
    // A square with softened edges: harsh squares are unpleasant at game volumes.
    case Wave::Square: return std::tanh(4 * std::sin(kTau * p)) * 0.7f;
    case Wave::Bell: return 0.7f * std::sin(kTau * p) + 0.3f * std::sin(kTau * p * 2.76f);
  }
  return 0;
}

}  // namespace

// 32-bit FNV-1a. The multiplication wraps, as unsigned arithmetic allows, and the cast to uint8_t
// gives equal results whether char is signed or not.
uint32_t ClipHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (char c : name) {
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  return h;
}

std::shared_ptr<const AudioClip> AudioClip::Tone(std::string_view name, int sampleRate) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::string(name);
  // The lower bound keeps a zero or negative rate from producing an empty clip or a division by
  // zero.
  clip->sampleRate = std::max(8000, sampleRate);
  const uint32_t h = ClipHash(name);
  // Steps in semitones over two octaves from 220 Hz: a remainder of 12 gives 440 Hz, and 23 about
  // 831 Hz.
  const float frequency = 220.0f * std::pow(2.0f, static_cast<float>(h % 24) / 12.0f);
  const auto wave = static_cast<Wave>((h >> 8) % 4);
  // Lengths run from 0.08 to 0.29 seconds.
  const float seconds = 0.08f + static_cast<float>((h >> 12) % 8) * 0.03f;
  const float glide = (static_cast<float>((h >> 16) % 3) - 1) * 0.35f;  // down, flat, up
  const int count = static_cast<int>(seconds * static_cast<float>(clip->sampleRate));
  clip->samples.resize(static_cast<size_t>(count));
  float phase = 0;
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(count);
    const float f = frequency * (1 + glide * t);
    // The phase is summed step by step because the frequency glides; each sample adds only its own
    // share of a cycle.
    phase += f / static_cast<float>(clip->sampleRate);
    // A quick attack and an exponential decay, ending at silence.
    const float attack = std::min(1.0f, static_cast<float>(i) / (0.005f * static_cast<float>(clip->sampleRate)));
    const float envelope = attack * std::exp(-4.0f * t) * (1 - t);
    clip->samples[static_cast<size_t>(i)] = 0.5f * envelope * Oscillator(wave, phase);
  }
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Tune(std::string_view name, int sampleRate) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::string(name);
  clip->sampleRate = std::max(8000, sampleRate);
  const uint32_t h = ClipHash(name);
  // Eight beats of a pentatonic arpeggio on a root chosen by the name.
  static constexpr int kScale[] = {0, 2, 4, 7, 9, 12, 14, 16};
  const float root = 196.0f * std::pow(2.0f, static_cast<float>(h % 7) / 12.0f);
  const float beat = 0.3f + static_cast<float>((h >> 4) % 3) * 0.05f;
  // The length is rounded down per beat and then multiplied by 8, so the writes below fill the
  // buffer exactly. At 22050 Hz, a beat of 0.3 seconds has 6615 samples and the tune 52920.
  const int beatSamples = static_cast<int>(beat * static_cast<float>(clip->sampleRate));
  constexpr int kBeats = 8;
  clip->samples.assign(static_cast<size_t>(beatSamples) * kBeats, 0.0f);
  uint32_t pattern = h;
  for (int b = 0; b < kBeats; ++b) {
    const int step = kScale[pattern % 8];
    // Modulo 8 this step is x -> 5x + 7, which visits all eight values before repeating. Each
    // scale step is thus played once per tune; starting at 0, the indices are 0, 7, 2, 1, 4, 3, 6,
    // 5.
    pattern = pattern * 1664525u + 1013904223u;
    const float f = root * std::pow(2.0f, static_cast<float>(step) / 12.0f);
    for (int i = 0; i < beatSamples; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(beatSamples);
      // The pitch is constant within a note, so the phase follows directly from i and starts at 0
      // for each note.
      const float phase = f * static_cast<float>(i) / static_cast<float>(clip->sampleRate);
      // Each note fades to silence before the next, so the loop point is silent too.
      const float envelope = std::min(1.0f, t * 40) * std::pow(1 - t, 2.0f);
      clip->samples[static_cast<size_t>(b * beatSamples + i)] =
          0.25f * envelope * Oscillator(Wave::Bell, phase);
    }
  }
  return clip;
}

}  // namespace engine
