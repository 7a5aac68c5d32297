// The real mixer, on SDL's dummy sound device.

#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <mutex>
#include <numbers>
#include <span>
#include <thread>

#include "engine/platform/sdl_audio.h"
#include "tests/support/stage_test.h"

namespace testing_support {
namespace {

using engine::platform::AssetFolder;
using engine::platform::Mixer;

// SDL_mixer takes -1 for all channels at once.
constexpr int kEveryChannel = -1;
constexpr const char* kHum = "HV_blower.mp3";
constexpr const char* kTune = "main screen.mp3";
constexpr const char* kTap = "Tap Button.mp3";

// Override priority wins over a driver named in the environment. The hint must be set before the
// device is opened, as SDL reads it then.
void useDummyDevice() { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE); }

class MixerTest : public testing::Test {
 protected:
  void SetUp() override {
    useDummyDevice();
    mixer_ = Mixer::open(assets_);
    ASSERT_TRUE(mixer_);
  }

  // Declared before the mixer, so it is destroyed after it.
  AssetFolder assets_{{}};
  std::unique_ptr<Mixer> mixer_;
};

// Ids belong to sounds and not to channels. Once effect 1 has stopped, a later effect may get its
// channel, so stopping 1 again must not silence that one.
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
  // While paused no effect runs to its end, so the flood piles up as far as it can.
  mixer_->setPaused(true);
  mixer_->startEffect(1, kHum, true);
  // The flood takes the ids from 2 upwards. Stopping them from the last down to 2 leaves only the
  // hum.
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
  // A volume of -1 asks without changing anything. Neither value can be negative here, so a sum of
  // 0 means that both are 0.
  EXPECT_EQ(Mix_Volume(0, -1) + Mix_VolumeMusic(-1), 0);
  // One paused channel and the paused music make 2.
  EXPECT_EQ(Mix_Paused(kEveryChannel) + Mix_PausedMusic(), 2);

  mixer_->setPaused(false);
  EXPECT_EQ(Mix_Paused(kEveryChannel) + Mix_PausedMusic(), 0);
  mixer_->stopMusic();
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// An MP3 is padded with silence at both ends, which would be heard as a gap in every round.
TEST_F(MixerTest, ALoopHasNoGapAtItsSeam) {
  ASSERT_TRUE(mixer_->startEffect(1, kHum, true));
  // The first effect of a fresh mixer is expected on channel 0. Its samples are read as they will
  // be played, already decoded and in the device's 16-bit format.
  const Mix_Chunk& hum = *Mix_GetChunk(0);
  const std::span samples(reinterpret_cast<const Sint16*>(hum.abuf), hum.alen / sizeof(Sint16));
  const auto peakOf = [](auto part) { return *std::max_element(part.begin(), part.end()); };
  // Left and right take turns, so 441 samples are about 220 frames, or 5 ms at 44.1 kHz.
  constexpr std::size_t kFiveMilliseconds = 441;
  // Silent padding would leave an edge far below a tenth of the loudest sample.
  EXPECT_GT(peakOf(samples.first(kFiveMilliseconds)), peakOf(samples) / 10);
  EXPECT_GT(peakOf(samples.last(kFiveMilliseconds)), peakOf(samples) / 10);
}

// How often SDL's thread for the device has run, in all.
long deviceWakeUps() { return timesAsleep(getpid(), "SDLAudio"); }

// Over 300 ms, in which the device would mix 13 times.
long wakeUpsAWhile() {
  // The count runs from the thread's start, so only the difference tells about this while.
  const long before = deviceWakeUps();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  return deviceWakeUps() - before;
}

TEST_F(MixerTest, TheDeviceRestsWhileNothingSoundsAndGoesOnWhereItLeftOff) {
  // Atomic, since the mixer may report the end from another thread.
  std::atomic<bool> ended = false;
  mixer_->whenAnEffectEnds([&] { ended = true; });
  // The limits, at most 2 against at least 6, lie far from the 13 of steady mixing, so a busy
  // machine does not upset the test.
  EXPECT_LE(wakeUpsAWhile(), 2) << "before anything plays";

  ASSERT_TRUE(mixer_->playMusic(kTune));
  EXPECT_GE(wakeUpsAWhile(), 6) << "with music";
  mixer_->setPaused(true);
  // Read after pausing, so the position cannot move until the music resumes.
  const double pausedAt = Mix_GetMusicPosition(nullptr);
  EXPECT_LE(wakeUpsAWhile(), 2) << "paused";
  mixer_->setPaused(false);
  EXPECT_GE(wakeUpsAWhile(), 6) << "resumed";
  // Counting the wake-ups took 0.3 s, so the music should be about that much further on.
  EXPECT_NEAR(Mix_GetMusicPosition(nullptr) - pausedAt, 0.3, 0.15) << "from where it was";
  mixer_->setMusicVolume(0);
  EXPECT_LE(wakeUpsAWhile(), 2) << "with the music turned down";

  // It is played to its end, which alone lets the device rest again.
  ASSERT_TRUE(mixer_->startEffect(1, kTap, false));
  ASSERT_TRUE(eventually([&] { return ended.load(); }));
  // The callback above only sets a flag, so the mixer has to be told here to look whether it can
  // rest.
  mixer_->restIfSilent();
  EXPECT_LE(wakeUpsAWhile(), 2) << "after the effect";
}

// Two seconds of a steady tone at half of full scale, as a WAV file.
std::string tone(double hertz, double amplitude) {
  constexpr int kRate = 44100;
  // 88,200 frames of two samples with two bytes each give 352,800 bytes of sound.
  constexpr int kFrames = 2 * kRate;
  std::vector<Sint16> samples;
  for (int frame = 0; frame < kFrames; ++frame) {
    const auto sample = static_cast<Sint16>(
        std::lround(amplitude * 32767 * std::sin(2 * std::numbers::pi * hertz * frame / kRate)));
    samples.insert(samples.end(), {sample, sample});
  }
  const auto bytes = static_cast<Uint32>(samples.size() * sizeof(Sint16));
  // The 44 bytes of a WAV header, with underscores holding the places that the calls below fill by
  // offset.
  std::string file = "RIFF____WAVEfmt ____________________data____";
  const auto put = [&file](std::size_t at, auto value) {
    // Copies in the machine's own byte order, which suits WAV only where the low byte comes first.
    std::memcpy(file.data() + at, &value, sizeof value);
  };
  // The size leaves out the first eight bytes of the file, hence 36 of the header's 44.
  put(4, Uint32{36 + bytes});
  put(16, Uint32{16});
  put(20, Uint16{1});  // Plain samples,
  put(22, Uint16{2});  // in stereo,
  put(24, Uint32{kRate});
  // Bytes per second: 44,100 frames of four bytes are 176,400.
  put(28, Uint32{kRate * 4});
  put(32, Uint16{4});
  put(34, Uint16{16});  // of 16 bits.
  put(40, bytes);
  file.append(reinterpret_cast<const char*>(samples.data()), bytes);
  return file;
}

// What the mixer hands the sound device, from when it is made.
class Recording {
 public:
  // The mixer keeps this object's address, so it must not be copied or moved, and the destructor
  // has to withdraw it.
  Recording() { Mix_SetPostMix(&Recording::hear, this); }
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;
  ~Recording() { Mix_SetPostMix(nullptr, nullptr); }

  // The samples since the last call, left and right in turn.
  std::vector<Sint16> take() {
    const std::lock_guard lock(mutex_);
    // Hands over the samples and leaves an empty list in one step, under the lock, so none is lost
    // or returned twice.
    return std::exchange(samples_, {});
  }

 private:
  // A plain function for SDL's C interface, which passes the object back as its first argument. It
  // runs on the sound thread, hence the lock shared with take().
  static void hear(void* self, Uint8* stream, int bytes) {
    auto& recording = *static_cast<Recording*>(self);
    const std::span heard(reinterpret_cast<const Sint16*>(stream), bytes / sizeof(Sint16));
    const std::lock_guard lock(recording.mutex_);
    recording.samples_.insert(recording.samples_.end(), heard.begin(), heard.end());
  }

  std::mutex mutex_;
  std::vector<Sint16> samples_;
};

int peakOf(std::span<const Sint16> samples) {
  int peak = 0;
  // Widened first, because -32768 has no positive counterpart in 16 bits. An empty span gives 0.
  for (const Sint16 sample : samples) peak = std::max(peak, std::abs(int{sample}));
  return peak;
}

// Music that sets in mid-wave, at whatever its level is there, is heard as a click. With a short
// fade it sets in at a fraction of that, and is at its full level a moment later.
TEST(MusicTest, StartsAndComesBackWithoutAClick) {
  useDummyDevice();
  const PatchedAssets folder;
  // The peak of a tone with amplitude 0.5: half of 32767, rounded up.
  constexpr int kLevel = 16384;
  folder.write("tone.wav", tone(440, 0.5));
  const AssetFolder assets(folder.path());
  const auto mixer = Mixer::open(assets);
  ASSERT_TRUE(mixer);

  // Made after the mixer, so it stops listening before the mixer closes.
  Recording recording;
  const auto sleep = [](int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  };
  const auto expectNoClick = [&](const char* how) {
    sleep(700);
    const std::vector<Sint16> heard = recording.take();
    // Skips the silence that comes before the music sets in, however long that is.
    const auto onset = std::find_if(heard.begin(), heard.end(), [](Sint16 s) { return s != 0; });
    // Samples in about a millisecond: 44 frames in stereo.
    constexpr std::ptrdiff_t kMillisecond = 2 * 44;
    // Of the 700 ms slept, 600 must follow the onset. This also keeps the span below, which ends
    // at 500 ms, inside the recording.
    ASSERT_GT(heard.end() - onset, 600 * kMillisecond) << how;
    const std::span from(onset, heard.end());
    // With a level of 16384 the first millisecond must stay below 4096, and the stretch from 400
    // to 500 ms must rise above 14745.
    EXPECT_LT(peakOf(from.first(kMillisecond)), kLevel / 4) << how << ": its first millisecond";
    EXPECT_GT(peakOf(from.subspan(400 * kMillisecond, 100 * kMillisecond)), kLevel * 9 / 10)
        << how << ": 0.4 s later";
  };
  // Gives the sound time to die away, then drops what was heard, so the next recording starts in
  // silence.
  const auto silence = [&](const std::function<void()>& step) {
    step();
    sleep(200);
    recording.take();
  };

  mixer->playMusic("tone.wav");
  expectNoClick("started");
  silence([&] { mixer->setMusicVolume(0); });
  mixer->setMusicVolume(1);
  expectNoClick("turned up again");
  silence([&] { mixer->setPaused(true); });
  mixer->setPaused(false);
  expectNoClick("resumed");

  // A loop that nobody hears keeps the device from resting, which changes nothing.
  mixer->setEffectsVolume(0);
  // At volume 0 the loop adds nothing but zeros, so the search for the onset still finds the
  // music.
  mixer->startEffect(1, kHum, true);
  silence([&] { mixer->setMusicVolume(0); });
  mixer->setMusicVolume(1);
  expectNoClick("turned up again while the device mixes");
}

using AudioTest = StageTest;

TEST_F(AudioTest, BadSoundsAreNamedOnceAndTheRestPlay) {
  // One file with the wrong content and one with none; the third bad name, absent.mp3, has no file
  // at all.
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
    // Each try also runs a frame, so that reports which need the game's loop can arrive.
    game().frame();
    return events().size() >= 3;
  }));
  // noise.mp3 was played twice but is listed once.
  EXPECT_THAT(takeMissingAssets(), testing::ElementsAre("noise.mp3", "empty.mp3", "absent.mp3"));
  EXPECT_EQ(Mix_Playing(kEveryChannel), 1);
}

}  // namespace
}  // namespace testing_support
