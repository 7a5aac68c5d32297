#include "Classes/dressup/dressup_view.h"

#include "Classes/frame/corner_buttons.h"
#include "Classes/frame/helpers.h"

namespace game {

using namespace dressup;
using catalogue::Turn;

namespace {

enum ZOrder { kDoneButtonZ = 10, kParticleZ = 100 };

// The category list at the left edge shows four buttons at a time.
constexpr catalogue::PictureSeries kButtonPictures{"DressButton_%d.png", 1};
constexpr std::array<Point, 4> kButtonPlaces{{{73, 600}, {73, 460}, {73, 320}, {73, 180}}};
constexpr catalogue::Placement CategoryNextBtn{"dressnext_Btn.png", {75, 79}};
constexpr catalogue::Placement CategoryPrevBtn{"dressPrv_Btn.png", {75, 698}};

constexpr std::string_view kPraiseTimer = "randum_Appreciation";
// Two times in nine she says nothing.
constexpr int kPraiseOdds = 9;
constexpr std::array kPraise{"AMAZING .mp3",    "COOL .mp3",      "SUITABLE .mp3",
                             "WONDERFUL .mp3",  "WONDERFUL .mp3", "LOOKING GOOD .mp3",
                             "NICE CHOICE .mp3"};
constexpr std::array kClosingLines{
    "I AM LOOKING SO BEAUTIFUL AND GORGEOUS THANK YOU SO MUCH FOR THE HELP .mp3",
    "I AM LOOKING SO BEAUTIFUL THANK YOU SO MUCH .mp3"};

}  // namespace

std::unique_ptr<Scene> createDressUpScene() { return DressupView::createScene(); }

DressupView::DressupView()
    : CatalogueScene("Glimmerwick : DressUp", kDressUp, kParticleZ),
      DressBackground(createSprite(*this, "dress_Background.png", kDesignCentre)),
      CharacterLayer(add<Doll>()),
      CategoryBtn(*this, CategoryNextBtn, CategoryPrevBtn, 0, kButtonPlaces.size()) {
  addCategoryButtons();
  CreateSidePannel();
  Menu_NExtbtn();
  after("Start_Vocal", 1, Start_Vocal);
}

void DressupView::addCategoryButtons() {
  for (int index = 0; index < catalogue::kCategoryCount; ++index) {
    const Point position = kButtonPlaces.at(index % kButtonPlaces.size());
    CategoryBtn.add(createSprite(*this, kButtonPictures[index], position));
  }
  HintObj.setRotateEffect(CategoryBtn[category()]);
  // A wobbling button passes behind the arrows.
  for (const Turn turn : {Turn::kForward, Turn::kBack}) CategoryBtn.arrow(turn).setZOrder(0);
}

void DressupView::CreateSidePannel() {
  for (const Category& category : kCategories) addPanel(kPanelStyle, category.panel);
}

void DressupView::Menu_NExtbtn() {
  HomeButton = &addHomeButton(*this, {179, 719}, kWideScreenScaleX);
  DoneButton = &createSprite(*this, "done.png", {867, 719}, kDoneButtonZ);
  DoneButton->setScaleX(kWideScreenScaleX);
}

void DressupView::Start_Vocal() { audio().playEffect("IT'S TIME FOR DRESS UP.mp3"); }

void DressupView::Tap_Sound() { audio().playEffect("otherbutton.mp3"); }

void DressupView::randum_Appreciation() {
  const int line = dice().below(kPraiseOdds);
  if (line < std::ssize(kPraise)) audio().playEffect(kPraise.at(line));
}

Layer::Claim DressupView::onTouchesBegan(Point finger) {
  if (DoneButton->box().contains(finger)) showFinishedLook();
  if (HomeButton->box().contains(finger)) pressHome();
  turnCategoryListAt(finger);
  chooseCategoryAt(finger);
  turnPageAt(finger);
  return Claim::kShared;
}

void DressupView::onTouchesMoved(Point finger) {
  // Every panel's board has this box in its own layer, wherever that layer is.
  const Rect board = SidePannel.front()->PannelBg.box();
  if (!board.contains(finger)) CharacterLayer.DoEyeRotation(finger);
  logTouchPoint(finger);
}

void DressupView::onTouchesEnded(Point finger) {
  watchForFinale();
  CharacterLayer.StopEyeRotation();
  if (const auto item = pressThumbAt(finger)) {
    tryOn(*item);
  } else {
    logTouchPoint(finger);
  }
}

void DressupView::showFinishedLook() {
  HomeButton->run(throb());
  DoneButton->setPosition(kParked);
  TapSound();
  ParticleObj.ResetParticle(true, {}, 0);
  for (Sprite* control : CategoryBtn.controls()) control->setPosition(kParked);
  for (catalogue::ItemPanel* panel : SidePannel) panel->setPosition(kParked);
}

void DressupView::turnCategoryListAt(Point finger) {
  const std::optional<Turn> turn = CategoryBtn.turnAt(finger);
  if (!turn) return;
  TapButtonSound();
  CategoryBtn.arrow(*turn).run(pulse(0.2f, 0.9f));
  CategoryBtn.turn(*turn, scaleTo(0.2f, 0), scaleTo(0.2f, 1));
  SettouchEnableWithDuration(catalogue::kTapLockSeconds);
  const int counter = CategoryBtn.page();
  if (counter == 1) logInfo("counteris%d", counter);
}

void DressupView::chooseCategoryAt(Point finger) {
  const std::optional<int> index = CategoryBtn.entryAt(finger);
  // The button of the category on show is always busy: it wobbles.
  if (!index || CategoryBtn[*index].isBusy()) return;
  TapButtonSound();
  CategoryBtn[*index].run(sequence(scaleTo(0.2f, 0.9f), scaleTo(0.3f, 1)));
  logInfo("SelectedPannelSelectedPannelSelectedPannel no === %d", SelectedPannel);
  showCategory(*index, CategoryBtn);
}

void DressupView::tryOn(int item) {
  const auto kind = static_cast<DressCategory>(SelectedPannel);
  catalogue::WornPart& part = CharacterLayer.part(kind);
  if (part.item() == item) {
    takeOff(part);
    TapButtonSound();
    return;
  }
  markCategoryUsed();
  if (item % 2 == 0) after(kPraiseTimer, 0.2f, randum_Appreciation);
  if (kind == kNecklace) TapButtonSound();
  putOn(part, item, kCategories.at(category()).flourish);
  if (kind == kHair) logInfo("coat_flag coat_flag %d", HairBandFlag);
}

void DressupView::celebrate() {
  cancelTimer(kPraiseTimer);
  DoneButton->run(throb(0.3f, 0.2f));
  audio().playEffect(kClosingLines.at(dice().below(kClosingLines.size())));
}

}  // namespace game
