// How long frames take and how much the game holds.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace replay {

class Stopwatch {
 public:
  double milliseconds() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_ = Clock::now();
};

class Timings {
 public:
  void add(double milliseconds) { milliseconds_.push_back(static_cast<float>(milliseconds)); }

  std::size_t count() const { return milliseconds_.size(); }
  // In milliseconds; 0 if nothing has been timed.
  double percentile(double percent) const;
  double median() const { return percentile(50); }
  double longest() const { return percentile(100); }

 private:
  std::vector<float> milliseconds_;
};

struct Stats {
  Timings steps;   // Input, update and building the draw list.
  Timings frames;  // The same and, if every frame is drawn, the drawing to its end.
  // Of those, the ones that changed the window. The others looked the same, or waited for pictures.
  std::size_t framesShown = 0;
  // Of those that were not, the ones that waited for pictures.
  std::size_t framesHeld = 0;
  // The rest is as of the last frame.
  std::size_t drawCalls = 0;
  std::size_t nodes = 0;
  double textureMb = 0;
  double rssMb = 0;

  // Such as "frames=60", in the order of the trace.
  std::vector<std::string> fields() const;
};

constexpr double toMebibytes(std::size_t bytes) { return static_cast<double>(bytes) / (1 << 20); }
// Of this process.
double residentMebibytes();

}  // namespace replay
