// The scissors, the trimmer, the razor and the comb. The three that cut all shorten a long strand
// to the finger; they differ in what they do to one that is already short.
#include "Classes/salon/hair_salon.h"

namespace game {

using namespace salon;

namespace {

constexpr float kRazorProbeScale = 3;
constexpr float kFallSeconds = 0.5f;
constexpr Point kFall{0, -100};

}  // namespace

void HairSalon::SccisorMethod(Point finger) {
  const Point point = localToWorld(finger);
  ToolProbe.setPosition(point);
  for (Strand* strand : hair_.visibleUnder(point)) {
    if (!strand->isShort() && strand->length() > strand->cutRatio(point)) cut(*strand, point);
  }
}

void HairSalon::TrimmerMethod(Point finger) {
  const Point point = localToWorld(finger);
  ToolProbe.setPosition(point);
  for (Strand* strand : hair_.visibleUnder(point)) {
    if (strand->isShort()) {
      strand->trimToStub();
      ParticleGenerator(*strand, point);
    } else {
      cut(*strand, point);
    }
  }
}

void HairSalon::RazorMethod(Point finger) {
  face_.stopRandomExpressions();
  face_.Sad_Animation();

  // A stub is too thin to find with a finger, so the razor feels for it with the enlarged probe.
  const Point point = localToWorld(finger);
  ToolProbe.setPosition(point);
  ToolProbe.setScale(kRazorProbeScale);
  const Rect blade = ToolProbe.box();
  ToolProbe.setScale(1);

  for (Strand* strand : hair_.strands()) {
    if (!strand->isVisible()) continue;
    if (!(strand->isStub() ? strand->box().overlaps(blade) : strand->isUnder(point))) continue;
    if (strand->isShort()) {
      strand->setVisible(false);
      ParticleGenerator(*strand, point);
    } else {
      cut(*strand, point);
    }
  }
}

void HairSalon::CombMethod(Point finger) {
  ToolProbe.setPosition(finger);
  hair_.drag(TouchBeganPoint, finger);
}

void HairSalon::cut(Strand& strand, Point point) {
  if (dice().oneIn(2)) ParticleGenerator(strand, point);
  strand.setLength(strand.cutRatio(point));
}

// Lets the part of the strand beyond `point` tumble away.
void HairSalon::ParticleGenerator(const Strand& strand, Point point) {
  Sprite& piece = addChild(std::make_unique<Sprite>(strand.texture()), strand.zOrder());
  piece.setPosition(point);
  piece.setScale(strand.scaleX(), strand.length() - strand.cutRatio(point));
  piece.setColor(strand.color());
  const auto spin = static_cast<float>(dice().below(360));
  piece.run(sequence(
      together(fadeOut(kFallSeconds), moveBy(kFallSeconds, kFall), rotateTo(kFallSeconds, spin)),
      removeSelf()));
}

}  // namespace game
