// Reports to the analytics service that the host runs. A report that the host cannot take is logged
// and dropped.
#pragma once

#include <string>

namespace game {

class GoogleAnalytics {
 public:
  static void setTrackerWithTrackingId(const std::string& id);
  static void sendScreen(const std::string& name);
  static void sendEvent(const std::string& category, const std::string& action,
                        const std::string& label, long value);
  static void setDispatchInterval(int interval);
  static void setTrackUncaughtExceptions(bool track);
  static void setCustomDimension(int index, const std::string& value);
};

}  // namespace game
