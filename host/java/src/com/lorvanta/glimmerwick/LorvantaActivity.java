package com.lorvanta.glimmerwick;

/** What the activities of all the maker's games share. */
public class LorvantaActivity extends GameActivity {
  public static void showAdColonyVideoAd() {
    HostLog.called("LorvantaActivity.showAdColonyVideoAd");
  }
}
