/*
 * Checks sound from the samples up: generated clips, the mixer that sums voices into a buffer, and
 * sources that play through an Audio object. No test needs sound hardware, because Audio is opened
 * without a device. Time then moves only when a test calls Update, or when it calls Mix and reads
 * the samples itself. Sources hold on to the Audio they are built with, so each test declares the
 * Audio first and it outlives them.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/log.h"

namespace engine {
namespace {

// Takes the largest absolute sample, so negative swings count too; an empty list gives 0.
float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

TEST(AudioClip, EveryNameGivesTheSameAudibleShortToneAndNamesSoundApart) {
  const char* names[] = {"button", "win", "lose", "coin", "popup_open", "popup_close", "tick"};
  std::vector<std::vector<float>> seen;
  for (const char* name : names) {
    // The same name is generated twice and compared sample by sample, so a tone must depend on its
    // name alone. `seen` keeps the earlier tones, so each new one is compared with all before it.
    const auto clip = AudioClip::Tone(name);
    EXPECT_EQ(clip->samples, AudioClip::Tone(name)->samples) << name;
    EXPECT_GE(clip->Length(), 0.08f) << name;
    EXPECT_LE(clip->Length(), 0.35f) << name;
    EXPECT_GT(Peak(clip->samples), 0.1f) << name << " is audible";
    EXPECT_LE(Peak(clip->samples), 1.0f) << name;
    EXPECT_LT(std::fabs(clip->samples.back()), 0.01f) << name << " ends in silence";
    for (const auto& other : seen) EXPECT_NE(other, clip->samples) << name;
    seen.push_back(clip->samples);
  }
}

TEST(AudioClip, TunesLoopWithoutAClick) {
  const auto tune = AudioClip::Tune("music_home");
  EXPECT_GT(tune->Length(), 2.0f);
  EXPECT_GT(Peak(tune->samples), 0.05f);
  // A loop jumps from the last sample to the first, so both must lie near zero or the step would
  // be heard.
  EXPECT_LT(std::fabs(tune->samples.front()), 0.01f);
  EXPECT_LT(std::fabs(tune->samples.back()), 0.01f);
}

TEST(AudioMixer, MixesVoicesAtTheirVolumesAndDropsFinishedOnes) {
  auto clip = std::make_shared<AudioClip>();
  // Clip and output share a rate of 100, so one output sample uses one clip sample and no
  // resampling blurs the numbers. The first block is 0.5 * 1.0 + 0.5 * 0.5 = 0.75.
  clip->sampleRate = 100;
  clip->samples.assign(10, 0.5f);
  AudioMixer mixer;
  const auto a = mixer.Play(clip, 1.0f, false);
  const auto b = mixer.Play(clip, 0.5f, false);
  std::vector<float> out(4);
  mixer.Mix(out.data(), 4, 100);
  EXPECT_FLOAT_EQ(out[0], 0.75f);
  mixer.SetMasterVolume(0.5f);
  // With `a` stopped only `b` is left: 0.5 sample * 0.5 voice * 0.5 master = 0.125.
  mixer.Stop(a);
  mixer.Mix(out.data(), 4, 100);
  EXPECT_FLOAT_EQ(out[0], 0.125f);
  EXPECT_TRUE(mixer.IsPlaying(b));
  // Two blocks of 4 have used 8 samples, so this one finds two more and then the end. out[3] still
  // holds 0.125 from the block before, so the mixer must write silence there and not leave the
  // buffer alone.
  mixer.Mix(out.data(), 4, 100);  // past the end of the ten samples
  EXPECT_FLOAT_EQ(out[3], 0.0f);
  EXPECT_FALSE(mixer.IsPlaying(b));
  EXPECT_EQ(mixer.VoiceCount(), 0);
  EXPECT_EQ(mixer.Play(nullptr, 1, false), 0) << "no clip, no voice";
}

TEST(Audio, TheNullDeviceIsLoggedOnceAndSourcesStillPlayForTheirLength) {
  LogCapture capture;
  Audio audio;
  EXPECT_FALSE(audio.Open(false));
  // Opening again must fail in the same way without adding a second log line.
  EXPECT_FALSE(audio.Open(false));
  EXPECT_FALSE(audio.HasDevice());
  int lines = 0;
  for (const auto& line : capture.Lines()) lines += line.text.find("audio:") != std::string::npos;
  EXPECT_EQ(lines, 1);

  AudioSource effect(audio);
  effect.SetClip(audio.Clip("button"));
  effect.Play();
  EXPECT_TRUE(effect.IsPlaying());
  audio.Update(0.05f);
  EXPECT_NEAR(effect.Time(), 0.05f, 0.002f);
  // The source is already 0.05 s in, so advancing by the full length surely passes the end.
  audio.Update(effect.Clip()->Length());
  EXPECT_FALSE(effect.IsPlaying());

  AudioSource music(audio);
  music.SetClip(audio.Tune("music_home"));
  music.SetLoop(true);
  music.SetVolume(0.3f);
  music.Play();
  for (int frame = 0; frame < 300; ++frame) audio.Update(1.0f / 30);
  EXPECT_TRUE(music.IsPlaying()) << "a loop plays on past its length";
  music.Pause();
  const float paused = music.Time();
  audio.Update(1.0f);
  EXPECT_FLOAT_EQ(music.Time(), paused);
  EXPECT_FALSE(music.IsPlaying());
  music.UnPause();
  EXPECT_TRUE(music.IsPlaying());
  music.Stop();
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(audio.Mixer().VoiceCount(), 0);
}

TEST(Audio, MutingAndVolumeReachThePlayingVoice) {
  Audio audio;
  audio.Open(false);
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = Audio::kSampleRate;
  // Samples of constant 1.0 make each mixed value equal to the gain applied to it.
  clip->samples.assign(1000, 1.0f);
  AudioSource source(audio);
  source.SetClip(clip);
  source.SetLoop(true);
  source.Play();
  std::vector<float> out(8);
  source.SetVolume(0.25f);
  audio.Mixer().Mix(out.data(), 8, Audio::kSampleRate);
  EXPECT_FLOAT_EQ(out[0], 0.25f);
  // Muting brings the output to zero but keeps the voice, so the source still counts as playing.
  source.SetMute(true);
  audio.Mixer().Mix(out.data(), 8, Audio::kSampleRate);
  EXPECT_FLOAT_EQ(out[0], 0.0f);
  EXPECT_TRUE(source.IsPlaying());
  source.SetVolume(7.0f);  // out of range: clamped
  EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
}

}  // namespace
}  // namespace engine
