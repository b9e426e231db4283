/*
 * Turns a study seed and a run's three coordinates into one 32-bit seed by feeding each value, in
 * a fixed order, through one more SplitMix64 step, so only those four numbers decide it.
 */
#include "app/study/run_seed.h"

namespace sched {

std::uint64_t SplitMix64(std::uint64_t x) {
  std::uint64_t z = x + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint32_t RunSeed(std::uint64_t studySeed, std::uint64_t configuration, std::uint64_t instance,
                      std::uint64_t replicate) {
  std::uint64_t h = SplitMix64(studySeed);
  h = SplitMix64(h ^ configuration);
  h = SplitMix64(h ^ instance);
  h = SplitMix64(h ^ replicate);
  return static_cast<std::uint32_t>(h);
}

}  // namespace sched
