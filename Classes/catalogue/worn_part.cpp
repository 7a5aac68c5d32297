#include "Classes/catalogue/worn_part.h"

#include <memory>

namespace game::catalogue {

using namespace engine;

WornPart::WornPart(const PartDesign& design) : Sprite(design.barePicture), design_(design) {
  setPosition(design.position);
  if (const auto chosen = item()) {
    setTexture(design.items[*chosen]);
  } else {
    setVisible(design.whenBare == WhenBare::kShown);
  }
}

WornPart& WornPart::addTo(Node& figure, const PartDesign& design) {
  return figure.addChild(std::make_unique<WornPart>(design), design.zOrder);
}

std::optional<int> WornPart::item() const {
  if (*design_.flag == 0) return std::nullopt;
  return *design_.flag - 1;
}

void WornPart::putOn(int item, Reveal reveal) {
  *design_.flag = item + 1;
  setTexture(design_.items[item]);
  if (reveal == Reveal::kAtOnce) {
    setVisible(true);
  } else {
    run(sequence(delay(kBurstDelaySeconds), show()));
  }
}

void WornPart::takeOff() {
  *design_.flag = 0;
  if (design_.whenBare == WhenBare::kShown) {
    setTexture(design_.barePicture);
  } else {
    stopAllActions();  // A reveal that is still to come would bring the item back.
    setVisible(false);
  }
}

}  // namespace game::catalogue
