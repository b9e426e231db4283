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

// PartitionAroundFirst (population_partition.h) on the keys, each move made
// on the key and its origin together. Four keys are compared at once; a
// block's mask is taken before its moves, which is safe because a move only
// touches the place being examined and one before it.
std::int64_t PartitionKeys(float* keys, std::int32_t* origins, std::int64_t left, std::int64_t right,
                           RunControl* control) {
  const float pivot = keys[left];
  const __m128 pivots = _mm_set1_ps(pivot);
  std::int64_t last = left;
  const auto take = [&](std::int64_t i) {
    ++last;
    std::swap(keys[last], keys[i]);
    std::swap(origins[last], origins[i]);
  };
  for (std::int64_t block = left + 1; block <= right; block += kPartitionBlock) {
    const std::int64_t blockEnd = std::min(right, block + kPartitionBlock - 1);
    std::int64_t i = block;
    for (; i + 3 <= blockEnd; i += 4) {
      const unsigned mask = static_cast<unsigned>(_mm_movemask_ps(_mm_cmplt_ps(_mm_loadu_ps(keys + i), pivots)));
      if (mask == 0) continue;
      // Each of the four places in turn, without a branch: a smaller key
      // changes places with the one after `last`, any other key stays (it
      // is written back where it was).
      for (int lane = 0; lane < 4; ++lane) {
        const std::int64_t at = i + lane;
        const std::int64_t to = last + 1;
        const bool smaller = ((mask >> lane) & 1u) != 0;
        const std::uint32_t key = std::bit_cast<std::uint32_t>(keys[at]);
        const std::uint32_t front = std::bit_cast<std::uint32_t>(keys[to]);
        const std::int32_t origin = origins[at];
        const std::int32_t frontOrigin = origins[to];
        keys[at] = std::bit_cast<float>(smaller ? front : key);
        keys[to] = std::bit_cast<float>(smaller ? key : front);
        origins[at] = smaller ? frontOrigin : origin;
        origins[to] = smaller ? origin : frontOrigin;
        last += smaller ? 1 : 0;
      }
    }
    for (; i <= blockEnd; ++i) {
      if (keys[i] < pivot) take(i);
    }
    StopIfCancelled(control);
  }
  std::swap(keys[left], keys[last]);
  std::swap(origins[left], origins[last]);
  return last;
}

// The literal scheme on the keys, except that it recurses into the shorter
// side only and skips runs of pivot steps that would move nothing: when a
// partition moved nothing, the range's suffix minima are built once and
// every following key that is not greater than all keys after it is peeled
// off in O(1). Neither changes which keys move where.
void SortKeys(float* keys, std::int32_t* origins, float* minFrom, std::int64_t left, std::int64_t right,
              RunControl* control) {
  while (left < right) {
    const std::int64_t last = PartitionKeys(keys, origins, left, right, control);
    if (last == left) {
      // Nothing moved: the pivot step only peeled keys[left]. Build the
      // suffix minima of what remains and peel every further key that is
      // not greater than all later ones.
      ++left;
      if (left >= right) return;
      minFrom[right] = keys[right];  // minFrom[i] = min of keys[i .. right]
      for (std::int64_t block = right - 1; block >= left; block -= kPartitionBlock) {
        const std::int64_t blockEnd = std::max(left, block - kPartitionBlock + 1);
        for (std::int64_t i = block; i >= blockEnd; --i) {
          minFrom[i] = keys[i] < minFrom[i + 1] ? keys[i] : minFrom[i + 1];
        }
        StopIfCancelled(control);
      }
      for (std::int64_t peeled = 0; left < right && !(minFrom[left + 1] < keys[left]); ++left) {
        if (++peeled == kPartitionBlock) {
          peeled = 0;
          StopIfCancelled(control);
        }
      }
      continue;
    }
    if (last - left < right - last) {
      SortKeys(keys, origins, minFrom, left, last - 1, control);
      left = last + 1;
    } else {
      SortKeys(keys, origins, minFrom, last + 1, right, control);
      right = last - 1;
    }
  }
}

// Moves every record to its place: the record at i becomes the one that was
// at origins[i]. Follows each cycle of the permutation once with one record
// held aside, and marks the places it fills.
template <class Record>
void MoveToPlaces(Record* records, std::int32_t* origins, std::int64_t count) {
  for (std::int64_t i = 0; i < count; ++i) {
    if (origins[i] == i) continue;
    const Record held = records[i];
    std::int64_t j = i;
    for (;;) {
      const std::int64_t from = origins[j];
      origins[j] = static_cast<std::int32_t>(j);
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
    scratch.keys[i] = records[i].cmax;
    scratch.origins[i] = static_cast<std::int32_t>(i);
  }
  SortKeys(scratch.keys, scratch.origins, scratch.minima, 0, count - 1, control);
  MoveToPlaces(records, scratch.origins, count);
}

template <class Record>
void SortPopulation(PopulationOf<Record>& population, RunControl* control) {
  SortRecords(population.data(), population.size(), population.sortScratch(), control);
}

template <class Record>
void SortPopulation(Record* records, std::int64_t left, std::int64_t right, RunControl* control) {
  if (left >= right) return;
  const std::int64_t count = right - left + 1;
  std::vector<float> keys(static_cast<std::size_t>(count)), minima(static_cast<std::size_t>(count));
  std::vector<std::int32_t> origins(static_cast<std::size_t>(count));
  SortRecords(records + left, count, {keys.data(), origins.data(), minima.data()}, control);
}

template void SortRecords<Individual>(Individual*, std::int64_t, SortScratch, RunControl*);
template void SortRecords<WideIndividual>(WideIndividual*, std::int64_t, SortScratch, RunControl*);
template void SortPopulation<Individual>(Population&, RunControl*);
template void SortPopulation<WideIndividual>(WidePopulation&, RunControl*);
template void SortPopulation<Individual>(Individual*, std::int64_t, std::int64_t, RunControl*);
template void SortPopulation<WideIndividual>(WideIndividual*, std::int64_t, std::int64_t, RunControl*);

}  // namespace sched
