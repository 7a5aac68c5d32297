/*
 * Plays the game through a replay driver and answers questions about what happened. The driver's
 * events go through the handler set in launch, which keeps the trace, the missing assets and the
 * last reported screen; the query methods filter that trace or the sprites on view. The methods
 * that open a screen build on one another, from the splash to an activity, and use the screen
 * label to tell where they are.
 */
#include "tests/support/game_test.h"

#include <algorithm>
#include <cmath>

namespace testing_support {
namespace {

constexpr std::string_view kScreenPrefix = "Glimmerwick : ";

std::string joined(const std::vector<std::string>& fields) {
  std::string text;
  for (const std::string& field : fields) text += (text.empty() ? "" : " ") + field;
  return text;
}

int occurrences(const std::vector<std::string>& list, std::string_view item) {
  return static_cast<int>(std::count(list.begin(), list.end(), item));
}

}  // namespace

void Player::launch(replay::Options options) {
  // The old driver goes first, so that anything it reports while being destroyed is cleared with
  // the rest. The list of missing assets is kept: one missed before a relaunch still fails the
  // test in TearDown.
  driver_.reset();
  events_.clear();
  screen_.clear();
  options.onEvent = [this](const replay::Event& event) {
    events_.push_back(event);
    if (event.kind == "missing") missing_.push_back(event.fields[0]);
    if (event.kind == "host" && event.fields[0] == "sendScreen") {
      // The reported name must be at least as long as the prefix, or substr throws.
      screen_ = event.fields[1].substr(kScreenPrefix.size());
    }
  };
  driver_ = std::make_unique<replay::Driver>(std::move(options));
}

void Player::openMainMenu() {
  if (!driver_) launch();
  // No label yet means that the game is still on the splash, which a tap ends.
  if (screen_.empty()) tap({538, 203});
  wait(1.5);
}

void Player::openChooser() {
  if (screen_.empty()) openMainMenu();
  if (screen_ == "Main Screen") {
    tapSprite("play.png");
    wait(1.9);
  }
  // From an activity, once it listens to the back key.
  for (int tries = 0; tries < 10 && screen_ != "Level Screen"; ++tries) {
    game().back();
    wait(1.5);
  }
  ASSERT_EQ(screen_, "Level Screen");
}

void Player::openActivity(Point chooserButton) {
  openChooser();
  tap(chooserButton);
  // Right after the tap the switch may not have begun, and the loop below would then end at once.
  wait(0.5);
  while (engine::scenes().isSwitching()) game().frame();
}

void Player::tapSprite(std::string_view file) {
  const auto sprite = spriteOf(file);
  ASSERT_TRUE(sprite) << file << " is not on screen";
  tap(sprite->box.centre());
}

void Player::slide(Point from, Point to, float stride) {
  // Rounds up so that no move is longer than the stride, and makes one move even over no distance.
  // For example, 40 units at a stride of 15 give 3 moves of 13.3, the last of them landing on the
  // end point.
  const int steps = std::max(1, static_cast<int>(std::ceil(distance(from, to) / stride)));
  for (int step = 1; step <= steps; ++step) {
    game().move(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
  }
}

void Player::drag(const std::vector<Point>& path, float stride) {
  // The path must hold at least one point; with just one, the finger goes down and up in place.
  game().down(path.front());
  for (std::size_t i = 1; i < path.size(); ++i) slide(path[i - 1], path[i], stride);
  game().up(path.back());
}

std::vector<Sighting> Player::spritesOf(std::string_view file) {
  std::vector<Sighting> sprites = game().sprites();
  std::erase_if(sprites, [file](const Sighting& sprite) { return sprite.file != file; });
  return sprites;
}

std::optional<Sighting> Player::spriteOf(std::string_view file) {
  const std::vector<Sighting> sprites = spritesOf(file);
  if (sprites.empty()) return std::nullopt;
  // The sprites are listed back to front, so the last match is the frontmost.
  return sprites.back();
}

std::vector<std::string> Player::effectsPlayed() const {
  std::vector<std::string> files;
  for (const replay::Event& event : events_) {
    if (event.kind == "effect") files.push_back(event.fields[1]);
  }
  return files;
}

int Player::timesPlayed(std::string_view file) const { return occurrences(effectsPlayed(), file); }

std::vector<std::string> Player::hostCalls() const {
  std::vector<std::string> calls;
  for (const replay::Event& event : events_) {
    if (event.kind == "host") calls.push_back(joined(event.fields));
  }
  return calls;
}

int Player::timesCalled(std::string_view hostCall) const {
  return occurrences(hostCalls(), hostCall);
}

bool Player::logged(std::string_view part) const {
  return std::any_of(events_.begin(), events_.end(), [part](const replay::Event& event) {
    return event.kind == "log" && event.fields[0].find(part) != std::string::npos;
  });
}

void GameTest::TearDown() {
  EXPECT_EQ(takeMissingAssets(), std::vector<std::string>{}) << "assets are missing";
}

}  // namespace testing_support
