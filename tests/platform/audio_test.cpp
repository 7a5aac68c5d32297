// The real mixer, on SDL's dummy sound device.

#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <span>
#include <thread>

#include "engine/platform/sdl_audio.h"
#include "tests/support/stage_test.h"

namespace testing_support {
namespace {

using engine::platform::AssetFolder;
using engine::platform::Mixer;

constexpr int kEveryChannel = -1;
constexpr const char* kHum = "HV_blower.mp3";
constexpr const char* kTune = "main screen.mp3";
constexpr const char* kTap = "Tap Button.mp3";

void useDummyDevice() { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE); }

class MixerTest : public testing::Test {
 protected:
  void SetUp() override {
    useDummyDevice();
    mixer_ = Mixer::open(assets_);
    ASSERT_TRUE(mixer_);
  }

  AssetFolder assets_{{}};
  std::unique_ptr<Mixer> mixer_;
};

TEST_F(MixerTest, AnIdStopsItsOwnEffectAndNoOther) {
  mixer_->startEffect(1, kHum, true);
  mixer_->stopEffect(1);
  mixer_->startEffect(2, kHum, true);
  mixer_->startEffect(3, kHum, true);
  mixer_->stopEffect(1);
  mixer_->stopEffect(engine::kNoSound);
  EXPECT_EQ(Mix_Playing(kEveryChannel), 2);
  mixer_->stopEffect(3);
  EXPECT_EQ(Mix_Playing(kEveryChannel), 1);
  mixer_->stopAllEffects();
  EXPECT_EQ(Mix_Playing(kEveryChannel), 0);
}

TEST_F(MixerTest, ALoopOutlastsAFloodOfOtherEffects) {
  mixer_->setPaused(true);
  mixer_->startEffect(1, kHum, true);
  engine::SoundId id = 1;
  for (const auto& entry : std::filesystem::directory_iterator(assets_.root() / "sound")) {
    EXPECT_TRUE(mixer_->startEffect(++id, entry.path().filename(), false)) << entry.path();
  }
  while (id > 1) mixer_->stopEffect(id--);
  EXPECT_EQ(Mix_Playing(kEveryChannel), 1);
}

TEST_F(MixerTest, VolumesAndThePauseAlsoHoldForWhatStartsLater) {
  mixer_->setEffectsVolume(0);
  mixer_->setMusicVolume(0);
  mixer_->setPaused(true);
  ASSERT_TRUE(mixer_->startEffect(1, kHum, true));
  ASSERT_TRUE(mixer_->playMusic(kTune));
  EXPECT_EQ(Mix_Volume(0, -1) + Mix_VolumeMusic(-1), 0);
  EXPECT_EQ(Mix_Paused(kEveryChannel) + Mix_PausedMusic(), 2);

  mixer_->setPaused(false);
  EXPECT_EQ(Mix_Paused(kEveryChannel) + Mix_PausedMusic(), 0);
  mixer_->stopMusic();
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// An MP3 is padded with silence at both ends, which would be heard as a gap in every round.
TEST_F(MixerTest, ALoopHasNoGapAtItsSeam) {
  ASSERT_TRUE(mixer_->startEffect(1, kHum, true));
  const Mix_Chunk& hum = *Mix_GetChunk(0);
  const std::span samples(reinterpret_cast<const Sint16*>(hum.abuf), hum.alen / sizeof(Sint16));
  const auto peakOf = [](auto part) { return *std::max_element(part.begin(), part.end()); };
  constexpr std::size_t kFiveMilliseconds = 441;
  EXPECT_GT(peakOf(samples.first(kFiveMilliseconds)), peakOf(samples) / 10);
  EXPECT_GT(peakOf(samples.last(kFiveMilliseconds)), peakOf(samples) / 10);
}

// How often SDL's thread for the device has run, in all.
long deviceWakeUps() { return timesAsleep(getpid(), "SDLAudio"); }

// Over 300 ms, in which the device would mix 13 times.
long wakeUpsAWhile() {
  const long before = deviceWakeUps();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  return deviceWakeUps() - before;
}

TEST_F(MixerTest, TheDeviceRestsWhileNothingSoundsAndGoesOnWhereItLeftOff) {
  std::atomic<bool> ended = false;
  mixer_->whenAnEffectEnds([&] { ended = true; });
  EXPECT_LE(wakeUpsAWhile(), 2) << "before anything plays";

  ASSERT_TRUE(mixer_->playMusic(kTune));
  EXPECT_GE(wakeUpsAWhile(), 6) << "with music";
  mixer_->setPaused(true);
  const double pausedAt = Mix_GetMusicPosition(nullptr);
  EXPECT_LE(wakeUpsAWhile(), 2) << "paused";
  mixer_->setPaused(false);
  EXPECT_GE(wakeUpsAWhile(), 6) << "resumed";
  EXPECT_NEAR(Mix_GetMusicPosition(nullptr) - pausedAt, 0.3, 0.15) << "from where it was";
  mixer_->setMusicVolume(0);
  EXPECT_LE(wakeUpsAWhile(), 2) << "with the music turned down";

  // It is played to its end, which alone lets the device rest again.
  ASSERT_TRUE(mixer_->startEffect(1, kTap, false));
  ASSERT_TRUE(eventually([&] { return ended.load(); }));
  mixer_->restIfSilent();
  EXPECT_LE(wakeUpsAWhile(), 2) << "after the effect";
}

using AudioTest = StageTest;

TEST_F(AudioTest, BadSoundsAreNamedOnceAndTheRestPlay) {
  launchStage({{"noise.mp3", "This is not a sound."}, {"empty.mp3", ""}});
  useDummyDevice();
  const AssetFolder assets(assetFolder());
  engine::platform::SdlAudio audio(assets);
  audio.playEffect("noise.mp3");
  audio.playEffect("noise.mp3");
  audio.playMusic("empty.mp3");
  audio.loopEffect(kHum);
  audio.loopEffect("absent.mp3");

  ASSERT_TRUE(eventually([&] {
    game().frame();
    return events().size() >= 3;
  }));
  EXPECT_THAT(takeMissingAssets(), testing::ElementsAre("noise.mp3", "empty.mp3", "absent.mp3"));
  EXPECT_EQ(Mix_Playing(kEveryChannel), 1);
}

}  // namespace
}  // namespace testing_support
