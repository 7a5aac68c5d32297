// The z-orders of the salon's layer, back to front.
#pragma once

namespace game::salon {

inline constexpr int kProbeZ = -1000;  // Behind the opaque background.
inline constexpr int kRoomZ = 0;       // The background, the back strands, the corner buttons.
inline constexpr int kFaceZ = 1;
inline constexpr int kNearestStrandZ = 1800;  // Front strands lie between the face and this.
inline constexpr int kDropZ = 6002;
inline constexpr int kBubbleZ = 6003;
inline constexpr int kTrayZ = 6009;
inline constexpr int kToolZ = 6010;
inline constexpr int kArrowZ = 6011;
inline constexpr int kHintBurstZ = 6011;
inline constexpr int kWaterZ = 6012;
inline constexpr int kPropZ = 6013;

}  // namespace game::salon
