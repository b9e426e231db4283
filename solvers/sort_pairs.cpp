#include "solvers/sort_pairs.h"

#include "solvers/population_partition.h"

#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

namespace sched {

namespace {

// One step of the scheme's scan at `at`, without a branch: a smaller pair
// changes places with the one after `last`, any other stays (it is written
// back where it was). The place after `last` is written only for a smaller
// pair, else the write goes to `spare`: writing the front back would make the
// next step's load of it wait for that store. No step writes a place after
// its own, so the next step finds its pair as it was.
inline void StepWithoutBranch(std::uint64_t* pairs, std::int64_t at, bool isSmaller, std::int64_t& last,
                              std::uint64_t& spare) {
  const std::uint64_t smaller = 0 - static_cast<std::uint64_t>(isSmaller);
  const std::uint64_t pair = pairs[at];
  const std::uint64_t front = pairs[last + 1];
  const std::uintptr_t frontPlace = reinterpret_cast<std::uintptr_t>(pairs + last + 1);
  const std::uintptr_t sparePlace = reinterpret_cast<std::uintptr_t>(&spare);
  *reinterpret_cast<std::uint64_t*>(sparePlace ^ ((sparePlace ^ frontPlace) & smaller)) = pair;
  pairs[at] = pair ^ ((pair ^ front) & smaller);
  last += static_cast<std::int64_t>(smaller & 1u);
}

// PartitionAroundFirst (population_partition.h) on the pairs, compared by
// their makespans. Four are compared at once; a group's mask is taken before
// its moves, which is safe because a move only touches the place being
// examined and one before it.
std::int64_t PartitionPairs(std::uint64_t* pairs, std::int64_t left, std::int64_t right, RunControl* control) {
  const float pivot = KeyOf(pairs[left]);
  const __m128 pivots = _mm_set1_ps(pivot);
  std::int64_t last = left;
  std::uint64_t spare = 0;
  for (std::int64_t block = left + 1; block <= right; block += kPartitionBlock) {
    const std::int64_t blockEnd = std::min(right, block + kPartitionBlock - 1);
    std::int64_t i = block;
    for (; i + 3 <= blockEnd; i += 4) {
      const unsigned mask = static_cast<unsigned>(_mm_movemask_ps(_mm_cmplt_ps(KeysOfFour(pairs + i), pivots)));
      if (mask == 0) continue;
      if (mask == 0xF) {
        // Four smaller pairs: right after `last` they stay where they are;
        // four or more places after it they change places with the four
        // there, one by one as the scheme does, which no overlap can disturb.
        const std::int64_t gap = i - (last + 1);
        if (gap == 0) {
          last += 4;
          continue;
        }
        if (gap >= 4) {
          std::swap_ranges(pairs + last + 1, pairs + last + 5, pairs + i);
          last += 4;
          continue;
        }
      }
      // Each of the four places in turn, without a branch.
      for (int lane = 0; lane < 4; ++lane) StepWithoutBranch(pairs, i + lane, ((mask >> lane) & 1u) != 0, last, spare);
    }
    for (; i <= blockEnd; ++i) {
      if (KeyOf(pairs[i]) < pivot) {
        ++last;
        std::swap(pairs[last], pairs[i]);
      }
    }
    StopIfCancelled(control);
  }
  std::swap(pairs[left], pairs[last]);
  return last;
}

inline float WordKey(std::uint32_t word) { return std::bit_cast<float>(word); }
inline std::uint32_t KeyWord(float key) { return std::bit_cast<std::uint32_t>(key); }

// After a partition that moved nothing (only pairs[left] was peeled), peels
// every further pair not greater than all after it: those partitions would
// move nothing either. Suffix minima of the rest are built once in `words`.
// Returns the new left end.
std::int64_t PeelLeastFirst(const std::uint64_t* pairs, std::uint32_t* words, std::int64_t left,
                            std::int64_t right, RunControl* control) {
  words[right] = KeyWord(KeyOf(pairs[right]));  // words[i]: least makespan of pairs[i .. right]
  for (std::int64_t block = right - 1; block >= left; block -= kPartitionBlock) {
    const std::int64_t blockEnd = std::max(left, block - kPartitionBlock + 1);
    for (std::int64_t i = block; i >= blockEnd; --i) {
      const float key = KeyOf(pairs[i]);
      const float after = WordKey(words[i + 1]);
      words[i] = KeyWord(key < after ? key : after);
    }
    StopIfCancelled(control);
  }
  for (std::int64_t peeled = 0; left < right && !(WordKey(words[left + 1]) < KeyOf(pairs[left])); ++left) {
    if (++peeled == kSortCancelStride) {
      peeled = 0;
      StopIfCancelled(control);
    }
  }
  return left;
}

// After a partition that found every pair smaller than its pivot (the pivot
// went to `right`, the pair from there to `left`), the next partition of
// [left, right - 1] does the same while its first pair is greater than all
// the others: each such step only swaps the first and the last pair. Prefix
// maxima of the pairs between, which those steps never touch, decide them.
// Returns the new right end.
std::int64_t PeelGreatestFirst(std::uint64_t* pairs, std::uint32_t* words, std::int64_t left, std::int64_t right,
                               RunControl* control) {
  --right;
  if (right - left < 2) return right;
  words[left + 1] = KeyWord(KeyOf(pairs[left + 1]));  // words[i]: greatest makespan of pairs[left+1 .. i]
  for (std::int64_t i = left + 2; i <= right; ++i) {
    const float key = KeyOf(pairs[i]);
    const float before = WordKey(words[i - 1]);
    words[i] = KeyWord(before < key ? key : before);
    if ((i & (kSortCancelStride - 1)) == 0) StopIfCancelled(control);
  }
  while (right > left + 1 && WordKey(words[right]) < KeyOf(pairs[left])) {
    std::swap(pairs[left], pairs[right]);
    --right;
  }
  return right;
}

// Ranges shorter than this are sorted by SortShortRange.
constexpr std::int64_t kShortRange = 24;

// The scheme itself on a short range: a few dozen comparisons at most, with
// nothing to set up.
void SortShortRange(std::uint64_t* pairs, std::int64_t left, std::int64_t right) {
  while (left < right) {
    const float pivot = KeyOf(pairs[left]);
    std::int64_t last = left;
    std::uint64_t spare = 0;
    for (std::int64_t i = left + 1; i <= right; ++i) StepWithoutBranch(pairs, i, KeyOf(pairs[i]) < pivot, last, spare);
    std::swap(pairs[left], pairs[last]);
    if (last - left < right - last) {
      SortShortRange(pairs, left, last - 1);
      left = last + 1;
    } else {
      SortShortRange(pairs, last + 1, right);
      right = last - 1;
    }
  }
}

}  // namespace

// The scheme, except that it recurses into the shorter side only and skips
// runs of partitions whose outcome is known beforehand (PeelLeastFirst,
// PeelGreatestFirst). Neither changes which pairs move where.
void SortPairs(std::uint64_t* pairs, std::uint32_t* words, std::int64_t left, std::int64_t right,
               RunControl* control) {
  while (left < right) {
    if (right - left < kShortRange) {
      SortShortRange(pairs, left, right);
      return;
    }
    const std::int64_t last = PartitionPairs(pairs, left, right, control);
    if (last == left) {
      ++left;
      if (left < right) left = PeelLeastFirst(pairs, words, left, right, control);
      continue;
    }
    if (last == right) {
      right = PeelGreatestFirst(pairs, words, left, right, control);
      continue;
    }
    if (last - left < right - last) {
      SortPairs(pairs, words, left, last - 1, control);
      left = last + 1;
    } else {
      SortPairs(pairs, words, last + 1, right, control);
      right = last - 1;
    }
  }
}

}  // namespace sched
