/*
 * Builds a corner menu whose items fan out and fold away, and carries out their presses.
 * setSettingPanel has to come first, as it creates the items and picks the layout that opening and
 * closing go on using. Each press arrives at ActionOnSettingPanel, which gets the role from the
 * item's tag and calls the method for it. The switches are kept in the globals music and effects,
 * so a newly built panel shows the current choice.
 */
#include "Classes/frame/setting_panel.h"

#include "Classes/frame/banner_scaling.h"
#include "Classes/frame/demo_class.h"
#include "Classes/frame/game_scene.h"
#include "Classes/frame/globals.h"
#include "Classes/frame/helpers.h"
#include "engine/render_target.h"

namespace game {
namespace {

constexpr int kFirstTag = 1000;
constexpr std::string_view kEnableTimer = "EnabledPanel";

constexpr Point kLeftCorner{55, 708};
constexpr Point kRightCorner{969, 708};

// Where the previous or the next item stands, seen from the toggle item.
enum class Spot { kRightOf, kLeftOf, kBelowByWidth, kBelowByHeight, kLeftEdge, kRightEdge };

struct Layout {
  Point corner;
  Point fan;  // The direction in which the items fan out; none if the panel does not open.
  float lockSeconds;
  Spot previous;
  Spot next;
};

// Indexed by Mode, so the rows must keep the order of that enum: kRightFanningLeft is 3 and takes
// the fourth row.
constexpr std::array<Layout, 6> kLayouts{{
    {kLeftCorner, {0, -1}, 1, Spot::kRightOf, Spot::kRightEdge},
    {kLeftCorner, {1, 0}, 2, Spot::kBelowByWidth, Spot::kRightEdge},
    {kRightCorner, {0, -1}, 1, Spot::kLeftEdge, Spot::kLeftOf},
    {kRightCorner, {-1, 0}, 2, Spot::kLeftEdge, Spot::kBelowByWidth},
    {kLeftCorner, {}, 0, Spot::kBelowByHeight, Spot::kRightOf},
    {kLeftCorner, {}, 0, Spot::kRightOf, Spot::kRightEdge},
}};

// Heights grow upwards, so the places below subtract. For a toggle at (55, 708) that is 80 wide,
// kRightOf gives (145, 708) and kBelowByWidth gives (55, 618).
Point placeOf(Spot spot, const Node& toggle) {
  constexpr float kGap = 10;
  constexpr float kEdge = 50;
  const auto [x, y] = toggle.position();
  const auto [width, height] = toggle.size();
  switch (spot) {
    case Spot::kRightOf:
      return {x + width + kGap, y};
    case Spot::kLeftOf:
      return {x - width - kGap, y};
    case Spot::kBelowByWidth:
      return {x, y - width - kGap};
    case Spot::kBelowByHeight:
      return {x, y - height - kGap};
    case Spot::kLeftEdge:
      return {kEdge, y};
    // Leaves for the return after the switch, which gives the function a result on every path.
    case Spot::kRightEdge:
      break;
  }
  return {kDesignSize.width - kEdge, y};
}

// A fanned-out item stays a little larger once it has been pressed.
void pressFanned(Node& item) { item.run(pulse(0.1f, 0.9f, 1.05f)); }

}  // namespace

// Any value but 1 counts as off, and showSwitches reads the switches in the same way.
void applySoundSwitches() {
  audio().setMusicVolume(music == 1 ? 1 : 0);
  audio().setEffectsVolume(effects == 1 ? 1 : 0);
}

std::unique_ptr<Scene> SettingPanel::scene() { return sceneWith<SettingPanel>(); }

void SettingPanel::setSettingPanel(bool withPrevious, bool withNext, Mode mode) {
  mode_ = mode;
  const Layout& layout = kLayouts[mode];
  for (const Role role : kFanned) {
    // Roles count from 0 and pictures from 1, so kMusic, which is 1, takes Setting_2_1.png. Scale
    // 0 keeps the items out of sight until unfold sets it to 1.
    addItem(role, format("Setting_%d_1.png", role + 1), layout.corner).setScale(0);
  }
  const Node& toggleItem = addItem(kToggle, "Setting_1_1.png", layout.corner);
  if (withPrevious)
    addItem(kPrevious, "Setting_previous.png", placeOf(layout.previous, toggleItem));
  if (withNext) addItem(kNext, "Setting_next.png", placeOf(layout.next, toggleItem));

  // The loop gave both switches their "on" pictures, which may not match the globals.
  showSwitches();
  items_[kEffects]->setEnabled(false);
  items_[kShare]->setEnabled(false);
}

MenuItem& SettingPanel::addItem(Role role, const std::string& picture, Point position) {
  auto& item = menu_.add<MenuItem>(picture, picture,
                                   [this](MenuItem& sender) { ActionOnSettingPanel(sender); });
  item.setPosition(position);
  item.setTag(kFirstTag + role);
  items_[role] = &item;
  return item;
}

// The previous and next items are not included, so stepActivity turns off the whole menu as well.
void SettingPanel::enableItems(bool enabled) {
  items_[kToggle]->setEnabled(enabled);
  for (const Role role : kFanned) items_[role]->setEnabled(enabled);
}

void SettingPanel::showSwitches() {
  items_[kMusic]->setNormalPicture(music == 1 ? "Setting_2_1.png" : "Setting_2_2.png");
  items_[kEffects]->setNormalPicture(effects == 1 ? "Setting_3_1.png" : "Setting_3_2.png");
}

void SettingPanel::ActionOnSettingPanel(MenuItem& sender) {
  if (isMultiLanguagePopupOpen) return;
  switch (sender.tag() - kFirstTag) {
    case kToggle:
      return toggle();
    case kMusic:
      return switchMusic();
    case kEffects:
      return switchEffects();
    case kShare:
      return share();
    case kPrevious:
      return stepActivity(sender, -1, "PREVIOUS");
    case kNext:
      return stepActivity(sender, 1, "NEXT");
    // kSpare ends up here: it fans out with the others but does nothing when pressed.
    default:
      return;
  }
}

void SettingPanel::toggle() {
  if (items_[kSpare]->isBusy()) return;  // The last item to come to rest.
  items_[kToggle]->run(pulse(0.1f, 0.9f));
  // The two fixed modes have no direction to fan out in, so their toggle pulses and never changes
  // open_.
  if (kLayouts[mode_].fan == Point{}) return;
  TapSound();
  // An unlock still pending from unfold would enable the items again after fold had disabled them.
  cancelTimer(kEnableTimer);
  open_ = !open_;
  open_ ? unfold() : fold();
}

// The role doubles as the rank: kMusic is 1 and moves for 1.2 s, kSpare is 4 and moves for 1.8 s.
// Items stand 1.1 of their own size apart, so in kLeftFanningDown an item 60 high with rank 2
// stops 132 below the corner, at y 576. A lock of 2 s outlasts the moves; one of 1 s does not, and
// there the busy check in toggle prevents folding too early.
void SettingPanel::unfold() {
  const Layout& layout = kLayouts[mode_];
  DisabledPanel();
  after(kEnableTimer, layout.lockSeconds, [this] { EnabledPanel(); });
  for (const Role role : kFanned) {
    MenuItem& item = *items_[role];
    const auto rank = static_cast<float>(role);
    const Point pitch{layout.fan.x * item.size().width, layout.fan.y * item.size().height};
    // Undoes both the initial 0 and the 1.05 that an earlier press leaves behind.
    item.setScale(1);
    item.stopAllActions();
    item.run(easeBackOut(moveTo(1 + 0.2f * rank, layout.corner + pitch * (1.1f * rank))));
  }
}

void SettingPanel::fold() {
  for (const Role role : kFanned) {
    MenuItem& item = *items_[role];
    item.stopAllActions();
    // Folded items keep their full size and come to rest on the toggle's own spot, so they must
    // not take presses there.
    item.setEnabled(false);
    item.run(moveTo(1, kLayouts[mode_].corner));
  }
}

void SettingPanel::switchMusic() {
  pressFanned(*items_[kMusic]);
  music = 1 - music;
  applySoundSwitches();
  showSwitches();
  TapSound();
}

void SettingPanel::switchEffects() {
  pressFanned(*items_[kEffects]);
  effects = 1 - effects;
  applySoundSwitches();
  showSwitches();
  // The new volume is already in force, so the tap is heard as the effects come on.
  if (effects == 1) TapSound();
}

void SettingPanel::share() {
  isShare = true;
  DisabledPanel();
  // The same timer ends both the lock on the items and isShare, which blocks the main menu's
  // touches until then.
  after("setIsShare", 3, [this] { setIsShare(); });
  pressFanned(*items_[kShare]);
  TapSound();
  textures().dropUnused();

  // The panel and the hook's controls are hidden only while the picture is made, and return
  // whether or not it could be saved.
  HideSettingPanel();
  shareHook_(true);
  if (saveScreenshot()) demoClass::Open_Share_Sheet();
  ShowSettingPanel();
  shareHook_(false);
}

// Paints the panel's parent, so the picture holds the whole screen and not just this layer. The
// optional text is the reason for a failure; none means that the file was written.
bool SettingPanel::saveScreenshot() {
  RenderTarget picture(1);
  atFullHeight([&] { picture.paint([this](DrawList& list) { parent()->drawTree(list); }); });
  const auto path = device().writablePath() / kScreenshotFile;
  // A relative path would put it wherever the game was started.
  const std::optional<std::string> failure =
      path.is_absolute() ? picture.savePng(path) : "there is no home folder to keep it in";
  if (failure) logWarning("Cannot save %s: %s", path.c_str(), failure->c_str());
  return !failure;
}

void SettingPanel::setIsShare() {
  EnabledPanel();
  isShare = false;
}

void SettingPanel::stepActivity(MenuItem& sender, int step, const char* logLine) {
  parent()->cancelAllTimers();
  sender.run(pulse(0.1f, 0.9f));
  // The effects are stopped before the tap is played, or the tap would be cut off too.
  audio().stopAllEffects();
  TapSound();
  logInfo("%s", logLine);
  menu_.setEnabled(false);
  DisabledPanel();
  whichLevel += step;
}

void SettingPanel::next_method() {
  // The next item exists only if setSettingPanel was asked for it.
  if (items_[kNext]) items_[kNext]->run(forever(pulse(0.3f, 0.9f)));
}

void SettingPanel::OpenLevelScreen() {
  demoClass::ORVPromotion_ShowMoreButton();
  demoClass::ShowFullScreenAd();
}

}  // namespace game
