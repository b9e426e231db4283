#pragma once
// The population sort's scheme (sort_pairs.h) on a range that is in order
// except at a few places, with the pairs ending exactly where SortPairs puts
// them.
//
// The places are kept as a list: ascending positions in the range such that
// the makespans everywhere else in the range, read left to right, never
// decrease. A partition with pivot p moves, in position order, every pair
// smaller than p; outside the list those form one stretch right after the
// pivot (the in-order makespans below p), so a partition examines that
// stretch (found by halving where it is long) and the listed places only.
// The places it writes to are listed for the two sides it leaves. Three runs
// of partitions whose outcome is known are taken in one step each: a first
// pair not greater than the rest (nothing moves), a first pair greater than
// the rest (it changes places with the last), and a first pair that is the
// only one out of order (it moves behind the smaller ones, and each run of
// equal makespans among those turns its last pair to the front).
// A side whose list grew long is listed anew from its makespans, and sorted
// by SortPairs when even that list is long.

#include "model/run_control.h"

#include <cstdint>

namespace sched {

// Lists places of pairs[left .. right] outside which the makespans never
// decrease, ascending, in words[left ..]; returns how many, or -1 (with the
// words unspecified) when that would be more than `limit`, which more than
// 2 * limit decreases between neighbours tell at once. Pairs whose
// makespan is below the last few kept ones are listed, or those few are (the
// fewer), so a sorted ranking with records overwritten at some places lists
// about those places.
std::int64_t ListOutOfOrder(std::uint64_t* pairs, std::uint32_t* words, std::int64_t left, std::int64_t right,
                            std::int64_t limit, RunControl* control = nullptr);

// The longest list worth sorting a range of `length` pairs this way.
std::int64_t MostListed(std::int64_t length);

// Whether a list of `listed` places (-1: more than MostListed) makes
// [left, right] worth sorting this way rather than by SortPairs.
bool FewOutOfOrder(std::int64_t left, std::int64_t right, std::int64_t listed);

// The scheme on pairs[left .. right], given the `listed` places in
// words[left ..] (as ListOutOfOrder leaves them, with FewOutOfOrder true).
void SortNearlySortedPairs(std::uint64_t* pairs, std::uint32_t* words, std::int64_t left, std::int64_t right,
                           std::int64_t listed, RunControl* control);

// The scheme on pairs[0 .. count-1]: by way of the list when at most one
// place in 32 is out of order, which is what a generation leaves when its
// children are few among many records, else by SortPairs. With more places
// out of order the sides of the first partitions are mostly too crowded to
// keep lists, and listing them costs more than it saves
// (bench/generation_cycle_bench's sort figures).
void SortPairsListingFirst(std::uint64_t* pairs, std::uint32_t* words, std::int64_t count, RunControl* control);

}  // namespace sched
