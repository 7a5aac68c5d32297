/*
 * Ranks the collected timings, turns them and the counters into `name=value` texts, and reads the
 * process's memory use from Linux's procfs.
 */
#include "tools/replay/stats.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/log.h"

namespace replay {

double Timings::percentile(double percent) const {
  if (milliseconds_.empty()) return 0;
  // Selecting reorders the elements, so it works on a copy.
  std::vector<float> ranked = milliseconds_;
  // Nearest rank, counted from 1: of 60 timings, 99 percent gives ceil(59.4) = 60, the longest.
  // `percent` must not exceed 100.
  const double rank = std::ceil(percent / 100 * static_cast<double>(ranked.size()));
  // At 0 percent the rank is 0, which must still mean the first element.
  const auto wanted = ranked.begin() + std::max(static_cast<std::ptrdiff_t>(rank) - 1, {});
  std::nth_element(ranked.begin(), wanted, ranked.end());
  return *wanted;
}

std::vector<std::string> Stats::fields() const {
  using engine::format;
  return {format("frames=%zu", steps.count()),
          format("step_p50_ms=%.3f", steps.median()),
          format("step_p99_ms=%.3f", steps.percentile(99)),
          format("step_max_ms=%.3f", steps.longest()),
          format("frame_p50_ms=%.3f", frames.median()),
          format("frame_max_ms=%.3f", frames.longest()),
          format("draw_calls=%zu", drawCalls),
          format("nodes=%zu", nodes),
          format("texture_mb=%.1f", textureMb),
          format("rss_mb=%.1f", rssMb),
          format("shown=%zu", framesShown),
          format("held=%zu", framesHeld)};
}

double residentMebibytes() {
  std::size_t totalPages = 0;
  std::size_t residentPages = 0;
  // Both fields count pages; the first is read only to reach the second. If reading fails, the
  // result is 0.
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return toMebibytes(residentPages * sysconf(_SC_PAGESIZE));
}

}  // namespace replay
