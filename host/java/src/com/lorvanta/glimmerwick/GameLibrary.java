package com.lorvanta.glimmerwick;

import java.net.URISyntaxException;
import java.nio.file.Files;
import java.nio.file.Path;

/** Loads the game: the copy beside this jar, or else the one on {@code java.library.path}. */
final class GameLibrary {
  private static final String NAME = "glimmerwick";

  private GameLibrary() {}

  /** Does nothing if the game is loaded already. */
  static void load() {
    Path beside = jar().resolveSibling(System.mapLibraryName(NAME));
    if (Files.exists(beside)) {
      System.load(beside.toString());
    } else {
      System.loadLibrary(NAME);
    }
  }

  private static Path jar() {
    try {
      return Path.of(GameLibrary.class.getProtectionDomain().getCodeSource().getLocation().toURI());
    } catch (URISyntaxException e) {
      throw new IllegalStateException("cannot tell where the host's classes are", e);
    }
  }
}
