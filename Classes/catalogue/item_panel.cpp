#include "Classes/catalogue/item_panel.h"

#include "Classes/frame/helpers.h"

namespace game::catalogue {

using namespace engine;

namespace {

constexpr float kSlideDistance = 500;
constexpr int kBoardZOrder = 1;
constexpr int kArrowZOrder = 2;

}  // namespace

ItemPanel::ItemPanel(const PanelStyle& style, const PanelContents& contents, bool onShow)
    : PannelBg(createSprite(*this, style.background.file, style.background.position, kBoardZOrder)),
      Thumb(*this, style.PannelNextBtn, style.PannelPrevBtn, kArrowZOrder, contents.PerPage),
      style_(style) {
  for (int item = 0; item < contents.ItemCount; ++item) {
    const float drop = contents.ThumbSpacing * static_cast<float>(item % contents.PerPage);
    Sprite& thumb = createSprite(*this, contents.thumbs[item], contents.firstThumb - Point{0, drop},
                                 kBoardZOrder);
    thumb.setScaleY(contents.builtScaleY);
    Thumb.add(thumb);
  }
  setScaleX(style.scaleX);
  setPosition({style.shiftX + (onShow ? 0 : kSlideDistance), 0});
}

void ItemPanel::slideOut() { run(easeSineIn(moveBy(0.3f, {kSlideDistance, 0}))); }

void ItemPanel::slideIn() {
  run(easeSineOut(moveBy(0.5f, {-kSlideDistance, 0})));
  Thumb.rewind(style_.thumbScaleX);
}

bool ItemPanel::turnPageAt(Point point) {
  const Point PannelTouch = worldToLocal(point);
  const std::optional<Turn> turn = Thumb.turnAt(PannelTouch);
  if (!turn) return false;
  jelly(Thumb.arrow(*turn));
  const float scaleX = *turn == Turn::kForward ? style_.thumbScaleX : style_.thumbScaleXTurnedBack;
  Thumb.turn(*turn, shrinkAway(), growTo(scaleX));
  return true;
}

std::optional<int> ItemPanel::itemAt(Point point) const {
  return Thumb.entryAt(worldToLocal(point));
}

}  // namespace game::catalogue
