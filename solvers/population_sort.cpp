#include "solvers/population_sort.h"

#include "solvers/population_partition.h"

#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace sched {

namespace {

// Stops the sort when a cancel was requested; called once per block of
// kPartitionBlock records in every long loop, so a cancel is seen within a
// fraction of a millisecond even on a range of hundreds of millions.
void StopIfCancelled(RunControl* control) {
  if (control != nullptr && control->CancelRequested()) throw RunCancelled();
}

// A pair's makespan (the low half) and its record's index (the high half).
inline float KeyOf(std::uint64_t pair) { return std::bit_cast<float>(static_cast<std::uint32_t>(pair)); }
inline std::int64_t OriginOf(std::uint64_t pair) { return static_cast<std::int64_t>(pair >> 32); }

// The makespans of pairs[i .. i+3] as four floats.
inline __m128 KeysOfFour(const std::uint64_t* pairs) {
  const __m128 low = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pairs)));
  const __m128 high = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pairs + 2)));
  return _mm_shuffle_ps(low, high, _MM_SHUFFLE(2, 0, 2, 0));
}

// PartitionAroundFirst (population_partition.h) on the pairs, compared by
// their makespans. Four are compared at once; a group's mask is taken before
// its moves, which is safe because a move only touches the place being
// examined and one before it.
std::int64_t PartitionPairs(std::uint64_t* pairs, std::int64_t left, std::int64_t right, RunControl* control) {
  const float pivot = KeyOf(pairs[left]);
  const __m128 pivots = _mm_set1_ps(pivot);
  std::int64_t last = left;
  for (std::int64_t block = left + 1; block <= right; block += kPartitionBlock) {
    const std::int64_t blockEnd = std::min(right, block + kPartitionBlock - 1);
    std::int64_t i = block;
    for (; i + 3 <= blockEnd; i += 4) {
      const unsigned mask = static_cast<unsigned>(_mm_movemask_ps(_mm_cmplt_ps(KeysOfFour(pairs + i), pivots)));
      if (mask == 0) continue;
      // Each of the four places in turn, without a branch: a smaller pair
      // changes places with the one after `last`, any other stays (it is
      // written back where it was).
      for (int lane = 0; lane < 4; ++lane) {
        const std::int64_t at = i + lane;
        const std::int64_t to = last + 1;
        const bool smaller = ((mask >> lane) & 1u) != 0;
        const std::uint64_t pair = pairs[at];
        const std::uint64_t front = pairs[to];
        pairs[at] = smaller ? front : pair;
        pairs[to] = smaller ? pair : front;
        last += smaller ? 1 : 0;
      }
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

// The literal scheme on the pairs, except that it recurses into the shorter
// side only and skips runs of pivot steps that would move nothing: when a
// partition moved nothing, the range's suffix minima are built once and
// every following pair whose makespan is not greater than all after it is
// peeled off in O(1). Neither changes which pairs move where.
void SortPairs(std::uint64_t* pairs, float* minFrom, std::int64_t left, std::int64_t right, RunControl* control) {
  while (left < right) {
    const std::int64_t last = PartitionPairs(pairs, left, right, control);
    if (last == left) {
      // Nothing moved: the pivot step only peeled pairs[left]. Build the
      // suffix minima of what remains and peel every further pair that is
      // not greater than all later ones.
      ++left;
      if (left >= right) return;
      minFrom[right] = KeyOf(pairs[right]);  // minFrom[i] = least makespan of pairs[i .. right]
      for (std::int64_t block = right - 1; block >= left; block -= kPartitionBlock) {
        const std::int64_t blockEnd = std::max(left, block - kPartitionBlock + 1);
        for (std::int64_t i = block; i >= blockEnd; --i) {
          const float key = KeyOf(pairs[i]);
          minFrom[i] = key < minFrom[i + 1] ? key : minFrom[i + 1];
        }
        StopIfCancelled(control);
      }
      for (std::int64_t peeled = 0; left < right && !(minFrom[left + 1] < KeyOf(pairs[left])); ++left) {
        if (++peeled == kPartitionBlock) {
          peeled = 0;
          StopIfCancelled(control);
        }
      }
      continue;
    }
    if (last - left < right - last) {
      SortPairs(pairs, minFrom, left, last - 1, control);
      left = last + 1;
    } else {
      SortPairs(pairs, minFrom, last + 1, right, control);
      right = last - 1;
    }
  }
}

// Moves every record to its place: the record at i becomes the one that was
// at the origin of pair i. Follows each cycle of the permutation once with
// one record held aside, and marks the places it fills.
template <class Record>
void MoveToPlaces(Record* records, std::uint64_t* pairs, std::int64_t count) {
  const auto placed = [](std::int64_t j) { return static_cast<std::uint64_t>(j) << 32; };
  for (std::int64_t i = 0; i < count; ++i) {
    if (OriginOf(pairs[i]) == i) continue;
    const Record held = records[i];
    std::int64_t j = i;
    for (;;) {
      const std::int64_t from = OriginOf(pairs[j]);
      pairs[j] = placed(j);
      if (from == i) {
        records[j] = held;
        break;
      }
      records[j] = records[from];
      j = from;
    }
  }
}

}  // namespace

template <class Record>
void SortRecords(Record* records, std::int64_t count, SortScratch scratch, RunControl* control) {
  if (count < 2) return;
  for (std::int64_t i = 0; i < count; ++i) {
    scratch.pairs[i] = static_cast<std::uint64_t>(i) << 32 | std::bit_cast<std::uint32_t>(records[i].cmax);
  }
  SortPairs(scratch.pairs, scratch.minima, 0, count - 1, control);
  MoveToPlaces(records, scratch.pairs, count);
}

template <class Record>
void SortPopulation(PopulationOf<Record>& population, RunControl* control) {
  SortRecords(population.data(), population.size(), population.sortScratch(), control);
}

template <class Record>
void SortPopulation(Record* records, std::int64_t left, std::int64_t right, RunControl* control) {
  if (left >= right) return;
  const std::int64_t count = right - left + 1;
  std::vector<std::uint64_t> pairs(static_cast<std::size_t>(count));
  std::vector<float> minima(static_cast<std::size_t>(count));
  SortRecords(records + left, count, {pairs.data(), minima.data()}, control);
}

template void SortRecords<Individual>(Individual*, std::int64_t, SortScratch, RunControl*);
template void SortRecords<WideIndividual>(WideIndividual*, std::int64_t, SortScratch, RunControl*);
template void SortPopulation<Individual>(Population&, RunControl*);
template void SortPopulation<WideIndividual>(WidePopulation&, RunControl*);
template void SortPopulation<Individual>(Individual*, std::int64_t, std::int64_t, RunControl*);
template void SortPopulation<WideIndividual>(WideIndividual*, std::int64_t, std::int64_t, RunControl*);

}  // namespace sched
