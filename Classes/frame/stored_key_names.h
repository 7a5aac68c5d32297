// The stored keys that more than one file uses. The host shares them, so their texts are fixed.
#pragma once

#include <string_view>

namespace game::keys {

inline constexpr std::string_view kIsLocalLanguage = "IsLocalAppLanguage";
inline constexpr std::string_view kLanguage = "MyMultiLanguageID";

inline constexpr std::string_view kReplaceScale = "Scale_Ratio";
inline constexpr std::string_view kPushScale = "AdScaleRatio";
inline constexpr std::string_view kBannerAtBottom = "Ad_Gravity_Bottom";

}  // namespace game::keys
