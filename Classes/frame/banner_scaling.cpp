#include "Classes/frame/banner_scaling.h"

#include <charconv>
#include <limits>
#include <optional>

#include "Classes/frame/demo_class.h"
#include "Classes/frame/globals.h"
#include "Classes/frame/stored_key_names.h"
#include "engine/engine.h"

namespace game {

using namespace engine;

namespace {

float bannerScale() { return ScalePixels / 100; }

// The leading digits, after any blanks.
std::optional<int> parseFigure(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  int figure = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), figure);
  if (result.ec != std::errc{} || figure < 0 || figure == std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return figure;
}

}  // namespace

void scaleSceneForBanner(SceneManager::Switch kind, Scene* leaving, Scene& arriving) {
  const StoredKeys& stored = storedKeys();
  const bool replacing = kind == SceneManager::Switch::kReplace;
  if (!replacing && !stored.getBool("AdView")) return;
  if (leaving) {
    leaving->stopAllActions();
    leaving->setScaleY(1);
  }
  if (replacing) {
    arriving.setScaleY(stored.getFloat(keys::kReplaceScale));
  } else if (stored.getBool("isAdLoaded")) {
    arriving.setScaleY(stored.getFloat(keys::kPushScale));
  }
}

void atFullHeight(const std::function<void()>& capture) {
  Scene& scene = *scenes().running();
  scene.setScaleY(1);
  capture();
  scene.setScaleY(bannerScale());
}

void ScaleMyView(std::string_view bannerFigure) {
  const std::optional<int> figure = parseFigure(bannerFigure);
  if (!figure) {
    logWarning("Ignoring the banner figure \"%s\"", std::string(bannerFigure).c_str());
    return;
  }
  IsScaleWithAnimation = true;
  ScalePixels = static_cast<float>(*figure + 1);
  demoClass::ScaleMyView_Global();
  logInfo("%d View Scale", *figure);
}

void demoClass::ScaleMyView_Global() {
  const float scale = bannerScale();
  logInfo("Scale : %f", scale);
  if (Scene* scene = scenes().running()) {
    scene->setAnchor({0.5f, storedKeys().getBool(keys::kBannerAtBottom) ? 1.0f : 0.0f});
    // A scene that is still on its way to an earlier figure only happens to be at this one.
    if (scene->scaleY() == scale && !scene->isBusy()) return;
    scene->setScaleY(1);
    scene->run(scaleTo(0.5f, 1, scale));
  }
  storedKeys().setFloat(keys::kReplaceScale, scale);
  storedKeys().flush();
}

}  // namespace game
