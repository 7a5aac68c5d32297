package com.lorvanta.glimmerwick;

import java.util.Arrays;
import java.util.logging.ConsoleHandler;
import java.util.logging.Formatter;
import java.util.logging.Level;
import java.util.logging.LogRecord;
import java.util.logging.Logger;
import java.util.stream.Collectors;

/**
 * Notes each call that the game makes. This host has nothing to promote, advertise or report to, so
 * for most calls the note is the whole answer.
 */
final class HostLog {
  static final Logger LOGGER = Logger.getLogger(HostLog.class.getPackageName());

  private HostLog() {}

  static void called(String method, Object... arguments) {
    LOGGER.log(Level.FINE, method, arguments);
  }

  /** Such as {@code AppActivity.call_multilang(13)}. */
  static String textOf(LogRecord call) {
    return Arrays.stream(call.getParameters())
        .map(String::valueOf)
        .collect(Collectors.joining(", ", call.getMessage() + "(", ")"));
  }

  /** Prints the notes on standard error from now on. */
  static void show() {
    ConsoleHandler console = new ConsoleHandler();
    console.setLevel(Level.FINE);
    console.setFormatter(
        new Formatter() {
          @Override
          public String format(LogRecord call) {
            return "Host: " + textOf(call) + System.lineSeparator();
          }
        });
    LOGGER.addHandler(console);
    LOGGER.setLevel(Level.FINE);
  }
}
