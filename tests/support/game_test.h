// The fixture of tests that play the game: it touches, waits, and looks at sprites, sounds and host
// calls. A test fails if the game misses an asset on the way.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "tools/replay/driver.h"

namespace testing_support {

using engine::Point;
using replay::Sighting;

// The chooser's buttons.
inline constexpr Point kSalonButton{435, 473};
inline constexpr Point kSpaButton{621, 473};
inline constexpr Point kStylingButton{435, 308};
inline constexpr Point kMakeUpButton{620, 308};
inline constexpr Point kDressUpButton{526, 144};

class Player {
 public:
  // Starts the game, or starts it again, on the splash.
  void launch(replay::Options options = {});
  // These launch the game if need be, and return when the screen takes input.
  void openMainMenu();
  void openChooser();
  // Returns when the transition has ended, 1 s into the activity.
  void openActivity(Point chooserButton);

  replay::Driver& game() { return *driver_; }
  void wait(double seconds) { game().wait(seconds); }
  void tap(Point point) { game().tap(point); }
  // Taps the middle of the frontmost sprite with that picture.
  void tapSprite(std::string_view file);
  // Moves a finger that is down along a straight line, `stride` units in each frame.
  void slide(Point from, Point to, float stride = 15);
  // Down, along the points, and up.
  void drag(const std::vector<Point>& path, float stride = 15);

  std::vector<Sighting> spritesOf(std::string_view file);
  std::optional<Sighting> spriteOf(std::string_view file);  // The frontmost.
  bool shows(std::string_view file) { return spriteOf(file).has_value(); }

  // The trace since the launch or the last `forgetEvents`.
  const std::vector<replay::Event>& events() const { return events_; }
  void forgetEvents() { events_.clear(); }
  std::vector<std::string> effectsPlayed() const;
  int timesPlayed(std::string_view file) const;
  // Such as "hideMore" or "sendScreen Glimmerwick : MakeUp".
  std::vector<std::string> hostCalls() const;
  int timesCalled(std::string_view hostCall) const;
  bool logged(std::string_view part) const;
  // The label of the screen that was last reported to analytics, such as "MakeUp".
  const std::string& screen() const { return screen_; }

  // The first layer of that class in the running scene.
  template <typename SceneLayer>
  SceneLayer& layer() {
    for (engine::Layer* found : engine::layersFrontToBack(*engine::scenes().running())) {
      if (auto* wanted = dynamic_cast<SceneLayer*>(found)) return *wanted;
    }
    throw std::logic_error("the running scene has no such layer");
  }

  // For a test that damages an asset on purpose.
  std::vector<std::string> takeMissingAssets() { return std::exchange(missing_, {}); }

 private:
  std::vector<replay::Event> events_;
  std::vector<std::string> missing_;
  std::string screen_;
  std::unique_ptr<replay::Driver> driver_;
};

class GameTest : public ::testing::Test, public Player {
 protected:
  void TearDown() override;
};

}  // namespace testing_support
