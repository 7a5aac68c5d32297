/*
 * Reads one line of a script, carries it out on a driver, and prints events as lines of the trace.
 * runLine() takes the first word, finds its reader in a table and lets that turn the other words
 * into a step. The step runs only once nothing is left over. Steps hold copies of what they need,
 * as the words are mere views of the line.
 */
#include "tools/replay/script.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/log.h"
#include "engine/platform/command_line.h"

namespace replay {
namespace {

using engine::platform::parseNumber;
using engine::platform::PixelSize;

// Comes to 600 million frames, which the rounding in Driver::wait() can still count.
constexpr double kLongestWait = 1e7;  // Seconds.

// Also takes off "\r", so scripts with Windows line ends work. With nothing but blanks, the search
// gives npos, which the minimum turns into the whole length; the second search then gives npos
// too, and adding 1 makes that 0.
std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Hands out the words of a line from left to right.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(trimmed(line)) {}

  bool atEnd() const { return rest_.empty(); }

  // Gives an empty word at the end of the line, which the callers report as something missing.
  std::string_view word() {
    const std::string_view first = rest_.substr(0, rest_.find_first_of(" \t"));
    rest_ = trimmed(rest_.substr(first.size()));
    return first;
  }

  // Leaves nothing behind, so free text is not taken for leftover words by runLine().
  std::string rest() { return std::string(std::exchange(rest_, {})); }

  template <typename Number>
  Number number(const std::string& meaning) {
    const std::string text(word());
    const auto number = parseNumber<Number>(text);
    // Keeps out infinity and NaN, which would get past range checks or spoil positions.
    if (number && std::isfinite(*number)) return *number;
    throw BadLine("expected " + meaning + (text.empty() ? "" : ", not '" + text + "'"));
  }

  engine::Point point() {
    // Braces guarantee that X is read before Y; the arguments of an ordinary call have no such
    // order.
    return {number<float>("a number for X"), number<float>("a number for Y")};
  }

 private:
  std::string_view rest_;
};

// A line is read to its end before any of it is done, so that a bad one does nothing.
using Step = std::function<void(Driver&, std::ostream&)>;
using Reader = Step (*)(Words&);

// The command is a template argument and not a captured value, so that each instance is a plain
// function that fits in the table.
template <void (Driver::*Command)()>
Step readPlain(Words& /*words*/) {
  return [](Driver& driver, std::ostream&) { (driver.*Command)(); };
}

template <void (Driver::*Command)(engine::Point, int)>
Step readTouch(Words& words) {
  const engine::Point point = words.point();
  const int finger = words.atEnd() ? 0 : words.number<int>("a whole number for FINGER");
  return [=](Driver& driver, std::ostream&) { (driver.*Command)(point, finger); };
}

Step readTap(Words& words) {
  // The point is read when the step is made, not when it runs.
  return [point = words.point()](Driver& driver, std::ostream&) { driver.tap(point); };
}

Step readWait(Words& words) {
  const auto seconds = words.number<double>("a number of seconds");
  if (seconds < 0 || seconds > kLongestWait) {
    throw BadLine(engine::format("a wait lasts from 0 to %.0f seconds", kLongestWait));
  }
  return [=](Driver& driver, std::ostream&) { driver.wait(seconds); };
}

Step readBanner(Words& words) {
  return [text = words.rest()](Driver& driver, std::ostream&) { driver.banner(text); };
}

Step readResize(Words& words) {
  const auto size = PixelSize::parse(words.word());
  if (!size) throw BadLine("expected a size such as 1280x800");
  return [=](Driver& driver, std::ostream&) { driver.resize(size->width, size->height); };
}

Step readShot(Words& words) {
  if (words.atEnd()) throw BadLine("expected a file name");
  return [file = words.rest()](Driver& driver, std::ostream&) {
    // Unlike other bad lines, this one shows up only while the step runs, but it is reported in
    // the same way.
    if (!driver.shot(file)) throw BadLine("cannot write " + file);
  };
}

Step readSprites(Words& /*words*/) {
  return [](Driver& driver, std::ostream& out) {
    for (const Sighting& sprite : driver.sprites()) {
      Event line{driver.time(), "sprite", {sprite.file}};
      for (const float value : {sprite.box.x, sprite.box.y, sprite.box.width, sprite.box.height}) {
        line.fields.push_back(engine::format("%.1f", value));
      }
      line.fields.push_back(std::to_string(sprite.opacity));
      out << line;
    }
  };
}

Step readStats(Words& /*words*/) {
  return [](Driver& driver, std::ostream& out) {
    out << Event{driver.time(), "stats", driver.stats().fields()};
  };
}

Step readEcho(Words& words) {
  return [text = words.rest()](Driver& driver, std::ostream& out) {
    out << Event{driver.time(), "echo", {text}};
  };
}

// A new command needs an entry here, and a reader that uses up all of its words.
constexpr std::pair<std::string_view, Reader> kCommands[] = {
    {"wait", readWait},
    {"down", readTouch<&Driver::down>},
    {"move", readTouch<&Driver::move>},
    {"up", readTouch<&Driver::up>},
    {"tap", readTap},
    {"lose", readPlain<&Driver::loseTouch>},
    {"back", readPlain<&Driver::back>},
    {"background", readPlain<&Driver::background>},
    {"foreground", readPlain<&Driver::foreground>},
    {"banner", readBanner},
    {"resize", readResize},
    {"shot", readShot},
    {"sprites", readSprites},
    {"stats", readStats},
    {"echo", readEcho},
};

Reader readerOf(std::string_view command) {
  for (const auto& [name, reader] : kCommands) {
    if (name == command) return reader;
  }
  throw BadLine("unknown command '" + std::string(command) + "'");
}

}  // namespace

void runLine(std::string_view line, Driver& driver, std::ostream& out) {
  Words words(line);
  const std::string_view command = words.word();
  if (command.empty() || command.starts_with('#')) return;
  const Step step = readerOf(command)(words);
  // For "tap 5 5 5" the reader takes two numbers and the third is left, so the line is refused and
  // no tap happens.
  if (!words.atEnd()) throw BadLine("unexpected '" + words.rest() + "'");
  step(driver, out);
}

// One event must stay on one line with its fields in their columns, so tabs and line ends inside a
// field become spaces. Each field is copied for that, and the event is left alone.
std::ostream& operator<<(std::ostream& out, const Event& event) {
  out << engine::format("%.3f", event.time) << '\t' << event.kind;
  for (std::string field : event.fields) {
    const auto isSeparator = [](char c) { return c == '\t' || c == '\n' || c == '\r'; };
    std::replace_if(field.begin(), field.end(), isSeparator, ' ');
    out << '\t' << field;
  }
  return out << '\n';
}

}  // namespace replay
