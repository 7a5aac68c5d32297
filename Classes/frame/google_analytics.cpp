/*
 * Packs each analytics request into a call to one host class. All of them go through `report`,
 * which passes the method's name and its arguments in order, so both must match what the host
 * expects.
 */
#include "Classes/frame/google_analytics.h"

#include "engine/engine.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kLogTag = "GoogleAnalyticsJni";

void report(const char* method, std::vector<HostCall::Argument> arguments) {
  // A false result is only logged: callers get no sign of it and nothing is retried.
  if (!host().call({"AnalyticsBridge", method, std::move(arguments)})) {
    logInfo("%s: Failed to find static method of %s", kLogTag, method);
  }
}

}  // namespace

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id) {
  report("setTrackerWithTrackingId", {id});
}

void GoogleAnalytics::sendScreen(const std::string& name) {
  logInfo("%s: called", kLogTag);
  report("sendScreen", {name});
}

void GoogleAnalytics::sendEvent(const std::string& category, const std::string& action,
                                const std::string& label, long value) {
  // The value is narrowed to an `int`, so it should not exceed 2,147,483,647.
  report("sendEvent", {category, action, label, static_cast<int>(value)});
}

void GoogleAnalytics::setDispatchInterval(int interval) {
  report("setDispatchInterval", {interval});
}

void GoogleAnalytics::setTrackUncaughtExceptions(bool track) {
  report("setTrackUncaughtExceptions", {track});
}

void GoogleAnalytics::setCustomDimension(int index, const std::string& value) {
  report("setCustomDimension", {index, value});
}

}  // namespace game
