// A fixture that runs the engine on an empty scene, with an asset folder that the test fills.
#pragma once

#include <gmock/gmock.h>

#include <array>
#include <functional>

#include "engine/platform/png.h"
#include "tests/support/game_test.h"
#include "tests/support/process.h"

namespace testing_support {

// Serves as both the test's player and the engine's application. Tests first paint their pictures
// into the folder and then call open(), which launches the engine with this object.
class BlankStage : public testing::Test, public Player, private engine::Application {
 protected:
  using Rgba = std::array<Uint8, 4>;

  // Painted at construction, so each test finds it there before open().
  BlankStage() { paint("white.png", {255, 255, 255, 255}); }

  std::filesystem::path asset(const std::string& file) const { return assets_.path() / file; }

  void paint(const std::string& file, engine::platform::PixelSize size,
             const std::function<Rgba(int column, int row)>& colorAt) {
    const engine::platform::Surface picture(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 0, SDL_PIXELFORMAT_RGBA32));
    // RGBA32 means red, green, blue, alpha in memory on any machine, which matches Rgba. With four
    // bytes a pixel the rows need no padding, so one pointer can run through them all.
    auto* pixel = static_cast<Rgba*>(picture->pixels);
    for (int row = 0; row < size.height; ++row) {
      for (int column = 0; column < size.width; ++column) *pixel++ = colorAt(column, row);
    }
    ASSERT_EQ(engine::platform::writePng(*picture, asset(file)), std::nullopt);
  }
  // A square of 100 design units.
  void paint(const std::string& file, Rgba color) {
    // Two pixels make one design unit.
    paint(file, {200, 200}, [color](int, int) { return color; });
  }

  // Assets must be in place by now.
  engine::Scene& open(replay::Options options = {.width = 512, .height = 256}) {
    // Replaces whatever the caller put into these two options.
    options.assets = assets_.path();
    options.application = this;
    launch(std::move(options));
    // The launch must have reached didFinishLaunching() below, which puts the empty scene in
    // place.
    return *engine::scenes().running();
  }

 private:
  engine::SurfaceAttributes surfaceAttributes() const override { return {8, 8, 8, 8, 0, 0}; }
  bool didFinishLaunching() override {
    engine::scenes().run(std::make_unique<engine::Scene>());
    return true;
  }
  // Leaves a line in the log, by which a test can notice the change.
  void didEnterBackground() override { engine::logInfo("background"); }
  void willEnterForeground() override { engine::logInfo("foreground"); }

  replay::TemporaryFolder assets_;
};

}  // namespace testing_support
