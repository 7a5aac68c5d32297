// The straightener, the two curlers and the colour bottles.
#include "Classes/frame/helpers.h"
#include "Classes/salon/hair_salon.h"

namespace game {

using namespace salon;

namespace {

constexpr float kPuffSeconds = 0.15f;

}  // namespace

void HairSalon::StraightMethod(Point finger) { restyle(finger, HairStrandType::kStraight); }
void HairSalon::CurlMethod(Point finger) { restyle(finger, HairStrandType::kCurl); }
void HairSalon::SoftCurlMethod(Point finger) { restyle(finger, HairStrandType::kSoftCurl); }

void HairSalon::restyle(Point finger, HairStrandType type) {
  // Strands are tested against points of the screen, hence the conversion.
  const Point point = localToWorld(finger);
  ToolProbe.setPosition(point);
  // Only the picture and the type change; length, colour and root stay as they were.
  for (Strand* strand : hair_.touchedAt(point)) strand->setType(type);
}

void HairSalon::ColorMethod(Point finger) {
  const Point point = localToWorld(finger);
  for (Strand* strand : hair_.touchedAt(point)) {
    strand->setColor(tray_.chosenColor());
    // One puff for each strand touched, just above it and in its new colour. It removes itself
    // after 0.15 seconds, so long strokes do not pile up sprites.
    Sprite& puff = createSprite(*this, "HV_HairParticleImage.png", point, strand->zOrder() + 1);
    puff.setColor(strand->color());
    puff.run(sequence(fadeOut(kPuffSeconds), removeSelf()));
  }
}

}  // namespace game
