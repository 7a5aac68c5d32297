// Fuzzes the readers through the game itself: it plays on whatever has happened to its data files.
// For other mutations than the usual ones, pass --gtest_random_seed=N.
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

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

std::string bigEndian(std::uint32_t word) {
  return {static_cast<char>(word >> 24), static_cast<char>(word >> 16),
          static_cast<char>(word >> 8), static_cast<char>(word)};
}

std::string pngChunk(const std::string& type, const std::string& data) {
  const std::string body = type + data;
  const auto* bytes = reinterpret_cast<const Bytef*>(body.data());
  return bigEndian(data.size()) + body + bigEndian(crc32(0, bytes, body.size()));
}

// A valid picture of `side` by `side` pixels, all of one colour, which packs into a thousandth of
// its pixels: a few bytes of a file that can ask for all the memory there is.
std::string squarePng(std::uint32_t side) {
  std::string pixels;
  z_stream packer{};
  deflateInit(&packer, Z_BEST_COMPRESSION);
  // A row is a filter byte and a palette index a pixel, all of them 0.
  std::uint64_t left = std::uint64_t{side + 1} * side;
  std::vector<Bytef> zeros(1 << 20);
  std::vector<Bytef> packed(1 << 20);
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    const auto now = static_cast<uInt>(std::min<std::uint64_t>(left, zeros.size()));
    left -= now;
    packer.next_in = zeros.data();
    packer.avail_in = now;
    do {
      packer.next_out = packed.data();
      packer.avail_out = packed.size();
      status = deflate(&packer, left == 0 ? Z_FINISH : Z_NO_FLUSH);
      pixels.append(reinterpret_cast<const char*>(packed.data()), packed.size() - packer.avail_out);
    } while (packer.avail_out == 0);
  }
  deflateEnd(&packer);
  const std::string kPaletteOfEightBits = {8, 3, 0, 0, 0};
  return std::string("\x89PNG\r\n\x1a\n") +
         pngChunk("IHDR", bigEndian(side) + bigEndian(side) + kPaletteOfEightBits) +
         pngChunk("PLTE", "\xff\x80\x40") + pngChunk("IDAT", pixels) + pngChunk("IEND", "");
}

// The most memory that the process has held at once. AddressSanitizer holds on to what is freed,
// which makes that figure say nothing about any one picture.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kPeakIsMeasured = false;
#else
constexpr bool kPeakIsMeasured = true;
#endif
std::size_t peakBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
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

TEST_F(DamagedFilesTest, DataFileFarLargerThanAnyOfTheGamesIsNamedOnceUnread) {
  const std::string whole = readFile(assets.path() / "MultiLanguage.plist");
  // Still well formed: what follows the end of a property list is only white space.
  assets.write("MultiLanguage.plist", whole + std::string(20 << 20, ' '));
  launchAndPlay();
  EXPECT_THAT(takeMissingAssets(), testing::ElementsAre("MultiLanguage.plist"));
}

TEST_F(DamagedFilesTest, PictureThatCannotBeDecodedKeepsItsSizeAndItsButtonStillWorks) {
  const std::string whole = readFile(assets.path() / "play.png");
  const std::string header = whole.substr(0, 33);
  // A picture of another size than the one the game was built with is damaged too, and a header
  // that asks for more pixels than any picture has would cost gigabytes to decode.
  const std::string damages[] = {std::string(whole.size(), '\0'), whole.substr(0, whole.size() / 2),
                                 header + std::string(whole.size() - header.size(), 'Z'),
                                 squarePng(2), squarePng(12000)};
  constexpr std::size_t kMostBytesForOnePicture = 64 << 20;
  replay::Options options;
  options.assets = assets.path();
  options.draw = true;
  launch(options);
  openMainMenu();
  const engine::Rect intact = spriteOf("play.png").value().box;
  // What the first play of the chooser takes and keeps, the sanitizers' books on it too, is not
  // the damaged picture's.
  openChooser();

  for (const std::string& damage : damages) {
    SCOPED_TRACE(damage.substr(0, 12));
    assets.write("play.png", damage);
    const std::size_t peakBefore = peakBytes();
    launch(options);
    openMainMenu();
    ASSERT_TRUE(shows("play.png"));
    EXPECT_EQ(spriteOf("play.png")->box, intact);
    openChooser();
    EXPECT_THAT(takeMissingAssets(), testing::ElementsAre("play.png"));
    EXPECT_EQ(logged("play.png is 12000x12000 pixels, and a picture may be at most 8192x8192"),
              damage == damages[std::size(damages) - 1]);
    if (kPeakIsMeasured) {
      EXPECT_LT(peakBytes() - peakBefore, kMostBytesForOnePicture);
    }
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
