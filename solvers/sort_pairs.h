#pragma once
// The population sort's scheme run on (makespan, index) pairs, one 8-byte
// pair per record: the makespan's bits in the low half, the record's index in
// the high half. Every decision of the scheme depends on makespans only, so
// the pairs end in the order the scheme gives the records themselves
// (population_sort.h), and the records are moved once, afterwards.
//
// Two ways to run the scheme, with one result:
//   SortPairs examines, as the scheme does, every pair of a partition's range;
//   SortNearlySortedPairs (sort_nearly_sorted_pairs.h) takes a range whose
//     makespans are in order except at a few listed places, which is what a
//     generation leaves: a sorted ranking with some records overwritten by
//     children. Its partitions examine the listed places and the stretch
//     where pairs actually move, and it keeps the list up to date.
//
// `words` is scratch indexed like the pairs; a call on [left, right] uses
// words[left .. right] and nothing else, so ranges sorted one after another
// never disturb each other's scratch.

#include "model/run_control.h"

#include <emmintrin.h>

#include <bit>
#include <cstdint>

namespace sched {

// Records examined between two looks at the cancel flag in long loops.
inline constexpr std::int64_t kSortCancelStride = std::int64_t{1} << 16;

inline float KeyOf(std::uint64_t pair) { return std::bit_cast<float>(static_cast<std::uint32_t>(pair)); }
inline std::int64_t OriginOf(std::uint64_t pair) { return static_cast<std::int64_t>(pair >> 32); }

// The makespans of pairs[0 .. 3] as four floats.
inline __m128 KeysOfFour(const std::uint64_t* pairs) {
  const __m128 low = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pairs)));
  const __m128 high = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pairs + 2)));
  return _mm_shuffle_ps(low, high, _MM_SHUFFLE(2, 0, 2, 0));
}

inline void StopIfCancelled(RunControl* control) {
  if (control != nullptr && control->CancelRequested()) throw RunCancelled();
}

// The scheme on pairs[left .. right] (nothing when left >= right).
void SortPairs(std::uint64_t* pairs, std::uint32_t* words, std::int64_t left, std::int64_t right,
               RunControl* control);

}  // namespace sched
