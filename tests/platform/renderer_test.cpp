// Pixels, through the real OpenGL renderer.

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "engine/log.h"
#include "engine/platform/png.h"
#include "engine/platform/sdl_texture.h"
#include "engine/render_target.h"
#include "tests/support/process.h"
#include "tests/support/stage_test.h"
#include "tests/support/x11_window.h"

namespace testing_support {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

constexpr Color kBlack{0, 0, 0};
constexpr Color kWhite{255, 255, 255};
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

MATCHER_P(Is, wanted, testing::PrintToString(wanted)) {
  return std::abs(arg.r - wanted.r) <= 2 && std::abs(arg.g - wanted.g) <= 2 &&
         std::abs(arg.b - wanted.b) <= 2;
}

Sprite& place(Node& parent, std::string_view file, Point position, Color tint = kWhite) {
  auto& sprite = parent.add<Sprite>(file);
  sprite.setPosition(position);
  sprite.setColor(tint);
  return sprite;
}

void paintInto(RenderTarget& target, Node& node) {
  target.paint([&](DrawList& list) { node.drawTree(list); });
}

using Rgba = std::array<Uint8, 4>;
using PictureState = platform::PictureTexture::State;

class RendererTest : public StageTest {
 protected:
  void SetUp() override { paint("white.png", {255, 255, 255, 255}); }

  std::filesystem::path scratch(const std::string& file) const { return scratch_.path() / file; }

  void keep(const std::string& file, SDL_Surface& picture) {
    ASSERT_EQ(platform::writePng(picture, scratch(file)), std::nullopt);
    files_.emplace_back(file, readFile(scratch(file)));
  }

  void paint(const std::string& file, platform::PixelSize size,
             const std::function<Rgba(int column, int row)>& colorAt) {
    const platform::Surface picture(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 0, SDL_PIXELFORMAT_RGBA32));
    auto* pixel = static_cast<Rgba*>(picture->pixels);
    for (int row = 0; row < size.height; ++row) {
      for (int column = 0; column < size.width; ++column) *pixel++ = colorAt(column, row);
    }
    keep(file, *picture);
  }
  // A square of 100 design units.
  void paint(const std::string& file, Rgba color) {
    paint(file, {200, 200}, [color](int, int) { return color; });
  }

  Layer& open(replay::Options options = {.width = 512, .height = 256}) {
    launchStage(files_, std::move(options));
    return stage();
  }

  void changeInParts(replay::Options options, const std::function<void(const char* change)>& check);

  replay::TemporaryFolder scratch_;
  std::vector<std::pair<std::string, std::string>> files_;
};

TEST_F(RendererTest, PicturesStandUprightWhereTheyArePutInAnyWindow) {
  paint("quarters.png", {400, 400}, [](int column, int row) {
    return Rgba{Uint8(column < 200 ? 255 : 0), Uint8(row < 200 ? 255 : 0), 0, 255};
  });
  Layer& scene = open();
  place(scene, "quarters.png", {200, 600});
  place(scene, "quarters.png", {800, 200}).setRotation(90);

  for (const auto& [width, height] : {std::pair{512, 256}, {301, 777}}) {
    game().resize(width, height);
    const replay::Picture picture = game().picture();
    EXPECT_THAT(picture.at({108, 692}), Is(Color{255, 255, 0}));
    EXPECT_THAT(picture.at({108, 508}), Is(kRed));
    EXPECT_THAT(picture.at({292, 692}), Is(kGreen));
    EXPECT_THAT(picture.at({92, 692}), Is(kBlack));
    EXPECT_THAT(picture.at({108, 708}), Is(kBlack));
    EXPECT_THAT(picture.at({850, 250}), Is(Color{255, 255, 0}));
  }
}

TEST_F(RendererTest, HigherAndLaterSpritesCoverTheOthers) {
  Layer& scene = open();
  place(scene, "white.png", {100, 100}, kRed).setZOrder(1);
  Sprite& green = place(scene, "white.png", {160, 100}, kGreen);
  place(scene, "white.png", {220, 100}, kBlue);
  EXPECT_THAT(game().picture().at({130, 100}), Is(kRed));
  EXPECT_THAT(game().picture().at({190, 100}), Is(kBlue));
  green.setZOrder(0);
  EXPECT_THAT(game().picture().at({190, 100}), Is(kGreen));
}

TEST_F(RendererTest, TintOpacityAndBlendMixAsTheyShould) {
  paint("orange.png", {200, 100, 40, 255});
  paint("veil.png", {200, 100, 40, 128});
  paint("clear.png", {255, 255, 255, 0});
  const struct {
    const char* file;
    Color tint;
    int opacity;
    Blend blend;
    Color overBlue;
  } cases[] = {
      {"orange.png", {255, 128, 0}, 255, {}, {200, 50, 0}},
      {"orange.png", kWhite, 128, {}, {100, 50, 120}},
      {"veil.png", kWhite, 255, {}, {100, 50, 120}},
      {"veil.png", kWhite, 128, {}, {50, 25, 160}},
      {"clear.png", kWhite, 255, {}, {0, 0, 200}},
      {"orange.png", kWhite, 255, kAdditiveBlend, {200, 100, 240}},
      {"veil.png", kWhite, 255, kAdditiveBlend, {100, 50, 220}},
  };
  Layer& scene = open();
  for (const auto& [file, tint, opacity, blend, overBlue] : cases) {
    place(scene, "white.png", kDesignCentre, {0, 0, 200});
    Sprite& sprite = place(scene, file, kDesignCentre, tint);
    sprite.setOpacity(opacity);
    sprite.setBlend(blend);
    EXPECT_THAT(game().picture().at(kDesignCentre), Is(overBlue)) << file << " at " << opacity;
  }
}

TEST_F(RendererTest, PicturesWithAPaletteKeepTheirColoursAndTheirClearParts) {
  // Each has one colour for the left half and one for the right.
  const std::tuple<Uint8, Color> cases[] = {{255, kGreen}, {128, {0, 128, 127}}, {0, kBlue}};
  for (const auto& [alpha, onTheRight] : cases) {
    std::array<Uint8, 8> indices{0, 0, 0, 0, 1, 1, 1, 1};
    const platform::Surface picture(
        SDL_CreateRGBSurfaceWithFormatFrom(indices.data(), 8, 1, 0, 8, SDL_PIXELFORMAT_INDEX8));
    const SDL_Color colors[] = {{255, 0, 0, 255}, {0, 255, 0, alpha}};
    SDL_SetPaletteColors(picture->format->palette, colors, 0, 2);
    keep("palette.png", *picture);

    Layer& scene = open();
    place(scene, "white.png", kDesignCentre, kBlue).setScale(20);
    place(scene, "palette.png", kDesignCentre).setScale(200);
    EXPECT_THAT(game().picture().at({300, 384}), Is(kRed));
    EXPECT_THAT(game().picture().at({700, 384}), Is(onTheRight)) << int{alpha};
  }
}

TEST_F(RendererTest, EnlargedEdgesAreSmoothAndHaveNoFringe) {
  paint("edge.png", {2, 2}, [](int column, int) {
    return column == 0 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 0};
  });
  place(open(), "edge.png", kDesignCentre).setScale(1000);
  EXPECT_THAT(game().picture().at(kDesignCentre), Is(Color{127, 0, 0}));
}

TEST_F(RendererTest, NeighboursWithOnePictureAreOneDrawCall) {
  paint("other.png", {0, 0, 255, 255});
  Layer& scene = open({.width = 512, .height = 256, .draw = true});
  // More corners than a 16-bit index can count.
  for (int i = 0; i < 17000; ++i) place(scene, "white.png", {100, 100}, kRed).setScale(0.05F);
  place(scene, "other.png", {100, 100}).setVisible(false);
  place(scene, "other.png", {100, 100}).setScale(0);
  place(scene, "other.png", {5000, 100});
  place(scene, "white.png", {300, 100}, kGreen);
  game().frame();
  EXPECT_EQ(game().stats().drawCalls, 1);
  EXPECT_THAT(game().picture().at({300, 100}), Is(kGreen));

  place(scene, "other.png", {500, 100});
  game().frame();
  EXPECT_EQ(game().stats().drawCalls, 2);
  EXPECT_THAT(game().picture().at({500, 100}), Is(kBlue));
}

TEST_F(RendererTest, ATargetKeepsWhatIsDrawnIntoItUntilItIsCleared) {
  Layer& scene = open();
  place(scene, "white.png", kDesignCentre, kBlue).setScale(20);
  auto& target = scene.add<RenderTarget>();
  Node props;
  Sprite& stamp = place(props, "white.png", {200, 600}, kRed);
  paintInto(target, stamp);
  stamp.setPosition({800, 100});
  stamp.setOpacity(128);
  paintInto(target, stamp);

  replay::Picture picture = game().picture();
  EXPECT_THAT(picture.at({200, 600}), Is(kRed));
  EXPECT_THAT(picture.at({800, 100}), Is(Color{128, 0, 127}));
  EXPECT_THAT(picture.at({200, 168}), Is(kBlue));

  target.clear();
  paintInto(target, stamp);
  picture = game().picture();
  EXPECT_THAT(picture.at({200, 600}), Is(kBlue));
  EXPECT_THAT(picture.at({800, 100}), Is(Color{128, 0, 127}));
}

TEST_F(RendererTest, TheEraserBlendUncoversWhatIsBehindATarget) {
  Layer& scene = open();
  place(scene, "white.png", kDesignCentre, kBlue).setScale(20);
  auto& canvas = scene.add<RenderTarget>();
  Node props;
  Sprite& cover = place(props, "white.png", kDesignCentre, kRed);
  cover.setScale(20);
  paintInto(canvas, cover);
  Sprite& eraser = place(props, "white.png", {300, 500});
  eraser.setBlend(kEraserBlend);
  paintInto(canvas, eraser);

  const replay::Picture picture = game().picture();
  EXPECT_THAT(picture.at({300, 500}), Is(kBlue));
  EXPECT_THAT(picture.at({360, 500}), Is(kRed));
}

TEST_F(RendererTest, ATargetIsSavedUprightWithoutAlphaOrTheReasonIsGiven) {
  Layer& scene = open();
  RenderTarget target(1);
  paintInto(target, place(scene, "white.png", {50, 718}, kRed));
  ASSERT_EQ(target.savePng(scratch("saved.png")), std::nullopt);

  const platform::Surface saved(IMG_Load(scratch("saved.png").c_str()));
  ASSERT_TRUE(saved);
  EXPECT_EQ(std::pair(saved->w, saved->h), std::pair(1024, 768));
  ASSERT_EQ(saved->format->format, SDL_PIXELFORMAT_RGB24);
  EXPECT_EQ(*static_cast<const Color*>(saved->pixels), kRed);

  EXPECT_THAT(target.savePng(scratch("absent/saved.png")), Optional(HasSubstr("absent/saved.png")));
  {
    const FileSizeLimit full(1000);
    EXPECT_THAT(target.savePng(scratch("full.png")), Optional(HasSubstr(std::strerror(EFBIG))));
  }
  EXPECT_FALSE(std::filesystem::exists(scratch("full.png")));

  // The picture is kept, so a pipe at its name is replaced: writing into it would hold the game
  // until something read from it.
  mkfifo(scratch("pipe.png").c_str(), S_IRUSR | S_IWUSR);
  EXPECT_EQ(target.savePng(scratch("pipe.png")), std::nullopt);
  EXPECT_TRUE(std::filesystem::is_regular_file(scratch("pipe.png")));
}

TEST_F(RendererTest, ALargePictureIsWholeHoweverMuchOfItWasLoadedAhead) {
  paint("large.png", {2048, 1536}, [](int, int row) {
    return Rgba{Uint8(row / 6), 0, Uint8(255 - row / 6), 255};
  });
  for (const int framesHidden : {0, 2, 200}) {
    Sprite& large =
        place(open({.width = 64, .height = 768, .draw = true}), "large.png", kDesignCentre);
    large.setVisible(false);
    wait(framesHidden / 60.0);
    large.setVisible(true);
    const replay::Picture picture = game().picture();
    for (int row = 0; row < picture.height; ++row) {
      const Color wanted{Uint8(row / 3), 0, Uint8(255 - row / 3)};
      ASSERT_THAT(picture.pixels[std::size_t(row) * picture.width], Is(wanted)) << row;
    }
  }
}

// More backdrops than may wait for their upload at once: each that is uploaded makes room for the
// next to be decoded, so that all of them are ready by the time they are shown.
TEST_F(RendererTest, PicturesBeyondWhatMayWaitForUploadAreAllLoadedAhead) {
  constexpr int kBackdrops = 6;
  for (int backdrop = 0; backdrop < kBackdrops; ++backdrop) {
    paint(format("backdrop%d.png", backdrop), {2048, 1536}, [backdrop](int, int) {
      return Rgba{Uint8(40 * backdrop), 0, 255, 255};
    });
  }
  Layer& scene = open({.width = 1280, .height = 800, .draw = true});
  std::vector<Sprite*> backdrops;
  for (int backdrop = 0; backdrop < kBackdrops; ++backdrop) {
    backdrops.push_back(&place(scene, format("backdrop%d.png", backdrop), kDesignCentre));
    backdrops.back()->setVisible(false);
  }
  // In real time, because decoding goes on beside the frames, and for as long as a busy machine
  // needs: a renderer that stalls once the queue is full never gets there.
  const auto uploaded = [&] {
    return std::all_of(backdrops.begin(), backdrops.end(), [](const Sprite* backdrop) {
      return dynamic_cast<const platform::PictureTexture&>(*backdrop->texture()).state() ==
             PictureState::kWhole;
    });
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!uploaded() && std::chrono::steady_clock::now() < deadline) {
    game().frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }

  game().stats();  // Counts afresh from here.
  for (Sprite* backdrop : backdrops) backdrop->setVisible(true);
  game().frame();
  EXPECT_EQ(game().stats().framesShown, 1) << "held back for pictures not yet loaded";
  EXPECT_THAT(game().picture().at(kDesignCentre), Is(Color{Uint8(40 * (kBackdrops - 1)), 0, 255}));
}

// A transition that keeps the scene that it brings in hidden until it is told.
class Curtain : public Transition {
 public:
  using Transition::Transition;
  void lift() { showIncoming(); }
};

// A scene loads far more than it shows as it is uncovered, and in the order that it was made. What
// it shows is readied first, so that the transition need not wait for the rest.
TEST_F(RendererTest, WhatAHiddenSceneShowsFirstIsLoadedBeforeTheRestOfIt) {
  // Each of them waits for the upload of the one before, and one upload is made in a frame at
  // most, so in as many frames as there are of them the last could not be reached in turn.
  constexpr int kPicturesForLater = 24;
  for (int picture = 0; picture <= kPicturesForLater; ++picture) {
    paint(format("backdrop%d.png", picture), {2048, 1536}, [picture](int, int) {
      return Rgba{Uint8(10 * picture), 0, 255, 255};
    });
  }
  open({.width = 1280, .height = 800, .draw = true});
  game().frame();  // A transition comes after the frames of the scene that it leaves.
  auto next = std::make_unique<Scene>();
  for (int picture = 0; picture < kPicturesForLater; ++picture) {
    place(*next, format("backdrop%d.png", picture), kDesignCentre).setVisible(false);
  }
  place(*next, format("backdrop%d.png", kPicturesForLater), kDesignCentre);
  auto curtain = std::make_unique<Curtain>(std::move(next));
  Curtain& shown = *curtain;
  scenes().replace(std::move(curtain));
  // In real time, as decoding goes on beside the frames: time enough for one backdrop.
  for (int frame = 0; frame < kPicturesForLater; ++frame) {
    game().frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }

  game().stats();  // Counts afresh from here.
  shown.lift();
  game().frame();
  EXPECT_EQ(game().stats().framesHeld, 0) << "held back for the picture that it shows";
  EXPECT_THAT(game().picture().at(kDesignCentre), Is(Color{10 * kPicturesForLater, 0, 255}));
}

// A small picture that no frame has wanted for a while gives back its pixels, unless it is kept for
// a moment that comes without warning. A frame that wants it again neither waits for it nor shows
// it any differently.
TEST_F(RendererTest, APictureLongUnwantedIsLetGoAndShownAgainAtOnce) {
  paint("tool.png", {200, 100, 40, 255});
  paint("burst.png", {40, 100, 200, 255});
  Layer& scene = open({.width = 1280, .height = 800, .draw = true});
  Sprite& tool = place(scene, "tool.png", {200, 600});
  Sprite& burst = place(scene, "burst.png", {600, 600});
  burst.texture()->keepReady();
  const auto picture = [](const Sprite& sprite) -> const platform::PictureTexture& {
    return dynamic_cast<const platform::PictureTexture&>(*sprite.texture());
  };
  // In real time, because decoding goes on beside the frames.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!(picture(tool).state() == PictureState::kWhole &&
           picture(burst).state() == PictureState::kWhole) &&
         std::chrono::steady_clock::now() < deadline) {
    game().frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  const double whole = game().stats().textureMb;
  const double toolMb = 125.0 * 125 * 4 / (1 << 20);  // 100 units at 1.25 pixels to the unit.

  tool.setVisible(false);
  burst.setVisible(false);
  frames(100);
  EXPECT_NE(picture(tool).state(), PictureState::kLetGo) << "let go while it may still be wanted";
  frames(200);
  EXPECT_EQ(picture(tool).state(), PictureState::kLetGo);
  EXPECT_NE(picture(burst).state(), PictureState::kLetGo);
  EXPECT_DOUBLE_EQ(game().stats().textureMb, whole - toolMb);

  tool.setVisible(true);
  burst.setVisible(true);
  game().frame();
  EXPECT_EQ(game().stats().framesHeld, 0);
  EXPECT_THAT(game().picture().at({200, 600}), Is(Color{200, 100, 40}));
  EXPECT_THAT(game().picture().at({600, 600}), Is(Color{40, 100, 200}));
  EXPECT_DOUBLE_EQ(game().stats().textureMb, whole);
}

// A frame that shows again more pictures that were let go than it can decode itself in a few
// milliseconds hands the rest to the decoder and is held for them, rather than stretched.
TEST_F(RendererTest, PicturesLetGoThatComeBackAllAtOnceAreDecodedWithinAFramesBudget) {
  // Each a little over a tenth of a backdrop, 300 by 225 units.
  const std::vector<std::string> files{"one.png", "two.png", "three.png"};
  for (const std::string& file : files) {
    paint(file, {600, 450}, [](int, int) { return Rgba{200, 100, 40, 255}; });
  }
  Layer& scene = open({.width = 1280, .height = 800, .draw = true});
  std::vector<Sprite*> sprites;
  for (std::size_t i = 0; i < files.size(); ++i) {
    sprites.push_back(&place(scene, files[i], {200 + 300 * static_cast<float>(i), 400}));
  }
  const auto picture = [&](std::size_t i) -> const platform::PictureTexture& {
    return dynamic_cast<const platform::PictureTexture&>(*sprites[i]->texture());
  };
  const auto all = [&](PictureState state) {
    return picture(0).state() == state && picture(1).state() == state &&
           picture(2).state() == state;
  };
  // In real time, because decoding goes on beside the frames.
  const auto until = [&](PictureState state) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!all(state) && std::chrono::steady_clock::now() < deadline) {
      game().frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
  };
  until(PictureState::kWhole);
  for (Sprite* sprite : sprites) sprite->setVisible(false);
  frames(300);
  ASSERT_TRUE(all(PictureState::kLetGo));

  game().stats();  // Counts afresh from here.
  for (Sprite* sprite : sprites) sprite->setVisible(true);
  game().frame();
  EXPECT_EQ(game().stats().framesHeld, 1);
  until(PictureState::kWhole);
  for (std::size_t i = 0; i < files.size(); ++i) {
    EXPECT_THAT(game().picture().at({200 + 300 * static_cast<float>(i), 400}),
                Is(Color{200, 100, 40}));
  }
}

// A picture whose file is damaged while its pixels are given back (the file replaced on the disk
// as the game runs) fails when it comes back: it shows nothing, and the screen settles.
TEST_F(RendererTest, APictureLetGoWhoseFileIsDamagedMeanwhileFailsAndTheScreenSettles) {
  paint("tool.png", {600, 450}, [](int, int) { return Rgba{200, 100, 40, 255}; });
  Layer& scene = open({.width = 1280, .height = 800, .draw = true});
  Sprite& tool = place(scene, "tool.png", {400, 400});
  const auto& picture = dynamic_cast<const platform::PictureTexture&>(*tool.texture());
  const auto until = [&](const std::function<bool()>& done) {
    // In real time, because decoding goes on beside the frames.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      game().frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
  };
  until([&] { return picture.state() == PictureState::kWhole; });
  tool.setVisible(false);
  frames(300);
  ASSERT_EQ(picture.state(), PictureState::kLetGo);

  const std::string png = files_.back().second;
  constexpr std::size_t kHeader = 33;  // The signature and the chunk that gives the size.
  const std::filesystem::path file = assetFolder() / "tool.png";
  std::filesystem::remove(file);  // It may be a link to the file that the test wrote.
  std::ofstream(file, std::ios::binary)
      << png.substr(0, kHeader) + std::string(png.size() - kHeader, 'Z');
  ASSERT_THAT(takeMissingAssets(), testing::IsEmpty());
  tool.setVisible(true);
  until([&] { return picture.state() != PictureState::kLetGo; });
  EXPECT_EQ(picture.state(), PictureState::kFailed);
  frames(300);
  EXPECT_TRUE(game().renderer().isSettled());
  EXPECT_THAT(takeMissingAssets(), testing::ElementsAre("tool.png"));
}

// Once a transition begins, what the scene that it leaves did not show is of no more use, while
// what the scene that it brings in shows is, however long ago that was loaded.
TEST_F(RendererTest, AScenesUnshownPicturesAreLetGoAsATransitionLeavesIt) {
  for (const char* file : {"tool.png", "shown.png", "next.png"}) paint(file, {200, 100, 40, 255});
  Layer& scene = open({.width = 1280, .height = 800, .draw = true});
  place(scene, "shown.png", {200, 600});
  place(scene, "tool.png", {600, 600}).setVisible(false);
  auto next = std::make_unique<Scene>();
  place(*next, "next.png", {200, 200});
  const auto picture = [&](const char* file) -> const platform::PictureTexture& {
    return dynamic_cast<const platform::PictureTexture&>(*textures().get(file));
  };
  // In real time, because decoding goes on beside the frames.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  const std::vector files{"tool.png", "shown.png", "next.png"};
  while (!std::ranges::all_of(files, [&](const char* file) {
    return picture(file).state() == PictureState::kWhole;
  }) && std::chrono::steady_clock::now() < deadline) {
    game().frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  ASSERT_NE(picture("tool.png").state(), PictureState::kLetGo);

  scenes().replace(std::make_unique<Curtain>(std::move(next)));
  game().frame();
  EXPECT_EQ(picture("tool.png").state(), PictureState::kLetGo);
  EXPECT_NE(picture("shown.png").state(), PictureState::kLetGo);
  EXPECT_NE(picture("next.png").state(), PictureState::kLetGo);
}

// A backdrop that goes leaves its texture for the next, which saves making one in the middle of a
// switch, but only while switches follow one another.
TEST_F(RendererTest, TheTextureLeftForTheNextBackdropGoesOnceAScreenStaysUp) {
  paint("backdrop.png", {2048, 1536}, [](int, int) { return Rgba{0, 0, 255, 255}; });
  Layer& scene = open({.width = 1280, .height = 800, .draw = true});
  Sprite& backdrop = place(scene, "backdrop.png", kDesignCentre);
  const auto& picture = dynamic_cast<const platform::PictureTexture&>(*backdrop.texture());
  // In real time, because decoding goes on beside the frames.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (picture.isBeingReadied() && std::chrono::steady_clock::now() < deadline) {
    game().frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  const double backdropMb = 12 * 1.25 * 1.25 / 4;
  ASSERT_DOUBLE_EQ(game().stats().textureMb, backdropMb);

  backdrop.removeFromParent();
  game().frame();
  textures().dropUnused();
  EXPECT_DOUBLE_EQ(game().stats().textureMb, backdropMb) << "the spare";
  frames(300);
  EXPECT_DOUBLE_EQ(game().stats().textureMb, 0);
}

// The fade's picture is kept for a switch that may come at any moment, and while nothing draws it
// it is held with fewer pixels. The frame that draws it again neither waits nor keeps it so.
TEST_F(RendererTest, ALargePictureKeptReadyIsHeldSmallerWhileNothingDrawsIt) {
  paint("wipe.png", {2048, 1536}, [](int, int) { return Rgba{0, 0, 255, 255}; });
  Layer& scene = open({.width = 1280, .height = 800, .draw = true});
  Sprite& wipe = place(scene, "wipe.png", kDesignCentre);
  wipe.texture()->keepReady();
  const auto& picture = dynamic_cast<const platform::PictureTexture&>(*wipe.texture());
  // In real time, because decoding goes on beside the frames.
  const auto untilUploaded = [&] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (picture.isBeingReadied() && std::chrono::steady_clock::now() < deadline) {
      game().frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
  };
  untilUploaded();
  const double wholeMb = 12 * 1.25 * 1.25 / 4;
  ASSERT_DOUBLE_EQ(game().stats().textureMb, wholeMb);

  wipe.setVisible(false);
  frames(300);
  untilUploaded();
  EXPECT_DOUBLE_EQ(game().stats().textureMb, 3) << "at one pixel to the unit";

  game().stats();  // Counts afresh from here.
  wipe.setVisible(true);
  game().frame();
  EXPECT_EQ(game().stats().framesHeld, 0);
  EXPECT_THAT(game().picture().at(kDesignCentre), Is(Color{0, 0, 255}));
  untilUploaded();
  EXPECT_DOUBLE_EQ(game().stats().textureMb, wholeMb);
}

// The fade's picture damaged past its header: it shows nothing, has no pixels to hold smaller, and
// so leaves a screen that does not move with nothing more to draw.
TEST_F(RendererTest, APictureKeptReadyThatCannotBeReadLeavesAStillScreenSettled) {
  paint("wipe.png", {2048, 1536}, [](int, int) { return Rgba{0, 0, 255, 255}; });
  std::string& png = files_.back().second;
  constexpr std::size_t kHeader = 33;  // The signature and the chunk that gives the size.
  png = png.substr(0, kHeader) + std::string(png.size() - kHeader, 'Z');
  Layer& scene = open({.width = 1280, .height = 800, .draw = true});
  place(scene, "white.png", {200, 200});
  Sprite& wipe = place(scene, "wipe.png", kDesignCentre);
  wipe.texture()->keepReady();
  wipe.setVisible(false);
  const auto& picture = dynamic_cast<const platform::PictureTexture&>(*wipe.texture());
  // In real time, because decoding goes on beside the frames.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (picture.isBeingReadied() && std::chrono::steady_clock::now() < deadline) {
    game().frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  ASSERT_EQ(picture.state(), PictureState::kFailed);

  frames(300);  // Long past the time that a picture that could be read would be held smaller.
  EXPECT_TRUE(game().renderer().isSettled());
}

TEST_F(RendererTest, PicturesAndTargetsHoldThePixelsThatTheWindowNeedsAndNoMore) {
  paint("backdrop.png", {2048, 1536}, [](int, int) { return Rgba{0, 0, 255, 255}; });
  constexpr double kBackdropAtFullDensity = 12;  // MiB, as is a target.
  const struct {
    int width;
    int height;
    double share;  // Of the full density's bytes.
  } cases[] = {{1280, 800, 1.25 * 1.25 / 4},
               {1024, 768, 0.25},
               {1366, 768, 1.5 * 1.5 / 4},
               {2560, 1600, 1},
               {800, 600, 0.25}};
  const double stampMb = 200.0 * 200 * 4 / (1 << 20);  // At the full density.
  for (const auto& [width, height, share] : cases) {
    Layer& scene = open({.width = width, .height = height, .draw = true});
    place(scene, "backdrop.png", kDesignCentre);
    auto& canvas = scene.add<RenderTarget>();
    game().frame();
    EXPECT_DOUBLE_EQ(game().stats().textureMb, kBackdropAtFullDensity * share)
        << width << ", with nothing drawn into the target yet";
    Node props;
    paintInto(canvas, place(props, "white.png", {200, 600}, kRed));
    EXPECT_DOUBLE_EQ(game().stats().textureMb, (2 * kBackdropAtFullDensity + stampMb) * share)
        << width;
    canvas.clear();
    EXPECT_DOUBLE_EQ(game().stats().textureMb, (kBackdropAtFullDensity + stampMb) * share)
        << width << ", once it is cleared";
    EXPECT_EQ(spriteOf("backdrop.png")->box, (Rect{0, 0, 1024, 768}));
  }

  Layer& scene = open({.width = 1280, .height = 800, .draw = true});
  place(scene, "backdrop.png", kDesignCentre);
  auto& target = scene.add<RenderTarget>();
  Node props;
  Sprite& stamp = place(props, "white.png", {200, 600}, kRed);
  paintInto(target, stamp);
  game().frame();
  game().resize(2560, 1600);
  wait(0.5);
  stamp.setPosition({800, 200});
  paintInto(target, stamp);
  EXPECT_DOUBLE_EQ(game().stats().textureMb, 2 * kBackdropAtFullDensity + stampMb)
      << "after growing";
  game().resize(1280, 800);
  wait(0.5);
  EXPECT_DOUBLE_EQ(game().stats().textureMb, 2 * kBackdropAtFullDensity + stampMb)
      << "and not after shrinking";
  const replay::Picture picture = game().picture();
  EXPECT_THAT(picture.at(kDesignCentre), Is(kBlue));
  EXPECT_THAT(picture.at({200, 600}), Is(kRed)) << "what was painted at first";
  EXPECT_THAT(picture.at({800, 200}), Is(kRed));
}

// As when the window grows while a mask is half brushed on: the snapshot that is being rubbed out,
// and the holes in it, are as sharp as in a target that was made at the larger size.
TEST_F(RendererTest, APaintedTargetThatGrowsIsAsSharpAsOneMadeAtItsSize) {
  // Stripes one design unit wide, which the smaller window cannot show apart.
  paint("stripes.png", {200, 200}, [](int column, int) {
    return column / 2 % 2 == 0 ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 255};
  });
  Layer& scene = open({.width = 1024, .height = 768, .draw = true});
  place(scene, "white.png", kDesignCentre, kBlue).setScale(20);
  auto& canvas = scene.add<RenderTarget>();
  Node props;
  Sprite& snapshot = place(props, "stripes.png", kDesignCentre);
  Sprite& brush = place(props, "white.png", {462, 384});
  brush.setScale(0.5F);
  brush.setBlend(kEraserBlend);
  paintInto(canvas, snapshot);
  paintInto(canvas, brush);
  game().frame();

  game().resize(2048, 1536);
  game().frame();
  const replay::Picture picture = game().picture();
  ASSERT_EQ(picture.width, 2048);
  const std::size_t middleRow = 768 * std::size_t{2048};
  // The snapshot's box runs from 924 to 1124 pixels, and the brush rubbed out its first 50.
  for (int column = 924; column < 974; ++column) {
    ASSERT_THAT(picture.pixels[middleRow + column], Is(kBlue)) << column;
  }
  for (int column = 974; column < 1124; ++column) {
    const Color stripe = (column - 924) / 2 % 2 == 0 ? kWhite : kBlack;
    ASSERT_THAT(picture.pixels[middleRow + column], Is(stripe)) << column;
  }
}

TEST_F(RendererTest, OnlyAFrameThatLooksDifferentIsDrawnAgain) {
  Layer& scene = open({.width = 512, .height = 256, .draw = true});
  Sprite& sprite = place(scene, "white.png", kDesignCentre, kRed);
  auto& target = scene.add<RenderTarget>();
  Node props;
  Sprite& stamp = place(props, "white.png", {200, 600}, kGreen);
  wait(1);
  EXPECT_EQ(game().stats().framesShown, 1);

  const std::pair<const char*, std::function<void()>> changes[] = {
      {"moved",
       [&] {
         sprite.setPosition(sprite.position() + Point{1, 0});
       }},
      {"tinted", [&] { sprite.setColor(sprite.color() == kRed ? kBlue : kRed); }},
      {"painted", [&] { paintInto(target, stamp); }},
      {"cleared and painted",
       [&] {
         target.clear();
         paintInto(target, stamp);
       }},
  };
  for (const auto& [change, make] : changes) {
    for (int frame = 0; frame < 3; ++frame) {
      make();
      game().frame();
    }
    wait(0.5);
    EXPECT_EQ(game().stats().framesShown, 3) << change;
  }
  EXPECT_THAT(game().picture().at({200, 600}), Is(kGreen));
}

// How many pixels of two pictures of the same size differ at all.
int pixelsApart(const SDL_Surface& one, const SDL_Surface& other) {
  int apart = 0;
  for (int row = 0; row < one.h; ++row) {
    const auto* a = static_cast<const Uint8*>(one.pixels) + row * one.pitch;
    const auto* b = static_cast<const Uint8*>(other.pixels) + row * other.pitch;
    for (int column = 0; column < one.w * 3; column += 3) {
      apart += std::memcmp(a + column, b + column, 3) != 0 ? 1 : 0;
    }
  }
  return apart;
}

// Changes a scene in small parts, one frame for each, and checks each frame.
void RendererTest::changeInParts(replay::Options options,
                                 const std::function<void(const char* change)>& check) {
  paint("veil.png", {200, 100, 40, 128});
  Layer& scene = open(std::move(options));
  // Part of the window is bare, where nothing covers what was there before.
  place(scene, "white.png", kDesignCentre, {0, 0, 200}).setScale(5);
  Sprite& veil = place(scene, "veil.png", {300, 300});
  Sprite& red = place(scene, "white.png", {340, 330}, kRed);
  red.setOpacity(200);
  Sprite& glow = place(scene, "veil.png", {360, 280});
  glow.setBlend(kAdditiveBlend);
  Sprite& bare = place(scene, "veil.png", {900, 680});
  wait(1);
  // The first frame that changes in part is drawn whole, to keep.
  bare.setOpacity(250);
  game().frame();

  const std::pair<const char*, std::function<void()>> changes[] = {
      {"moved by a fraction of a pixel",
       [&] {
         veil.setPosition(veil.position() + Point{0.3F, 0.7F});
       }},
      {"turned", [&] { red.setRotation(red.rotation() + 7); }},
      {"grown", [&] { glow.setScale(glow.scaleX() * 1.1F); }},
      {"faded", [&] { red.setOpacity(red.opacity() - 50); }},
      {"two far apart",
       [&] {
         veil.setPosition(veil.position() + Point{2, 0});
         bare.setPosition(bare.position() + Point{0, 3});
       }},
      {"hidden", [&] { glow.setVisible(false); }},
      {"shown again, and one far off moved",
       [&] {
         glow.setVisible(true);
         bare.setPosition(bare.position() + Point{0, 3});
       }},
      {"moved far, out of what it covered",
       [&] {
         veil.setPosition({120, 600});
       }},
  };
  platform::SdlRenderer& renderer = game().renderer();
  for (const auto& [change, make] : changes) {
    const std::size_t before = renderer.framesRedrawnInPart();
    make();
    game().frame();
    EXPECT_EQ(renderer.framesRedrawnInPart(), before + 1) << change;
    check(change);
  }
}

TEST_F(RendererTest, AFrameDrawnAgainInPartIsTheSameAsOneDrawnWhole) {
  changeInParts({.width = 512, .height = 256, .draw = true}, [&](const char* change) {
    platform::SdlRenderer& renderer = game().renderer();
    const platform::Surface shown = renderer.shownPixels();
    const platform::Surface whole = renderer.capture(game().drawList());
    ASSERT_TRUE(shown && whole);
    EXPECT_EQ(pixelsApart(*shown, *whole), 0) << change;
  });
}

// For as long as it exists.
class EnvironmentSetting {
 public:
  EnvironmentSetting(const char* name, const std::string& value) : name_(name) {
    if (const char* before = std::getenv(name)) before_ = before;
    setenv(name, value.c_str(), 1);
  }
  EnvironmentSetting(const EnvironmentSetting&) = delete;
  EnvironmentSetting& operator=(const EnvironmentSetting&) = delete;
  ~EnvironmentSetting() {
    if (before_) {
      setenv(name_, before_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> before_;
};

// Under X11, with OpenGL in software, only the parts that change are copied to the screen, from a
// back buffer that keeps the rest: what the server shows after each is what a whole frame shows.
// A window made offscreen before, as other tests make theirs, takes nothing of this one off it.
TEST_F(RendererTest, PartsCopiedToAnX11WindowLeaveNothingThereStale) {
  place(open({.width = 64, .height = 64, .draw = true}), "white.png", kDesignCentre);
  frames(1);
  // It outlasts the game, which the fixture ends after the test.
  static Process server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "640x480x24"});
  ASSERT_TRUE(eventually([&] { return server.output().ends_with('\n') || server.hasEnded(); }));
  ASSERT_FALSE(server.hasEnded()) << server.errors();
  const EnvironmentSetting display("DISPLAY", ":" + linesOf(server.output()).front());
  const EnvironmentSetting driver("SDL_VIDEODRIVER", "x11");

  changeInParts({.width = 512, .height = 256, .draw = true, .onTheDisplay = true},
                [&](const char* change) {
                  platform::SdlRenderer& renderer = game().renderer();
                  // None is kept beside the window's own back buffer.
                  EXPECT_EQ(renderer.shownPixels(), nullptr) << change;
                  const platform::Surface shown = pixelsOnTheServer(SDL_GL_GetCurrentWindow());
                  const platform::Surface whole = renderer.capture(game().drawList());
                  ASSERT_TRUE(shown && whole);
                  EXPECT_EQ(pixelsApart(*shown, *whole), 0) << change;
                });
}

TEST_F(RendererTest, BadPicturesAreNamedOnceAndTheRestIsDrawn) {
  const std::string good = readFile(scratch("white.png"));
  files_.emplace_back("empty.png", "");
  files_.emplace_back("text.png", "This is not a picture of anything at all.");
  files_.emplace_back("huge.png",
                      std::string(good).replace(16, 8, "\x7f\xff\xff\xff\x7f\xff\xff\xff"));
  files_.emplace_back("cut short.png", good.substr(0, 60));
  Layer& scene = open({.width = 512, .height = 256, .draw = true});
  place(scene, "white.png", kDesignCentre, kGreen);
  for (const char* file :
       {"absent.png", "../white.png", "empty.png", "text.png", "huge.png", "cut short.png"}) {
    place(scene, file, kDesignCentre);
    place(scene, file, kDesignCentre);
  }
  wait(0.1);
  EXPECT_THAT(game().picture().at(kDesignCentre), Is(kGreen));
  EXPECT_THAT(takeMissingAssets(), ElementsAre("absent.png", "../white.png", "empty.png",
                                               "text.png", "huge.png", "cut short.png"));
}

TEST_F(RendererTest, ARunThatDrawsNothingNeedsNoWindow) {
  Layer& scene = open();
  place(scene, "white.png", kDesignCentre);
  scene.add<RenderTarget>();
  wait(0.1);
  EXPECT_EQ(spriteOf("white.png")->box, (Rect{462, 334, 100, 100}));
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0);
}

}  // namespace
}  // namespace testing_support
