/*
 * Lays out every icon once and shows a page by scaling its icons up and the others to 0. An icon's
 * opacity is left to setState(), so locks survive a page turn.
 */
#include "Classes/spa/tool_panel.h"

#include "Classes/frame/helpers.h"

namespace game::spa {
namespace {

constexpr int kShelfZ = 20;
constexpr int kIconZ = 25;

bool takesPress(const Sprite& arrow, Point finger) {
  return arrow.box().contains(finger) && arrow.isVisible() && !arrow.isBusy();
}

}  // namespace

ToolPanel::ToolPanel(Node& scene) {
  createSprite(scene, "Bottom_Panel2.png", {512, 16}, kShelfZ).setScaleX(1.3f);
  nextArrow_ = &createSprite(scene, "phase5_next.png", {980.307129f, 83.473083f}, kShelfZ);
  previousArrow_ = &createSprite(scene, "phase5_prev.png", {49.773273f, 85.49968f}, kShelfZ);
  for (const Tool& tool : kTools) {
    icons_[tool.id] = &createSprite(scene, tool.icon, tool.position, kIconZ);
    setState(tool.id, tool.state);
  }
  showPage(1.0f);
}

int ToolPanel::pageStepAt(Point finger) const {
  if (takesPress(*nextArrow_, finger)) return 1;
  return takesPress(*previousArrow_, finger) ? -1 : 0;
}

// Does not check the range itself. `page_` stays within 1 to kLastPage because showPage() hides
// the arrow at either end and pageStepAt() ignores a hidden one.
void ToolPanel::turnPage(int step) {
  ScaleInOutEffectOnce(step > 0 ? *nextArrow_ : *previousArrow_);
  page_ += step;
  showPage(0);
}

SpaToolId ToolPanel::toolAt(Point finger) const {
  for (const Tool& tool : kTools) {
    const Sprite& icon = *icons_[tool.id];
    // A container at 254 looks almost the same as a usable icon at 255 but fails this test.
    if (icon.opacity() == kUsable && icon.box().contains(finger)) return tool.id;
  }
  return kNoTool;
}

void ToolPanel::showPage(float wait) {
  previousArrow_->setVisible(page_ > 1);
  nextArrow_->setVisible(page_ < kLastPage);
  for (const Tool& tool : kTools) {
    Sprite& sprite = icon(tool.id);
    // An icon still waiting or growing from the last turn would otherwise appear on the wrong
    // page.
    sprite.stopAllActions();
    sprite.setScale(0);
    if (tool.page == page_) sprite.run(sequence(delay(wait), scaleTo(0.2f, 1)));
  }
}

}  // namespace game::spa
