// The state that outlives scenes. None of it is saved: every launch starts afresh.
#pragma once

#include "engine/geometry.h"
#include "engine/property_list.h"

namespace game {

class HintAnimation;
class ParticleSetup;
class SettingPanel;

inline constexpr int kEnglish = 13;

extern int LanguageID;
extern engine::PropertyList towerPositions;  // The text dictionary.
extern bool isLanguageByDevice;
extern bool isMultiLanguagePopupOpen;

// The sound switches: 1 on, 0 off.
extern int music;
extern int effects;

// The percentage of the window's height that scenes keep beside a banner.
extern float ScalePixels;
extern bool IsScaleWithAnimation;

// The device class, as start-up found it. Every device takes the wide-screen layouts.
extern bool isIphone5;
extern bool isIphone6;
extern int I5_Width;
extern int I5_Height;
extern float GlobalSizeX;
extern float GlobalSizeY;
extern engine::Size My_ScreenSize;

extern bool isMainScreen;
extern bool isLevelScreen;
extern bool isShare;  // A screenshot is being shared.

// Activities are numbered from 1 in the order of the chain.
enum Activity { kHairSalon = 1, kSpa, kHairStyling, kMakeUp, kDressUp };
extern int WhichLevel;  // The one picked in the chooser.
extern int whichLevel;  // The one that the settings panel steps from.

extern int m;  // How many touches have ended in the spa.

// These point into a scene and are null once it has gone: set them through a `ScopedGlobal`.
extern SettingPanel* Main_setting;
extern SettingPanel* settingSV;
extern ParticleSetup* tool_particle;
extern ParticleSetup* tool_particle2;
extern ParticleSetup* tool_particle3;
extern HintAnimation* HintObj5;

// What the girl wears: the chosen item's number plus one, or 0 for the default or for nothing.
extern int HairFlag;
extern int EyeBallFlag;
extern int BlushFlag;
extern int EyeLashFlag;
extern int EyeShadowFlag;
extern int LipFlag;
extern int EyeBrowFlag;
extern int EaringFlag;
extern int DressFlag;
extern int ShoesFlag;
extern int NecklessFlag;
extern int BracletFlag;
extern int PurshFlag;
extern int CrownFlag;
extern int HairBandFlag;

// Takes everything off but the purse and the crown.
void resetChoiceFlags();
// Puts every variable above back to its value at launch.
void resetGlobals();

// Points a global at a node for as long as the scene that holds this guard lives.
template <typename T>
class ScopedGlobal {
 public:
  ScopedGlobal(T*& global, T& node) : global_(global), node_(&node) { global_ = node_; }
  ScopedGlobal(const ScopedGlobal&) = delete;
  ScopedGlobal& operator=(const ScopedGlobal&) = delete;
  ~ScopedGlobal() {
    if (global_ == node_) global_ = nullptr;  // Otherwise a later scene has taken it over.
  }

 private:
  T*& global_;
  T* node_;
};

}  // namespace game
