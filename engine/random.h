// The one random source. With the same seed a replay makes the same choices.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed);
  ~Random();

  std::uint32_t next();
  int below(int count) { return static_cast<int>(next() % static_cast<std::uint32_t>(count)); }
  bool oneIn(int count) { return below(count) == 0; }
  // From 0 up to, but not including, 1.
  float fraction() { return static_cast<float>(next() >> 8) / (1 << 24); }

 private:
  struct Generator;
  std::unique_ptr<Generator> generator_;
};

}  // namespace engine
