package com.lorvanta.glimmerwick;

import java.nio.file.Path;

/** Sharing and resuming, and the callbacks into the game, which may be made on any thread. */
public final class AndroidJNI {
  static {
    GameLibrary.load();
  }

  private AndroidJNI() {}

  /** Shares a picture that the game has saved among its files, by saying where it is. */
  public static void SaveImageAndroidJNI(String file) {
    HostLog.called("AndroidJNI.SaveImageAndroidJNI", file);
    System.out.println("Your picture is saved as " + Path.of(GameSurfaceView.writablePath(), file));
    saveShareCallback();
  }

  public static void SaveImageToGallery(String path) {
    HostLog.called("AndroidJNI.SaveImageToGallery", path);
  }

  public static void onGameResumed() {
    HostLog.called("AndroidJNI.onGameResumed");
  }

  /** Makes room for a banner: the game keeps {@code figure} + 1 percent of its height. */
  public static native void ScaleMyView(String figure);

  public static native void CamaraCallback();

  public static native void isAdColonyAdAvailable();

  public static native void AdColonyVideoShown();

  public static native void saveShareCallback();
}
