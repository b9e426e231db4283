#include "solvers/packed_exchange_walk.h"

#include <utility>

namespace sched {

namespace {

constexpr std::uint32_t kMultiplier = 22695477u;
constexpr std::uint32_t kIncrement = 1u;

// The source's step taken `draws` times, as one multiply and add.
struct Jump {
  std::uint32_t multiplier;
  std::uint32_t increment;
};
constexpr Jump JumpOf(int draws) {
  Jump jump{1u, 0u};
  for (int d = 0; d < draws; ++d) {
    jump.multiplier *= kMultiplier;
    jump.increment = jump.increment * kMultiplier + kIncrement;
  }
  return jump;
}

// Positions 0 .. n-1, each in a field of kBits bits, kPerWord to a word.
template <int n>
struct Packed {
  static constexpr int kBits = n <= 16 ? 4 : 5;
  static constexpr int kPerWord = 64 / kBits;
  static constexpr int kWords = (n + kPerWord - 1) / kPerWord;
  static constexpr std::uint64_t kField = (std::uint64_t{1} << kBits) - 1;
  static constexpr int WordOf(int position) { return position / kPerWord; }
  static constexpr int ShiftOf(int position) { return (position % kPerWord) * kBits; }

  std::uint64_t word[kWords];

  static Packed Identity() {
    Packed packed{};
    for (int q = 0; q < n; ++q) packed.word[WordOf(q)] |= static_cast<std::uint64_t>(q) << ShiftOf(q);
    return packed;
  }
  // Exchanges the fields at positions a and b when `keep` is all ones.
  void ExchangeIf(int a, int b, std::uint64_t keep) {
    const int wa = WordOf(a), sa = ShiftOf(a), wb = WordOf(b), sb = ShiftOf(b);
    const std::uint64_t difference = ((word[wa] >> sa) ^ (word[wb] >> sb)) & kField & keep;
    word[wa] ^= difference << sa;
    word[wb] ^= difference << sb;
  }
  void Unpack(PackedWalk& walk) const {
    for (int q = 0; q < n; ++q) walk.from[q] = static_cast<std::int8_t>((word[WordOf(q)] >> ShiftOf(q)) & kField);
  }
};

// All ones when the step keeps its exchange: a = 1 + floor(r*(n-1)/32768)
// above n/2, that is r*(n-1) >= (n/2)*32768, that is r at least the least
// such r, compared where r lies in the state (bits 16 .. 30).
template <int n>
inline std::uint64_t Kept(std::uint32_t state) {
  constexpr std::int64_t kTakeFrom = static_cast<std::int64_t>(n / 2) * 32768;
  constexpr std::uint32_t kLeastKept = static_cast<std::uint32_t>((kTakeFrom + (n - 2)) / (n - 1));
  return 0 - static_cast<std::uint64_t>((state & 0x7FFF0000u) >= (kLeastKept << 16));
}

// `Records` walks side by side, the j-th starting j·n(n-1)/2 draws on. The
// loops unroll so that every position and shift is a constant.
template <int n, int Records>
void Walk(Rand15& source, PackedWalk* walks) {
  constexpr Jump kJump = JumpOf(n * (n - 1) / 2);
  std::uint32_t state[Records];
  Packed<n> packed[Records];
  std::uint64_t kept[Records];
  state[0] = source.State();
  for (int j = 1; j < Records; ++j) state[j] = state[j - 1] * kJump.multiplier + kJump.increment;
  for (int j = 0; j < Records; ++j) packed[j] = Packed<n>::Identity();
#pragma GCC unroll 32
  for (int k = 1; k <= n - 1; ++k) {
#pragma GCC unroll 32
    for (int m = 0; m <= n - k - 1; ++m) {
      for (int j = 0; j < Records; ++j) {
        state[j] = state[j] * kMultiplier + kIncrement;
        kept[j] = Kept<n>(state[j]);
        packed[j].ExchangeIf(m, m + k, kept[j]);
      }
    }
  }
  for (int j = 0; j < Records; ++j) {
    packed[j].Unpack(walks[j]);
    walks[j].lastKept = kept[j] != 0;
  }
  source = Rand15(state[Records - 1]);
}

template <int Records, std::size_t... Ns>
void WalkFor(int n, Rand15& source, PackedWalk* walks, std::index_sequence<Ns...>) {
  // n = 2 + the index of its entry.
  using WalkFunction = void (*)(Rand15&, PackedWalk*);
  static constexpr WalkFunction kWalks[] = {&Walk<static_cast<int>(Ns) + 2, Records>...};
  kWalks[n - 2](source, walks);
}

}  // namespace

void WalkTwoRecords(int n, Rand15& source, PackedWalk& first, PackedWalk& second) {
  PackedWalk walks[2];
  WalkFor<2>(n, source, walks, std::make_index_sequence<kPackedWalkMaxJobs - 1>());
  first = walks[0];
  second = walks[1];
}

void WalkOneRecord(int n, Rand15& source, PackedWalk& walk) {
  WalkFor<1>(n, source, &walk, std::make_index_sequence<kPackedWalkMaxJobs - 1>());
}

}  // namespace sched
