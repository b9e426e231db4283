#include "solvers/population_sort.h"

#include "solvers/sort_nearly_sorted_pairs.h"
#include "solvers/sort_pairs.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace sched {

namespace {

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
  SortPairsListingFirst(scratch.pairs, scratch.words, count, control);
  MoveToPlaces(records, scratch.pairs, count);
}

// The pairs carry the ranked records' indices, the words serve the sort as
// scratch, and the sorted pairs' indices become the new ranking.
template <class Record>
void SortPopulation(PopulationOf<Record>& population, RunControl* control) {
  const std::int64_t count = population.size();
  if (count < 2) return;
  const SortScratch scratch = population.sortScratch();
  std::uint64_t* const pairs = scratch.pairs;
  if (!population.PairsRanked()) {
    const Record* const records = std::as_const(population).data();
    const std::uint32_t* const ranking = scratch.words;
    // The makespans in rank order, read from the records in the order they
    // are stored (ranked records lie anywhere, and the pairs fit in a cache
    // where the records may not): first each record's makespan into the high
    // half of its own pair, then the ranked makespans into the low halves,
    // then the ranked records' indices over the high halves.
    constexpr std::uint64_t kLow = 0xFFFFFFFFu;
    for (std::int64_t record = 0; record < count; ++record) {
      pairs[record] = static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(records[record].cmax)) << 32;
    }
    for (std::int64_t rank = 0; rank < count; ++rank) pairs[rank] |= pairs[ranking[rank]] >> 32;
    for (std::int64_t rank = 0; rank < count; ++rank) {
      pairs[rank] = static_cast<std::uint64_t>(ranking[rank]) << 32 | (pairs[rank] & kLow);
    }
  }
  // A sort cut short by a cancel leaves the pairs and the ranking apart.
  population.SetPairsRanked(false);
  SortPairsListingFirst(scratch.pairs, scratch.words, count, control);
  for (std::int64_t rank = 0; rank < count; ++rank) scratch.words[rank] = static_cast<std::uint32_t>(OriginOf(pairs[rank]));
  population.SetPairsRanked(true);
}

template <class Record>
void SortPopulation(Record* records, std::int64_t left, std::int64_t right, RunControl* control) {
  if (left >= right) return;
  const std::int64_t count = right - left + 1;
  std::vector<std::uint64_t> pairs(static_cast<std::size_t>(count));
  std::vector<std::uint32_t> words(static_cast<std::size_t>(count));
  SortRecords(records + left, count, {pairs.data(), words.data()}, control);
}

template void SortRecords<Individual>(Individual*, std::int64_t, SortScratch, RunControl*);
template void SortRecords<WideIndividual>(WideIndividual*, std::int64_t, SortScratch, RunControl*);
template void SortPopulation<Individual>(Population&, RunControl*);
template void SortPopulation<WideIndividual>(WidePopulation&, RunControl*);
template void SortPopulation<Individual>(Individual*, std::int64_t, std::int64_t, RunControl*);
template void SortPopulation<WideIndividual>(WideIndividual*, std::int64_t, std::int64_t, RunControl*);

}  // namespace sched
