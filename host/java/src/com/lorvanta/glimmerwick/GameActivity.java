package com.lorvanta.glimmerwick;

/** What any activity that hosts the game does: it starts the game and it ends it. */
public class GameActivity {
  private static final int WIDTH = 1280;
  private static final int HEIGHT = 800;

  /** Returns when the game has ended. See {@link GameSurfaceView#play}. */
  public void run(String assets, boolean verbose) {
    if (verbose) {
      HostLog.show();
    }
    GameSurfaceView.play(assets, WIDTH, HEIGHT, verbose);
  }

  public void finish() {
    GameSurfaceView.close();
  }

  public static void showInterstitialAd() {
    HostLog.called("GameActivity.showInterstitialAd");
  }
}
