/*
 * Holds the single definition of each shared variable, with its value at launch. `resetGlobals`
 * repeats those values by hand, so a change to an initialiser here has to be made there too.
 */
#include "Classes/frame/globals.h"

namespace game {

int LanguageID = kEnglish;
engine::PropertyList towerPositions;
// Variables without an initialiser have static storage, so they start as false, 0 or null.
bool isLanguageByDevice;
bool isMultiLanguagePopupOpen;

int music = 1;
int effects = 1;

float ScalePixels = 100;
bool IsScaleWithAnimation;

bool isIphone5;
bool isIphone6;
int I5_Width;
int I5_Height;
float GlobalSizeX;
float GlobalSizeY;
engine::Size My_ScreenSize;

bool isMainScreen;
bool isLevelScreen;
bool isShare;

int WhichLevel;
int whichLevel;
int m = 1;

SettingPanel* Main_setting;
SettingPanel* settingSV;
ParticleSetup* tool_particle;
ParticleSetup* tool_particle2;
ParticleSetup* tool_particle3;
HintAnimation* HintObj5;

int HairFlag;
int EyeBallFlag;
int BlushFlag;
int EyeLashFlag;
int EyeShadowFlag;
int LipFlag;
int EyeBrowFlag;
int EaringFlag;
int DressFlag;
int ShoesFlag;
int NecklessFlag;
int BracletFlag;
int PurshFlag;
int CrownFlag;
int HairBandFlag;

void resetChoiceFlags() {
  HairFlag = EyeBallFlag = BlushFlag = EyeLashFlag = EyeShadowFlag = LipFlag = EyeBrowFlag = 0;
  EaringFlag = DressFlag = ShoesFlag = NecklessFlag = BracletFlag = HairBandFlag = 0;
}

// The scene pointers are not touched here; a `ScopedGlobal` clears each one it has set.
void resetGlobals() {
  LanguageID = kEnglish;
  towerPositions = {};
  music = effects = m = 1;
  ScalePixels = 100;
  isLanguageByDevice = isMultiLanguagePopupOpen = IsScaleWithAnimation = false;
  isIphone5 = isIphone6 = isMainScreen = isLevelScreen = isShare = false;
  // The purse and the crown are zeroed here because `resetChoiceFlags` leaves them alone.
  I5_Width = I5_Height = WhichLevel = whichLevel = PurshFlag = CrownFlag = 0;
  GlobalSizeX = GlobalSizeY = 0;
  My_ScreenSize = {};
  resetChoiceFlags();
}

}  // namespace game
