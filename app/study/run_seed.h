#pragma once
// The seed of one run, derived from the study's base seed and the run's
// coordinates alone, so that no run's draws depend on which other runs there
// are, in which order they ran, or on how many threads or machines shared
// them. With one whole splitmix64 step (the increment by the golden gamma,
// then the finaliser)
//   Mix(x) = z ^ (z >> 31), where x' = x + 0x9E3779B97F4A7C15,
//            z = (x' ^ (x' >> 30)) * 0xBF58476D1CE4E5B9,
//            z = (z  ^ (z  >> 27)) * 0x94D049BB133111EB   (all mod 2^64)
// the run's seed is the low 32 bits of
//   h = Mix(studySeed)
//   h = Mix(h ^ configurationIndex)
//   h = Mix(h ^ instanceIndex)
//   h = Mix(h ^ replicate)
// (indices 0-based). The run's random source is seeded with it as the
// command line's --seed seeds one: state = seed, one value dropped. A run can
// therefore be repeated alone from its instance, its settings and its seed.

#include <cstdint>

namespace sched {

std::uint64_t SplitMix64(std::uint64_t x);

std::uint32_t RunSeed(std::uint64_t studySeed, std::uint64_t configuration, std::uint64_t instance,
                      std::uint64_t replicate);

}  // namespace sched
