#pragma once
// The program's one pseudo-random source: a linear congruential generator
//   state := state * 22695477 + 1 (mod 2^32),  value := bits 16..30 of state
// seeded with 1 at start-up, one value (346) dropped. Its sequence is part of
// the program's behaviour: the same commands on the same data give the same
// results in every run. Every front end seeds it the same way (Seeded): the
// window with 1, the command line with --seed, a study's run with its seed.

#include <cstdint>

namespace sched {

class Rand15 {
 public:
  // A source at `state` exactly, nothing drawn.
  explicit constexpr Rand15(std::uint32_t state) : state_(state) {}

  // A source seeded as the program seeds one: state `seed`, then one value
  // drawn and dropped.
  static constexpr Rand15 Seeded(std::uint32_t seed) {
    Rand15 source(seed);
    source.rand15();
    return source;
  }

  // 0 .. 32767; advances the state.
  constexpr std::int32_t rand15() {
    state_ = state_ * 22695477u + 1u;
    return static_cast<std::int32_t>((state_ >> 16) & 0x7FFFu);
  }

  constexpr std::uint32_t State() const { return state_; }

  constexpr bool operator==(const Rand15&) const = default;

  // The source as the program has it when the first command runs.
  static constexpr Rand15 AtProgramStart() { return Seeded(1); }

 private:
  std::uint32_t state_;
};

// base + floor(r * span / 32768) for one draw r, the product exact.
// span >= 0, base >= 0; the result lies in base .. base+span-1 (base for span 0).
std::int64_t DrawInteger(Rand15& source, std::int64_t span, std::int64_t base);

// r * range / 32768 rounded once to float, for one draw r (the product exact).
float DrawReal(Rand15& source, std::int32_t range);
float DrawReal(Rand15& source, float range);

// The same scaling rules for a given value r, without drawing.
constexpr std::int64_t ScaleInteger(std::int32_t r, std::int64_t span, std::int64_t base) {
  return base + (static_cast<std::int64_t>(r) * span) / 32768;
}
float ScaleReal(std::int32_t r, std::int32_t range);
float ScaleReal(std::int32_t r, float range);

}  // namespace sched
