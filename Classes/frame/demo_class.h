// The bridge to the host: what the game asks of it, and what it reports back. Calls are
// fire-and-forget, and a host that lacks a method is no error.
#pragma once

#include <string>
#include <string_view>

namespace game {

class demoClass {
 public:
  static void ORVPromotion_HideMoreButton();
  static void ORVPromotion_ShowMoreButton();
  static void ORVPromotion_ShowHomeScreenPopup(bool show);
  static void setMultiTouchOn(bool on);
  static void ShowFullScreenAd();
  static void My_LanguageCodeIs(int code);
  static void Open_Share_Sheet();
  static void ResumeCallback();
  static void getInstance();

  static void Show_Banner();
  static void Hide_Banner();
  static void saveToGallry(const std::string& path);
  static void ShowAdColonyAd();
  static bool isAdcolonyAdAvailable();

  // Squeezes the running scene to `ScalePixels` and stores the ratio for the scenes to come.
  static void ScaleMyView_Global();
};

inline constexpr const char* kScreenshotFile = "Image_Save.png";

// The host's callbacks. They belong on the main thread: see `engine::postToMainThread`.
void ScaleMyView(std::string_view bannerFigure);
void CamaraCallback();
void isAdColonyAdAvailable();
void AdColonyVideoShown();
void saveShareCallback();

}  // namespace game
