package com.lorvanta.glimmerwick;

/** Takes the game's analytics reports. They are noted and go nowhere. */
public final class AnalyticsBridge {
  private AnalyticsBridge() {}

  public static void setTrackerWithTrackingId(String id) {
    HostLog.called("AnalyticsBridge.setTrackerWithTrackingId", id);
  }

  public static void sendScreen(String name) {
    HostLog.called("AnalyticsBridge.sendScreen", name);
  }

  public static void sendEvent(String category, String action, String label, int value) {
    HostLog.called("AnalyticsBridge.sendEvent", category, action, label, value);
  }

  public static void setDispatchInterval(int interval) {
    HostLog.called("AnalyticsBridge.setDispatchInterval", interval);
  }

  public static void setTrackUncaughtExceptions(boolean track) {
    HostLog.called("AnalyticsBridge.setTrackUncaughtExceptions", track);
  }

  public static void setCustomDimension(int index, String value) {
    HostLog.called("AnalyticsBridge.setCustomDimension", index, value);
  }
}
