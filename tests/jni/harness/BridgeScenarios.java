package com.lorvanta.glimmerwick;

import java.lang.ref.WeakReference;
import java.util.List;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.concurrent.Semaphore;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.locks.LockSupport;
import java.util.logging.LogRecord;

/**
 * Plays the game in the real Java host while a second thread acts out the scenario named by the
 * argument. Each scenario leaves through the main menu's back key, so a run that ends by itself has
 * kept playing. bridge_test.cpp judges what is printed.
 */
public final class BridgeScenarios {
  private static final CompletableFuture<Void> splashIsUp = new CompletableFuture<>();
  /** The main menu asks for its pop-up once it is open, and so does {@link #makeEveryCall}. */
  private static final Semaphore popups = new Semaphore(0);
  /** Every object that the native side has had a reference to. */
  private static final List<WeakReference<Object>> seen = new CopyOnWriteArrayList<>();

  private static int popupsToAwait = 1;
  private static volatile boolean throwing;
  private static volatile Runnable duringSplashCall = () -> {};
  private static Runnable scenario = BridgeScenarios::playToTheEnd;

  private BridgeScenarios() {}

  private static native void makeEveryCall();

  private static native void callWhatIsMissing();

  private static native void tapSplashButton();

  private static native void pressBack();

  public static void main(String[] arguments) {
    GameLibrary.load();
    System.loadLibrary("bridge_probe");
    HostLog.LOGGER.setFilter(BridgeScenarios::watch);

    switch (arguments[0]) {
      case "calls":
        makeEveryCall();
        popupsToAwait++;
        break;
      case "callbacks":
        AndroidJNI.ScaleMyView("94"); // Before there is a game.
        duringSplashCall = () -> CompletableFuture.runAsync(BridgeScenarios::callBack).join();
        break;
      case "missing":
        callWhatIsMissing();
        break;
      case "throwing":
        throwing = true;
        makeEveryCall();
        popupsToAwait++;
        break;
      case "box":
        scenario = BridgeScenarios::playBesideABox;
        break;
      case "refused":
        for (int[] size : new int[][] {{-5, 100000}, {0, 800}, {1280, -1}, {9000, 800}}) {
          tryToPlay(size[0], size[1]);
        }
        // From another thread while the game plays, as a host with a second view might. Once:
        // a second game that did start would come this way too.
        AtomicBoolean tried = new AtomicBoolean();
        duringSplashCall =
            () -> {
              if (!tried.getAndSet(true)) {
                CompletableFuture.runAsync(() -> tryToPlay(1280, 800)).join();
              }
            };
        break;
      default:
        throw new IllegalArgumentException(arguments[0]);
    }

    Thread player = new Thread(scenario);
    player.setDaemon(true);
    player.start();
    AppActivity.main(new String[] {"--verbose"});
  }

  /** Sees each call as it arrives, on the game's thread. */
  private static boolean watch(LogRecord call) {
    for (Object argument : call.getParameters()) {
      if (argument instanceof String) {
        seen.add(new WeakReference<>(argument));
      }
    }
    if (call.getMessage().equals("AppActivity.hideMore") && !splashIsUp.isDone()) {
      duringSplashCall.run();
      splashIsUp.complete(null);
    } else if (call.getMessage().equals("AppActivity.mainScreenTrue")) {
      popups.release();
    }
    if (throwing) {
      RuntimeException failure = new RuntimeException("failed in " + call.getMessage());
      seen.add(new WeakReference<>(failure));
      throw failure;
    }
    return true;
  }

  /** Plays, or says in one line why it cannot. */
  private static void tryToPlay(int width, int height) {
    try {
      GameSurfaceView.play(null, width, height, false);
      System.err.println("played at " + width + "x" + height);
    } catch (RuntimeException refusal) {
      System.err.println("refused: " + refusal);
    }
  }

  /** Runs while the game's thread is held, so whatever the game does about it must come later. */
  private static void callBack() {
    AndroidJNI.ScaleMyView("89");
    AndroidJNI.ScaleMyView(null);
    AndroidJNI.ScaleMyView("\ud83d\udc51");
    AndroidJNI.CamaraCallback();
    AndroidJNI.AdColonyVideoShown();
    AndroidJNI.isAdColonyAdAvailable();
    AndroidJNI.saveShareCallback();
    System.err.println("callbacks made");
  }

  private static void playToTheEnd() {
    splashIsUp.join();
    tapSplashButton();
    popups.acquireUninterruptibly(popupsToAwait);
    System.err.println("references held: " + countReferencesHeld());
    throwing = false; // Or the host could not close the game.
    while (true) { // The menu ignores the back key at first.
      pressBack();
      pause();
    }
  }

  /** Asks for a message box and goes on to the main menu, where the test ends the game. */
  private static void playBesideABox() {
    splashIsUp.join();
    AndroidJNI.isAdColonyAdAvailable();
    tapSplashButton();
    popups.acquireUninterruptibly(popupsToAwait);
    System.err.println("plays beside the box");
  }

  /** The game's native frame is still open, so a local reference would keep its object alive. */
  private static long countReferencesHeld() {
    if (seen.isEmpty()) {
      throw new AssertionError("the game has passed nothing");
    }
    long held = seen.size();
    for (int tries = 0; held > 0 && tries < 50; tries++) {
      pause();
      System.gc();
      held = seen.stream().filter(object -> object.get() != null).count();
    }
    return held;
  }

  private static void pause() {
    LockSupport.parkNanos(TimeUnit.MILLISECONDS.toNanos(100));
  }
}
