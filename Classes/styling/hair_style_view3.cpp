/*
 * Builds the curls in eleven comb strokes, the last of them drawn with the pin. Strokes 1 to 4 lay
 * loose strands, 5 and 6 gather the sides up, 7 to 10 hide or cover the rest with rollers, and 11
 * takes the rollers out to show the curls. The roller is still Tool::kComb with other pictures, so
 * the base scene's single comb count runs through all these phases. Each step relies on what the
 * earlier ones left visible.
 */
#include "Classes/styling/hair_style_view3.h"

#include "Classes/styling/props.h"

namespace game {

using namespace styling;

namespace {

constexpr const char* kRollerButton = "HairButton5.png";
constexpr const char* kRoller = "Roller.png";
// Rollers lie above the loose strands, which have z 2, but below the gathered hair, so that it
// covers their upper ends.
constexpr int kRollerZ = 9;
constexpr int kGatheredZ = 10;

// Both reach to the left of the finger too, or tracing their arrows would miss.
constexpr Rect kCombReachWide{-30, 10, 130, 70};
// Spans 35 to the left of the finger and 70 to the right, and 0 to 70 above it.
constexpr Rect kPinReach{-35, 0, 105, 70};

const Decorations::Set kSmallPair{0.6f, {{{477, 425}}, {{572, 418}}}};

const Hairstyle kCurls{
    .screenName = "Glimmerwick : Hair Style View3",
    .laterStrokes = {{{{447, 367}, 10, 1},
                      {{{469, 481}, {462, 441}, {454, 397}, {447, 355}, {439, 314}, {428, 258}}},
                      kCombReachWide},
                     {{{604, 368}, -10, 1},
                      {{{585, 484}, {590, 442}, {600, 403}, {609, 357}, {616, 315}, {624, 260}}},
                      kCombReachLeft},
                     {{{436, 216}, 0, 1.5f},
                      {{{435, 329}, {435, 290}, {436, 245}, {437, 205}, {438, 163}, {433, 102}}}},
                     {{{504, 203}, 0, 1.5f},
                      {{{504, 317}, {504, 283}, {505, 231}, {504, 193}, {506, 147}, {501, 89}}}},
                     {{{569, 205}, 0, 1.5f},
                      {{{568, 321}, {570, 279}, {571, 237}, {573, 195}, {570, 152}, {568, 92}}}},
                     {{{611, 224}, 0, 1.5f},
                      {{{612, 340}, {615, 299}, {612, 256}, {612, 211}, {612, 168}, {608, 111}}}},
                     {{{516, 213}, 0, 1},
                      {{{517, 329}, {519, 287}, {518, 243}, {517, 197}, {517, 158}, {517, 102}}},
                      kPinReach}},
    .decorations = {{{1, {{{497, 425}}, {{572, 418}}}}, kSmallPair, kSmallPair, kSmallPair}},
};

struct RollerLayout {
  Point position;
  float rotation;
  int stroke;  // The one that sets it.
};

constexpr RollerLayout kRollers[] = {
    {{415, 270}, 0, 7}, {{455, 253}, 0, 8}, {{500, 250}, 0, 8},
    {{526, 252}, 0, 9}, {{573, 240}, 0, 9}, {{617, 227}, 170, 10},
};

// The strands that strokes 7, 8 and 9 wind up.
constexpr int kWoundStrands[] = {2, 4, 3};

// Raises the strand above the rollers' level before it moves, then shrinks and turns it. `then`
// runs after 0.3 seconds, which lets the caller either place the strand anew or hide it.
void gather(Sprite& strand, float degrees, const Action& then) {
  strand.setZOrder(kGatheredZ);
  strand.run(sequence(scaleTo(0.1f, 0.6f), rotateTo(0.2f, degrees), then));
}

}  // namespace

HairStyleView3::HairStyleView3()
    : StylingScene(kCurls, tool_particle3),
      hair_(CharacterLayer),
      RolledHair(addHidden(CharacterLayer, "Hair_img3_6.png", {520, 472}, kGatheredZ, 1.1f)),
      CurledHair(addHidden(CharacterLayer, "Hair_img3_8.png", {521, 333}, kGatheredZ)),
      pictures_(loadPictures({kRollerButton, kRoller})) {
  for (const RollerLayout& roller : kRollers) {
    HairRoller.push_back(&addHidden(CharacterLayer, "Hair_img3_7.png", roller.position, kRollerZ));
    HairRoller.back()->setRotation(roller.rotation);
  }
}

void HairStyleView3::combStep(int count) {
  if (count <= 4) {
    hair_.layStrands(count);
  } else if (count == 5) {
    gather(hair_.strand(1), -30, place({480, 569}));
  } else if (count == 6) {
    gatherUp();
    swapCombForRoller();
  } else if (count <= 9) {
    // Stroke 7 winds up strand 2, stroke 8 strand 4 and stroke 9 strand 3. Strands 1 and 5 went
    // when the sides were gathered, so stroke 10 has none left to hide and sets just the last
    // roller.
    hair_.strand(kWoundStrands[count - 7]).setVisible(false);
    setRollers(count);
  } else if (count == 10) {
    setRollers(count);
    // One stroke is still open in the comb's list, and the pin will draw it.
    moveOnTo(Tool::kPin);
  } else {
    // Reached with count 11, the last stroke.
    takeRollersOut();
    moveOnTo(Tool::kDecorations);
  }
}

void HairStyleView3::roundToolStep(int count) {
  if (count == 1) {
    hair_.brushOut({10, 10, -10, -10, -10});
    randum_Appreciation();
  } else {
    // Strand 3 in the middle keeps its angle while the pairs beside it tilt in opposite
    // directions.
    for (int strand : {1, 2}) hair_.strand(strand).run(rotateTo(0.3f, -5));
    for (int strand : {4, 5}) hair_.strand(strand).run(rotateTo(0.3f, 5));
  }
}

// There are no pin spots here. The drag feeds the comb's recognizer instead, so the pin's stroke
// ends up in combStep like the others.
void HairStyleView3::dragPin(Point finger) {
  tools.sprite(Tool::kPin).setRotation(-60);
  followCombStroke(finger);
}

void HairStyleView3::gatherUp() {
  // The rolled hair shows at once, while strand 5 is still moving and strand 1 stays for another
  // 0.4 seconds, so the change leaves no gap.
  gather(hair_.strand(5), 20, hide());
  RolledHair.setVisible(true);
  hair_.strand(1).run(sequence(delay(0.4f), hide()));
  hair_.strand(2).setPosition({480, 649});
}

void HairStyleView3::swapCombForRoller() {
  // The tool leaves the hand first. The button changes right away, the tool itself a second later
  // through roller_call.
  putToolDown();
  tools.button(Tool::kComb).setTexture(kRollerButton);
  after("roller_call", 1, [this] { roller_call(); });
}

void HairStyleView3::roller_call() { tools.sprite(Tool::kComb).setTexture(kRoller); }

void HairStyleView3::setRollers(int count) {
  for (std::size_t i = 0; i < HairRoller.size(); ++i) {
    // One stroke may set several: 8 shows the second and third rollers, 10 just the sixth.
    if (kRollers[i].stroke == count) HairRoller[i]->setVisible(true);
  }
}

void HairStyleView3::takeRollersOut() {
  // The rollers rise for 0.2 seconds and shrink until 0.5; the curls appear at 0.3, while the
  // rollers are still going.
  for (Sprite* roller : HairRoller) roller->run(sequence(moveBy(0.2f, {0, 30}), scaleTo(0.3f, 0)));
  CurledHair.run(showAfter(0.3f));
}

}  // namespace game
