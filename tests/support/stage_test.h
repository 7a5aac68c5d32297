// The fixture of tests that need the engine but not the game: one empty layer to put nodes on.
#pragma once

#include "tests/support/game_test.h"
#include "tests/support/process.h"
#include "tools/replay/temporary_folder.h"

namespace testing_support {

// An asset folder that links to the game's files, any of which a test may replace.
class PatchedAssets {
 public:
  PatchedAssets();

  const std::filesystem::path& path() const { return folder_.path(); }
  void write(const std::string& file, std::string_view bytes) const;
  void remove(const std::string& file) const;

 private:
  replay::TemporaryFolder folder_;
};

// A property list around the entries of its root dictionary.
std::string plist(std::string_view entries);

class StageTest : public GameTest {
 protected:
  void SetUp() override { launchStage(); }
  // Starts again, with these files beside the game's assets.
  void launchStage(const std::vector<std::pair<std::string, std::string>>& files = {},
                   replay::Options options = {});

  // Where those files are.
  const std::filesystem::path& assetFolder() const { return assets_.value().path(); }

  engine::Layer& stage() { return *engine::scenes().running(); }
  // A node of that size, anchored at its centre.
  engine::Node& addNode(Point position = {}, engine::Size size = {100, 50});
  void frames(int count) { wait(count / 60.0); }

 private:
  std::optional<PatchedAssets> assets_;
};

}  // namespace testing_support

namespace engine {

void PrintTo(const Point& point, std::ostream* out);
void PrintTo(const Rect& box, std::ostream* out);

}  // namespace engine
