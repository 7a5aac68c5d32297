package com.lorvanta.glimmerwick;

/** Glimmerwick's own activity, and the entry of {@code java -jar glimmerwick.jar}. */
public final class AppActivity extends LorvantaActivity {
  private static final String USAGE = "Usage: java -jar glimmerwick.jar [--assets DIR] [--verbose]";
  private static final AppActivity INSTANCE = new AppActivity();

  private AppActivity() {}

  public static void main(String[] arguments) {
    String assets = null;
    boolean verbose = false;
    for (int i = 0; i < arguments.length; i++) {
      if (arguments[i].equals("--verbose")) {
        verbose = true;
      } else if (arguments[i].equals("--assets") && i + 1 < arguments.length) {
        assets = arguments[++i];
      } else if (arguments[i].equals("--help")) {
        System.out.println(USAGE);
        return;
      } else {
        System.err.println(USAGE);
        System.exit(2);
      }
    }
    try {
      INSTANCE.run(assets, verbose);
    } catch (IllegalStateException | UnsatisfiedLinkError e) {
      System.err.println("glimmerwick: " + e.getMessage());
      System.exit(1);
    }
  }

  /** The game asks for the activity when the back key is pressed on the main menu. */
  public static AppActivity getInstance() {
    AppActivity activity = noted("getInstance");
    activity.finish();
    return activity;
  }

  public static AppActivity showMore() {
    return noted("showMore");
  }

  public static AppActivity hideMore() {
    return noted("hideMore");
  }

  public static AppActivity mainScreenTrue() {
    return noted("mainScreenTrue");
  }

  public static AppActivity mainScreenFalse() {
    return noted("mainScreenFalse");
  }

  public static AppActivity getAd() {
    return noted("getAd");
  }

  public void adshow() {
    noted("adshow");
  }

  public void adhide() {
    noted("adhide");
  }

  public static void call_multilang(String languageCode) {
    noted("call_multilang", languageCode);
  }

  private static AppActivity noted(String method, Object... arguments) {
    HostLog.called("AppActivity." + method, arguments);
    return INSTANCE;
  }
}
