/*
 * Builds the nodes that the treatments share and offers the two moves that several of them need,
 * praise() and aimShower(). The overlays start hidden, and it is up to a treatment to show them.
 */
#include "Classes/spa/room.h"

#include "Classes/frame/helpers.h"

namespace game::spa {
namespace {

constexpr int kBehindBackground = -1;

std::array<HintAnimation*, kBlemishCount> addHints(Node& scene) {
  std::array<HintAnimation*, kBlemishCount> hints{};
  for (HintAnimation*& hint : hints) {
    hint = &scene.addChild(std::make_unique<HintAnimation>(), 27);
    hint->ring().setTexture("round-indication2.png");
    hint->ring().setScale(1);
  }
  return hints;
}

// Hidden twice over, by visibility and by opacity, so a treatment has to restore both before the
// mask can be seen.
MaskOverlay& addMaskOverlay(Node& scene, std::string_view file) {
  MaskOverlay& overlay = createSprite(scene, file, kMaskCentre, 12);
  overlay.setScaleX(kWideScreenScaleX);
  overlay.setVisible(false);
  overlay.setOpacity(0);
  return overlay;
}

}  // namespace

// Members are initialised in the order of their declaration, and later ones use earlier ones: the
// hand needs the panel, the canvas needs the background and the face, and the probes need the
// hand. Moving a declaration can break this.
Room::Room(Node& sceneLayer)
    : scene(sceneLayer),
      particles(ParticleSetup::addTo(scene, 100)),
      hints(addHints(scene)),
      background(createSprite(scene, "p1_bgIpad.png", kDesignCentre)),
      face(scene),
      panel(scene),
      hand(scene, panel),
      voice(scene),
      drops(scene),
      canvas(scene, background, face.layer),
      mudOverlay(addMaskOverlay(scene, "Phase5_dirty_mask.png")),
      blackheadOverlay(addMaskOverlay(scene, "Phase5_face_dot_mask.png")),
      sprayOverlay(addMaskOverlay(scene, "Phase5_mask.png")),
      contactProbe(hand.addProbe("pimplyeDumy.png", kBehindBackground)),
      fineProbe(hand.addProbe("pimplyeDumy2.png", 100)),
      showerProbe(hand.addProbe("showerDumy.png", kBehindBackground)),
      showerWater(hand.addEmitter("shower_view1_particle.plist", 30)) {
  fineProbe.setScale(0.1f);
  showerProbe.setRotation(-50);
}

void Room::praise(Point sparklePoint) {
  face.EyeOpen();
  sparkle(sparklePoint);
  voice.RandomVocal();
}

// With the finger at {500, 400} the water goes to {440, 565}. An offset of {-50, 0} puts the probe
// at {450, 400}.
void Room::aimShower(Point finger, Point probeOffset) {
  showerWater.setPosition(finger + Point{-60, 165});
  showerProbe.setPosition(finger + probeOffset);
}

}  // namespace game::spa
