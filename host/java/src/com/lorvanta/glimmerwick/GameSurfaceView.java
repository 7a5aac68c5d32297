package com.lorvanta.glimmerwick;

/** The window that the game draws in. */
public final class GameSurfaceView {
  static {
    GameLibrary.load();
  }

  private GameSurfaceView() {}

  /**
   * Plays the game on this thread until its window closes. The game's calls arrive on this thread.
   *
   * @param assets the folder of pictures and sounds, or null for the game's own
   * @throws IllegalStateException without assets, a display or OpenGL, or while another call plays
   * @throws IllegalArgumentException for a size that no window can have: each side is from 1 to
   *     8192 pixels
   */
  public static native void play(String assets, int width, int height, boolean verbose);

  /** Makes {@link #play} return. May be called on any thread. */
  public static native void close();

  /** The folder in which the game keeps its files. */
  public static native String writablePath();

  // The game takes one finger at a time whatever these two say.

  public static void multitouchon() {
    HostLog.called("GameSurfaceView.multitouchon");
  }

  public static void multitouchoff() {
    HostLog.called("GameSurfaceView.multitouchoff");
  }
}
