/*
 * Steps sources by hand to check fades and the rule that one piece of music ends another, then
 * runs two tests against SDL. Those name the driver in the environment before the AudioDevice is
 * built: the first driver needs no hardware, the second does not exist, and the playing state must
 * be right under both.
 */
#include "engine/audio/audio.h"

#include <thread>

#include "engine/art.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/stepped_stage.h"

namespace sb {
namespace {

class Sounds : public SteppedStage {
 protected:
  AudioSource* NewSource(AudioSource::Kind kind) { return NewNode()->Add<AudioSource>(kind); }

  const Sound first = AllSounds().at(0);
  const Sound second = AllSounds().at(1);
};

TEST_F(Sounds, MusicFadesAndGivesWayToTheNextPiece) {
  std::vector<Sound> heard;
  Audio::SetListener([&](Sound sound) { heard.push_back(sound); });
  AudioSource* menu = NewSource(AudioSource::Kind::Music);
  AudioSource* battle = NewSource(AudioSource::Kind::Music);
  // 30 steps are half of this one-second fade, so 0.8 * 0.5 = 0.4; one step is worth about 0.013.
  menu->FadeIn(first, 0.8f, 1);
  Step(30);
  EXPECT_NEAR(menu->Volume(), 0.4f, 0.03f);

  menu->FadeOut(0.1f);
  // The menu's fade still has its 0.1 seconds to run, but the new piece ends it at once, before a
  // step.
  battle->Play(second, 1, true);
  EXPECT_FALSE(menu->IsPlaying());
  Step(30);
  EXPECT_EQ(battle->Playing(), second);
  battle->FadeOut(0.1f);
  Step(30);
  EXPECT_FALSE(battle->IsPlaying());

  Audio::PlayOnce({});
  EXPECT_THAT(heard, testing::ElementsAre(first, second));
  // The listener refers to a local vector, so it must go before the test returns.
  Audio::SetListener({});
}

TEST_F(Sounds, TheDeviceReportsTheEndOfASound) {
  setenv("SDL_AUDIODRIVER", "dummy", true);
  AudioDevice device;
  const Sound click("ui/button");
  for (const auto kind : {AudioSource::Kind::Effect, AudioSource::Kind::Music}) {
    AudioSource* looping = NewSource(AudioSource::Kind::Effect);
    AudioSource* once = NewSource(kind);
    looping->Play(click, 1, true);
    once->Play(click);
    device.SetPaused(true);
    device.SetPaused(false);
    // The device plays in real time, so this sleeps, for up to 3000 * 10 ms = 30 seconds.
    for (int i = 0; i < 3000 && once->IsPlaying(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());
  }
}

TEST_F(Sounds, WithoutASoundCardTheGameGoesOn) {
  setenv("SDL_AUDIODRIVER", "none of them", true);
  AudioDevice device;
  AudioSource* music = NewSource(AudioSource::Kind::Music);
  music->Play(first, 1, true);
  Audio::PlayOnce(Sound("no/such"));
  device.SetPaused(true);
  EXPECT_TRUE(music->IsPlaying());
  music->SetActive(false);
  EXPECT_FALSE(music->IsPlaying());
}

}  // namespace
}  // namespace sb
