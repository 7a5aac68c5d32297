package com.lorvanta.glimmerwick;

/** Put ahead of the real one on the class path, this gives a host that lacks every report. */
public final class AnalyticsBridge {
  private AnalyticsBridge() {}

  /** The right name, but not the signature that the game looks for. */
  public static void sendScreen(int screen) {
    throw new AssertionError("called with the wrong arguments");
  }
}
