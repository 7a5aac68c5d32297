#include "engine/random.h"

#include <random>

namespace engine {

// The standard fixes this generator's output, so a seed replays alike everywhere.
struct Random::Generator : std::mt19937_64 {
  using std::mt19937_64::mt19937_64;
};

Random::Random(std::uint64_t seed) : generator_(std::make_unique<Generator>(seed)) {}
Random::~Random() = default;

std::uint32_t Random::next() { return static_cast<std::uint32_t>((*generator_)()); }

}  // namespace engine
