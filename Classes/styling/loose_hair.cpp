/*
 * Lays out a tangled hair picture and five hidden strands, then lets callers reveal, spread and
 * move the strands. The tangle stays beneath while layStrands uncovers strands, and brushOut
 * removes it, so the strands should be laid before they are brushed out.
 */
#include "Classes/styling/loose_hair.h"

#include "Classes/styling/props.h"
#include "engine/log.h"

namespace game::styling {

using namespace engine;

namespace {

constexpr Point kRoots[] = {{527, 643}, {552, 648}, {499, 633}, {556, 635}, {593, 626}};

}  // namespace

LooseHair::LooseHair(Node& character) {
  createSprite(character, "Hair_img2_4.png", {522, 433}, 1);
  HairFrame = &createSprite(character, "Hainr_Anim1.png", {534, 307}, 2);
  for (int i = 0; i < kStrandCount; ++i) {
    HairStrand[i] = &addHidden(character, format("New_hair_img2_%d.png", i + 1), kRoots[i], 2);
    HairStrand[i]->setAnchor({0.5f, 1});
  }
}

void LooseHair::layStrands(int count) {
  strand(count).setVisible(true);
  // Five strands share four strokes, so the fourth brings two.
  if (count == 4) strand(5).setVisible(true);
}

void LooseHair::brushOut(const std::array<float, kStrandCount>& distances) {
  HairFrame->setVisible(false);
  for (int i = 0; i < kStrandCount; ++i) HairStrand[i]->run(moveBy(0.5f, {distances[i], 0}));
}

}  // namespace game::styling
