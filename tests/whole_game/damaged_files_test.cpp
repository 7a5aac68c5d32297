// Fuzzes the readers through the game itself: it plays on whatever has happened to its data files.
// For other mutations than the usual ones, pass --gtest_random_seed=N.
#include <gmock/gmock.h>

#include <array>
#include <map>

#include "engine/platform/mixer.h"
#include "tests/support/stage_test.h"

namespace {

using namespace testing_support;
using engine::Random;

// Wrong types, huge counts, and the beginnings of deep nesting.
constexpr std::array kSplinters{
    "-1",      "0",        "1e38", "-1e38",   "1e999", "nan",  "2147483647", "999999999",
    "1e-30",   "\"text\"", "null", "[]",      "{}",    "true", "<array>",    "<dict/>",
    "</dict>", "<true/>",  "[",    "{\"a\":", "%n%s",  "\xff"};

std::size_t anyOf(Random& dice, std::size_t count) { return dice.next() % count; }

std::string mutated(std::string bytes, Random& dice) {
  for (int changes = 1 + dice.below(4); changes > 0 && !bytes.empty(); --changes) {
    const std::size_t at = anyOf(dice, bytes.size());
    const std::string splinter = kSplinters.at(anyOf(dice, kSplinters.size()));
    switch (dice.below(12)) {
      case 0:
        bytes.resize(at);
        break;
      case 1:
        bytes[at] = static_cast<char>(dice.next());
        break;
      case 2:
        bytes.erase(at, anyOf(dice, 200));
        break;
      case 3: {
        std::string heap;
        for (int i = 0; i < 20000; ++i) heap += splinter;
        bytes.insert(at, heap);
        break;
      }
      default:
        // Mostly a number is replaced, which leaves the file well formed and so reaches further.
        if (const auto first = bytes.find_first_of("0123456789", at); first != std::string::npos) {
          bytes.replace(first, bytes.find_first_not_of("0123456789.", first) - first, splinter);
        }
    }
  }
  return bytes;
}

class DamagedFilesTest : public GameTest {
 protected:
  // Drawn now and then in a small window, which decodes every picture all the same.
  static constexpr bool kDrawn = true;
  static constexpr int kFramesPerDrawing = 30;
  static constexpr int kBinaryFilesMutated = 4;

  void launchAndPlay(bool drawn = false) {
    replay::Options options;
    options.assets = assets.path();
    options.data = data.path();
    options.draw = drawn;
    options.drawEvery = kFramesPerDrawing;
    options.width = 320;
    options.height = 200;
    launch(options);
    openActivity(kSalonButton);
    wait(3.1);
    drag({{350, 600}, {680, 560}, {400, 300}}, 40);
    ASSERT_EQ(screen(), "HairSalon");
  }

  PatchedAssets assets;
  replay::TemporaryFolder data;
};

TEST_F(DamagedFilesTest, FileThatIsCutShortIsNamedOnceAndTheGameGoesOn) {
  for (const char* file : {"Girl.json", "Girl.atlas", "MultiLanguage.plist",
                           "HairSalonConfig.plist", "eventPartical1.plist"}) {
    const std::string whole = readFile(assets.path() / file);
    assets.write(file, whole.substr(0, whole.size() / 2));
    launchAndPlay();
    EXPECT_THAT(takeMissingAssets(), testing::ElementsAre(file));
    assets.write(file, whole);
  }
}

TEST_F(DamagedFilesTest, PictureThatCannotBeDecodedKeepsItsSizeAndItsButtonStillWorks) {
  const std::string whole = readFile(assets.path() / "play.png");
  const std::string header = whole.substr(0, 33);
  const std::string damages[] = {std::string(whole.size(), '\0'), whole.substr(0, whole.size() / 2),
                                 header + std::string(whole.size() - header.size(), 'Z')};
  replay::Options options;
  options.assets = assets.path();
  options.draw = true;
  launch(options);
  openMainMenu();
  const engine::Rect intact = spriteOf("play.png").value().box;

  for (const std::string& damage : damages) {
    SCOPED_TRACE(damage.substr(0, 12));
    assets.write("play.png", damage);
    launch(options);
    openMainMenu();
    ASSERT_TRUE(shows("play.png"));
    EXPECT_EQ(spriteOf("play.png")->box, intact);
    openChooser();
    EXPECT_THAT(takeMissingAssets(), testing::ElementsAre("play.png"));
  }
}

TEST_F(DamagedFilesTest, MutatedFilesNeverCrashOrHangTheGame) {
  launchAndPlay();
  const auto keysFile = data.path() / "stored_keys.json";
  const std::string keys = readFile(keysFile);
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(assets.path())) {
    const auto extension = entry.path().extension();
    if (extension == ".plist" || extension == ".json" || extension == ".atlas") {
      files[entry.path().filename()] = readFile(entry.path());
    }
  }
  ASSERT_GE(files.size(), 15U);
  // The pictures of the screens that a round passes through, and every sound.
  std::vector<std::filesystem::path> pictures, sounds;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(engine::platform::AssetFolder({}).root())) {
    const std::string folder = entry.path().parent_path().filename();
    if (entry.path().extension() == ".mp3") sounds.push_back(entry.path());
    if (entry.path().extension() == ".png" && (folder == "frame" || folder == "salon")) {
      pictures.push_back(entry.path());
    }
  }
  ASSERT_GE(pictures.size(), 50U);
  ASSERT_GE(sounds.size(), 50U);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);

  Random dice(GTEST_FLAG_GET(random_seed));
  const auto pick = [&](const std::vector<std::filesystem::path>& from) {
    std::vector<std::filesystem::path> picked;
    for (int i = 0; i < kBinaryFilesMutated; ++i) {
      picked.push_back(from.at(anyOf(dice, from.size())));
      assets.write(picked.back().filename(), mutated(readFile(picked.back()), dice));
    }
    return picked;
  };
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE(round);
    for (const auto& [file, bytes] : files) assets.write(file, mutated(bytes, dice));
    writeFile(keysFile, mutated(keys, dice));
    auto picked = pick(pictures);
    const auto soundsPicked = pick(sounds);
    picked.insert(picked.end(), soundsPicked.begin(), soundsPicked.end());
    launchAndPlay(kDrawn);

    // The replay leaves sound out, so the mixer plays them by itself.
    const engine::platform::AssetFolder folder(assets.path());
    const auto mixer = engine::platform::Mixer::open(folder);
    ASSERT_TRUE(mixer);
    engine::SoundId id = 0;
    for (const auto& sound : soundsPicked) {
      mixer->startEffect(++id, sound.filename(), false);
      mixer->playMusic(sound.filename());
    }
    takeMissingAssets();
    for (const auto& file : picked) assets.write(file.filename(), readFile(file));
  }
}

}  // namespace
