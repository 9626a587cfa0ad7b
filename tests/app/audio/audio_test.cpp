// Sound effects, the button click and the music: the stored switches (true means off), one
// clip load per id, the lifetime of the sound objects, the fade between tracks on the game
// clock, and bad input (an id without a clip, no game tracks).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "app/audio/audio_manager.h"
#include "app/audio/button_audio.h"
#include "app/audio/music_controller.h"
#include "app/base/client_version.h"
#include "app/base/debug_log.h"
#include "engine/base/log.h"
#include "engine/base/scoped_default.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/io/preferences.h"
#include "engine/ui/button.h"

namespace {

using engine::Object;

// Gives each test an empty in-memory preference store and its own runtime. Member order matters:
// usePrefs_ refers to *prefs_ and so comes after it, and runtime is declared last so that it is
// destroyed first, while the store is still in place. testClient_ comes first and is therefore
// released last.
class AudioTest : public ::testing::Test {
  // The test-client flag for the fixture's lifetime; gives back the value it had.
  std::optional<ScopedTestClient> testClient_;
 protected:
  AudioTest() : prefs_(engine::Preferences::OpenInMemory()), usePrefs_(*prefs_) {
    testClient_.emplace();
    // Runs after the store has been swapped, so that the log switch is read from this test's
    // preferences and not from a value read earlier.
    DebugLog::Reload();
  }
  ~AudioTest() override {
    // The body runs before the members are destroyed. It drops the log switch read during this
    // test, so the next reader looks it up afresh.
    DebugLog::Reload();
  }

  // Counts the children of the manager's object, one for each live sound. No manager counts as 0,
  // so it can be called before anything has played.
  int SoundObjects() {
    AudioManager* manager = AudioManager::Instance();
    return manager ? manager->object().childCount() : 0;
  }

  std::unique_ptr<engine::Preferences> prefs_;
  engine::ScopedDefault<engine::Preferences> usePrefs_;
  engine::Runtime runtime;
};

TEST_F(AudioTest, TheIdsAreTheSixtyThreeClipNamesInOrder) {
  EXPECT_EQ(std::size(kAudioIdEntries), 63u);
  for (size_t i = 0; i < std::size(kAudioIdEntries); ++i) {
    // Each value must equal its position, so the ids run from 0 to 62 without gaps or repeats. The
    // pinned numbers below catch a reordering: an id inserted before coin_collect would move it
    // from 49 to 50.
    EXPECT_EQ(static_cast<size_t>(kAudioIdEntries[i].value), i);
  }
  EXPECT_EQ(EnumName(AudioId::audio_btn), "audio_btn");
  EXPECT_EQ(static_cast<int>(AudioId::coin_collect), 49);
  EXPECT_EQ(static_cast<int>(AudioId::unlock_section), 61);
  EXPECT_EQ(EnumName(AudioId::tintaro_success), "tintaro_success");
}

TEST_F(AudioTest, TheSoundSwitchStoresTrueForOff) {
  // The store is empty at this point, so this pins the default: a missing key means sound is on.
  EXPECT_FALSE(AudioManager::IsMuted());
  AudioManager::SetMuted(true);
  // The fallback of -1 tells a missing key from a stored 0, so only a real write of 1 passes.
  EXPECT_EQ(prefs_->GetInteger("PUZZLE_SOUND_EFFECT", -1), 1);
  EXPECT_EQ(AudioManager::PlayOneShot(AudioId::coin), nullptr);
  EXPECT_EQ(SoundObjects(), 0);
  AudioManager::SetMuted(false);
  EXPECT_NE(AudioManager::PlayOneShot(AudioId::coin), nullptr);
}

TEST_F(AudioTest, TwoPlaysOfOneIdLoadTheClipOnceAndEndTwoSecondsAfterIt) {
  SoundSource* a = AudioManager::PlayOneShot(AudioId::coin_collect);
  SoundSource* b = AudioManager::PlayOneShot(AudioId::coin_collect);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  AudioManager* manager = AudioManager::Instance();
  // The dictionary is keyed by id, so two plays leave one entry and both sources share its clip,
  // while each play has a sound object of its own.
  EXPECT_EQ(manager->dictionary.size(), 1u);
  EXPECT_EQ(a->source().Clip(), b->source().Clip());
  EXPECT_EQ(a->object().name(), "AudioSource");
  EXPECT_EQ(SoundObjects(), 2);
  const float length = a->source().Clip()->Length();
  // Both sounds start at the same moment. At length + 1.9 s they are still there; the next 0.2 s
  // brings the total to length + 2.1 s, past the two-second tail, and both are gone.
  runtime.StepSeconds(length + 1.9);
  EXPECT_EQ(SoundObjects(), 2);
  runtime.StepSeconds(0.2);
  EXPECT_EQ(SoundObjects(), 0);
}

TEST_F(AudioTest, ALoopLastsUntilStoppedAndAStoppedSourceIsIgnored) {
  SoundSource* loop = AudioManager::PlayLoop(AudioId::slotmachine_uniform_01);
  ASSERT_NE(loop, nullptr);
  EXPECT_TRUE(loop->source().Loop());
  EXPECT_TRUE(loop->source().IsPlaying());
  // A handle turns false once its object is destroyed. The raw pointer would dangle after the
  // stop, so the checks below go through the handle.
  engine::Handle<SoundSource> handle = loop;
  runtime.StepSeconds(5);
  EXPECT_TRUE(handle);
  AudioManager::Stop(handle);
  // The object is given a moment of game time to disappear before the handle is checked.
  runtime.StepSeconds(0.2);
  EXPECT_FALSE(handle);
  AudioManager::Stop(handle);  // gone already: nothing happens
}

TEST_F(AudioTest, AnIdWithoutAClipIsLoggedAndPlaysNothing) {
  engine::LogCapture log;
  // 99 lies outside the ids 0 to 62, so the cast makes a value that no table entry has.
  EXPECT_EQ(AudioManager::PlayOneShot(static_cast<AudioId>(99)), nullptr);
  EXPECT_EQ(SoundObjects(), 0);
  const auto lines = log.Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& l) {
    return l.text.find("no clip for the sound id 99") != std::string::npos;
  }));
}

TEST_F(AudioTest, ButtonsClickUnlessIgnored) {
  Object* plain = Object::CreateUI("Plain");
  auto* plainButton = plain->AddComponent<engine::Button>();
  plain->AddComponent<ButtonAudio>()->audioId = AudioId::hint;
  Object* quiet = Object::CreateUI("Quiet");
  auto* quietButton = quiet->AddComponent<engine::Button>();
  quiet->AddComponent<ButtonAudio>()->audioId = AudioId::win;
  quiet->AddComponent<ButtonAudioIgnore>();

  quietButton->Press();
  AudioManager* manager = AudioManager::Instance();
  // Only the quiet button uses this id, so its absence from the dictionary shows that the press
  // never reached the clip load.
  EXPECT_EQ(manager->dictionary.count(AudioId::win), 0u);
  plainButton->Press();
  EXPECT_EQ(manager->dictionary.count(AudioId::hint), 1u);
  EXPECT_EQ(SoundObjects(), 1);

  // A disabled click component stops listening.
  plain->GetComponent<ButtonAudio>()->SetEnabled(false);
  plainButton->Press();
  // No game time passes between the presses, so the first click's sound is still counted. A second
  // sound would make the count 2, and 1 means that nothing was added.
  EXPECT_EQ(SoundObjects(), 1);
}

// Adds a controller with a menu track and two game tracks. The base class is built first, so the
// preferences and the runtime are ready when the controller is created. Having two tracks lets the
// wrap-around test tell even indexes from odd ones.
class MusicTest : public AudioTest {
 protected:
  MusicTest() {
    music = Object::Create("Music")->AddComponent<MusicController>();
    music->menuMusic = engine::Audio::Instance().Tune("music/menu");
    music->musicClips = {engine::Audio::Instance().Tune("music/game1"),
                         engine::Audio::Instance().Tune("music/game2")};
  }
  MusicController* music = nullptr;
};

TEST_F(MusicTest, TheFirstTrackStartsAfterTheFadeAtFullVolume) {
  EXPECT_EQ(MusicController::instance, music);
  music->Play(music->menuMusic);
  EXPECT_EQ(music->currentClip, music->menuMusic);
  // The requested clip is recorded at once, but the source stays silent during the fade. The steps
  // bracket its length: silent at 0.4 s, playing at 0.6 s.
  EXPECT_FALSE(music->audioSource->IsPlaying());
  runtime.StepSeconds(0.4);
  EXPECT_FALSE(music->audioSource->IsPlaying());
  runtime.StepSeconds(0.2);
  EXPECT_TRUE(music->audioSource->IsPlaying());
  EXPECT_EQ(music->audioSource->Clip(), music->menuMusic);
  EXPECT_FLOAT_EQ(music->audioSource->Volume(), 1.0f);
}

TEST_F(MusicTest, AnotherTrackFadesTheCurrentOneOutAndTheSameOneRestartsAtOnce) {
  music->Play(music->menuMusic);
  runtime.StepSeconds(0.6);
  ASSERT_TRUE(music->audioSource->IsPlaying());

  music->Play(music->menuMusic);  // playing already: restarts without a fade
  EXPECT_TRUE(music->audioSource->IsPlaying());
  EXPECT_FLOAT_EQ(music->audioSource->Volume(), 1.0f);

  music->Play(music->musicClips[1]);
  // One frame is enough to see the fade begin: the volume has dropped while the old clip is still
  // loaded. The clip changes only later.
  runtime.Step();
  EXPECT_LT(music->audioSource->Volume(), 1.0f);
  EXPECT_EQ(music->audioSource->Clip(), music->menuMusic);
  runtime.StepSeconds(0.6);
  EXPECT_EQ(music->audioSource->Clip(), music->musicClips[1]);
  EXPECT_FLOAT_EQ(music->audioSource->Volume(), 1.0f);
}

TEST_F(MusicTest, TheLatestTrackAskedForDuringAFadeIsTheOneThatPlays) {
  music->Play(music->menuMusic);
  runtime.StepSeconds(0.6);
  music->Play(music->musicClips[0]);
  music->Play(music->musicClips[1]);  // asked for while the fade to the first track runs
  // Two seconds is longer than three waits of 0.6 s, so the result holds even if a second fade
  // follows the first.
  runtime.StepSeconds(2);
  EXPECT_EQ(music->audioSource->Clip(), music->musicClips[1]);
  EXPECT_EQ(music->currentClip, music->musicClips[1]);
  EXPECT_TRUE(music->audioSource->IsPlaying());
  EXPECT_FLOAT_EQ(music->audioSource->Volume(), 1.0f);
}

TEST_F(MusicTest, TheMusicSwitchStoresTrueForOffAndStopsOrRestarts) {
  music->Play(music->menuMusic);
  runtime.StepSeconds(0.6);
  music->SetMute(true, true);
  EXPECT_EQ(prefs_->GetInteger("PUZZLE_MUSIC_EFFECT", -1), 1);
  EXPECT_TRUE(MusicController::IsMuted());
  EXPECT_FALSE(music->audioSource->IsPlaying());
  music->Play(music->musicClips[0]);  // muted: ignored
  runtime.StepSeconds(1);
  EXPECT_FALSE(music->audioSource->IsPlaying());
  // A request made while muted must not replace the remembered clip, because unmuting restarts
  // that one: the menu track below, not the ignored game track.
  EXPECT_EQ(music->currentClip, music->menuMusic);

  music->SetMute(false, true);
  // The restart is checked after the usual 0.6 s, which leaves room for the fade.
  runtime.StepSeconds(0.6);
  EXPECT_TRUE(music->audioSource->IsPlaying());
  EXPECT_EQ(music->audioSource->Clip(), music->menuMusic);
}

TEST_F(MusicTest, PauseAndResumeHoldThePlace) {
  music->Play(music->menuMusic);
  runtime.StepSeconds(0.6);
  // No time is stepped between these calls and their checks, so pause, resume and stop must act at
  // once, without a fade.
  music->Pause();
  EXPECT_FALSE(music->audioSource->IsPlaying());
  music->Resume();
  EXPECT_TRUE(music->audioSource->IsPlaying());
  music->Stop();
  EXPECT_FALSE(music->audioSource->IsPlaying());
}

TEST_F(MusicTest, GameTracksWrapAroundAndAnEmptyListIsSafe) {
  struct Case {
    int index;
    size_t track;
  };
  // With two tracks, 7 gives 7 % 2 = 1. In C++ -1 % 2 is -1, so a negative index needs a
  // correction beyond the plain remainder to land on track 1.
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 0}, Case{7, 1}, Case{-1, 1}}) {
    EXPECT_EQ(music->GetGameTrack(c.index), music->musicClips[c.track]) << c.index;
  }
  music->Play(music->menuMusic);
  runtime.StepSeconds(0.6);
  music->musicClips.clear();
  engine::LogCapture log;
  // An empty list has no valid index, and a remainder by its size would divide by zero. The result
  // is null.
  auto none = music->GetGameTrack(3);
  EXPECT_EQ(none, nullptr);
  music->Play(none);  // a missing clip leaves the music as it was
  runtime.StepSeconds(0.6);
  EXPECT_TRUE(music->audioSource->IsPlaying());
  EXPECT_EQ(music->audioSource->Clip(), music->menuMusic);
  // The capture spans both the lookup and the play, so a line from either one satisfies this.
  EXPECT_FALSE(log.Lines().empty());
}

}  // namespace
