/*
 * Launches the engine with an application that shows a bare scene, and can lay a test's own files
 * over the game's assets. The overlay is a flat temporary folder of links, in which a file is
 * replaced by removing its link first. It also teaches GoogleTest to print points and boxes.
 */
#include "tests/support/stage_test.h"

#include "engine/platform/asset_folder.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

class EmptyApplication : public engine::Application {
 public:
  engine::SurfaceAttributes surfaceAttributes() const override { return {8, 8, 8, 8, 0, 0}; }
  bool didFinishLaunching() override {
    engine::scenes().run(std::make_unique<engine::Scene>());
    return true;
  }
  void didEnterBackground() override { engine::scenes().setPaused(true); }
  void willEnterForeground() override { engine::scenes().setPaused(false); }
};

}  // namespace

PatchedAssets::PatchedAssets() {
  const engine::platform::AssetFolder real({});
  for (const auto& entry : fs::recursive_directory_iterator(real.root())) {
    if (entry.is_regular_file()) {
      // Subfolders are flattened, so file names have to be unique among them: creating a link that
      // exists throws. The target is absolute because a relative one would be looked up from the
      // link's folder.
      fs::create_symlink(fs::absolute(entry.path()), path() / entry.path().filename());
    }
  }
}

void PatchedAssets::write(const std::string& file, std::string_view bytes) const {
  remove(file);  // Never write through the link.
  writeFile(path() / file, bytes);
}

void PatchedAssets::remove(const std::string& file) const { fs::remove(path() / file); }

std::string plist(std::string_view entries) {
  return "<plist><dict>" + std::string(entries) + "</dict></plist>";
}

void StageTest::launchStage(const std::vector<std::pair<std::string, std::string>>& files,
                            replay::Options options) {
  // Static, so that the pointer in the options stays valid after this call.
  static EmptyApplication application;
  options.application = &application;
  if (!files.empty()) {
    // A launch with files drops the previous folder and everything written to it. A launch without
    // files leaves `assets_` as it was.
    options.assets = assets_.emplace().path();
    for (const auto& [file, bytes] : files) assets_->write(file, bytes);
  }
  launch(options);
}

engine::Node& StageTest::addNode(Point position, engine::Size size) {
  auto& node = stage().add<engine::Node>();
  node.setAnchor({0.5f, 0.5f});
  node.setSize(size);
  node.setPosition(position);
  return node;
}

}  // namespace testing_support

namespace engine {

// GoogleTest finds this by the argument's namespace, so it has to stand in `engine`.
void PrintTo(const Point& point, std::ostream* out) {
  *out << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(const Rect& box, std::ostream* out) {
  PrintTo(Point{box.x, box.y}, out);
  *out << ' ' << box.width << 'x' << box.height;
}

}  // namespace engine
