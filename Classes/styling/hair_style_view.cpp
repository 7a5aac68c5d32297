/*
 * Builds the braid by swapping the texture of a single hair picture after each stroke, while two
 * loose strands swing away for effect. The base scene counts strokes and calls combStep or
 * roundToolStep, which turn the count into a picture number. The eighth comb stroke reveals four
 * twists and hands over to the pin, whose drags go to pins_.
 */
#include "Classes/styling/hair_style_view.h"

#include "Classes/styling/props.h"

namespace game {

using namespace styling;

namespace {

// The second pass goes over the lines of the first, the outer ones before the inner ones.
const Hairstyle kBraid{
    .screenName = "Glimmerwick : Hair Style View",
    .laterStrokes = {{{{448, 446}, 10, 1.5f}, kFirstCombing[0].points},
                     {{{623, 451}, -15, 1.5f}, kFirstCombing[3].points},
                     {{{509, 440}, 0, 1.5f}, kFirstCombing[1].points},
                     {{{570, 444}, -10, 1.5f}, kFirstCombing[2].points}},
    .decorations = {{{1, {{{475, 483}}, {{569, 548}}, {{579, 393}}, {{479, 314}}}},
                     {0.7f, {{{457, 522}}, {{578, 461}}, {{476, 371}}, {{562, 289}}}},
                     {0.7f, {{{438, 512}}, {{566, 533}}, {{481, 375}}, {{572, 274}}}},
                     {0.7f, {{{475, 483}}, {{569, 548}}, {{579, 393}}, {{479, 314}}}}}},
};

struct SpotLayout {
  const char* picture;
  Point position;
  Point hint;
  float hintRotation;
};

constexpr SpotLayout kPinSpots[] = {
    {"Hair_img1_8.png", {465, 480}, {445, 654}, 0},
    {"Hair_img1_9.png", {566, 516}, {548, 652}, 0},
    {"Hair_img1_10.png", {480, 472}, {488, 567}, 0},
    {"Hair_img1_11.png", {562, 468}, {656, 473}, 60},
};

// The picture that each comb stroke brings up at once.
constexpr int kFrameAfterCombStroke[] = {2, 3, 5, 6, 6, 11, 12, 13};

// Anchored at the middle of its top edge, so that it turns and shrinks about the root. Its z of 1
// keeps it behind the hair picture, which has 2.
Sprite& addStrand(Node& character, Point root) {
  Sprite& strand = addHidden(character, "Hair_img1_3.png", root, 1);
  strand.setAnchor({0.5f, 1});
  return strand;
}

Action swingAway(float degrees) {
  return sequence(show(), rotateTo(0.5f, degrees), scaleTo(0.1f, 0));
}

}  // namespace

HairStyleView::HairStyleView()
    : StylingScene(kBraid, tool_particle),
      HairStrandA(addStrand(CharacterLayer, {550, 572})),
      HairStrandB(addStrand(CharacterLayer, {580, 582})),
      HairFrame(createSprite(CharacterLayer, "Hainr_Anim1.png", {539, 299}, 2)),
      pins_(*this, 1.05f) {
  for (const SpotLayout& spot : kPinSpots) {
    PinSpot.push_back(&addHidden(CharacterLayer, spot.picture, spot.position, 5));
    pins_.add(*PinSpot.back(), spot.hint, spot.hintRotation);
  }
}

void HairStyleView::combStep(int count) {
  // Counts start at 1 and the table at 0: the third stroke reads entry 2 and shows picture 5.
  showFrame(kFrameAfterCombStroke[count - 1]);
  if (count >= 5) logInfo("next;");
  switch (count) {
    case 3:
    case 4:
      randum_Appreciation();
      break;
    case 5:
      HairStrandA.run(swingAway(60));
      // The strand turns for 0.5 seconds and shrinks for 0.1, so the new picture arrives just as
      // it is gone.
      after("lat_texture_change1", 0.6f, [this] { lat_texture_change1(); });
      break;
    case 6:
      HairStrandB.run(swingAway(-60));
      break;
    case 8:
      // The twists were laid out hidden at construction and must be in view before the pin can be
      // put to them.
      for (Sprite* spot : PinSpot) spot->setVisible(true);
      moveOnTo(Tool::kPin);
      break;
  }
}

// The two strokes give pictures 8 and 9.
void HairStyleView::roundToolStep(int count) { showFrame(count + 7); }

// Takes the count at the moment the timer fires, not when it was set. If it is still 5, picture 10
// appears; if stroke 6 has come in between, the result is 11, which the table has already shown,
// so a late timer does not bring back older hair.
void HairStyleView::lat_texture_change1() { showFrame(CombCount() + 5); }

void HairStyleView::showFrame(int number) {
  HairFrame.setTexture(format("Hainr_Anim%d.png", number));
}

// Going home lets a voice line finish; going on leaves in silence.
void HairStyleView::exitSound(Exit exit) {
  if (exit == Exit::kNext) audio().stopAllEffects();
  TapButtonSound();
  if (exit == Exit::kNext) audio().stopAllEffects();
}

// Each of the four buttons clicks as it leaves.
void HairStyleView::panelSound() {
  for (int button = 0; button < 4; ++button) TapButtonSound();
}

}  // namespace game
