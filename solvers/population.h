#pragma once
// The genetic algorithm's population: populationSize records in one array,
// obtained at the start of a run and released at its end, together with the
// scratch space its sort needs, so that a run asks for no memory after its
// first draw. The record type is Individual for n <= 20 and WideIndividual
// beyond (model/job_instance.h).

#include "model/job_instance.h"
#include "solvers/memory_probe.h"

#include <bit>
#include <cstdint>
#include <memory>

namespace sched {

// The sort's scratch, one entry of each array per record: the makespan it
// sorts paired with the record it came from (the makespan's bits in the low
// half, the record's index in the high half), and a word of working space
// (solvers/sort_pairs.h). Between sorts the words hold a population's
// ranking.
struct SortScratch {
  std::uint64_t* pairs;
  std::uint32_t* words;
};

// The memory behind a SortScratch.
class SortScratchStore {
 public:
  SortScratchStore() = default;
  SortScratchStore(std::unique_ptr<std::uint64_t[]> pairs, std::unique_ptr<std::uint32_t[]> words)
      : pairs_(std::move(pairs)), words_(std::move(words)) {}
  SortScratch View() { return {pairs_.get(), words_.get()}; }
  const std::uint32_t* Words() const { return words_.get(); }
  bool Complete() const { return pairs_ && words_; }

 private:
  std::unique_ptr<std::uint64_t[]> pairs_;
  std::unique_ptr<std::uint32_t[]> words_;
};

// Scratch bytes the sort needs per record.
inline constexpr std::uint64_t kSortScratchBytesPerRecord = sizeof(std::uint64_t) + sizeof(std::uint32_t);

// Obtains scratch for `size` records (uncleared); empty members when an
// allocation failed.
SortScratchStore ObtainSortScratch(std::int64_t size);

// The records stay where the initial fill wrote them; a ranking says which
// record holds each rank, and population[i] is the record of rank i (0: the
// least makespan after a sort). The sort reorders the ranking only
// (population_sort.h), so no record is moved.
template <class Record>
class PopulationOf {
 public:
  using RecordType = Record;
  // Whether the ranking starts as record i at rank i, or is left for the
  // initial fill to lay out (StoredAtRank) as it goes, so that a run's
  // cancel is not held up by a pass over a very large ranking.
  enum class Ranking { inStoredOrder, leftToTheFill };
  // `sortScratch`'s words become the ranking.
  PopulationOf(std::unique_ptr<Record[]> records, SortScratchStore sortScratch, std::int32_t size,
               Ranking ranking = Ranking::inStoredOrder)
      : records_(std::move(records)), sortScratch_(std::move(sortScratch)), size_(size) {
    if (ranking == Ranking::leftToTheFill) return;
    for (std::int32_t i = 0; i < size_; ++i) StoredAtRank(i);
  }
  // Any write through these may change a makespan: the next sort reads every
  // record again (PairsRanked).
  Record& operator[](std::int64_t rank) {
    pairsRanked_ = false;
    return records_[sortScratch_.Words()[rank]];
  }
  const Record& operator[](std::int64_t rank) const { return records_[sortScratch_.Words()[rank]]; }
  // Gives rank i to record i and returns it.
  Record& StoredAtRank(std::int64_t i) {
    pairsRanked_ = false;
    sortScratch_.View().words[i] = static_cast<std::uint32_t>(i);
    return records_[i];
  }
  // The records in the order they are stored, not ranked.
  Record* data() {
    pairsRanked_ = false;
    return records_.get();
  }
  const Record* data() const { return records_.get(); }
  std::int32_t size() const { return size_; }
  SortScratch sortScratch() { return sortScratch_.View(); }

  // After a sort the sort's pairs hold, rank by rank, the ranked record and
  // its makespan, and the next sort can start from them (PairsRanked) as long
  // as every record written since was written through SlotToRewrite and its
  // new makespan reported with MakespanRewritten, as a generation's children
  // are.
  bool PairsRanked() const { return pairsRanked_; }
  void SetPairsRanked(bool ranked) { pairsRanked_ = ranked; }
  Record& SlotToRewrite(std::int64_t rank) { return records_[sortScratch_.Words()[rank]]; }
  void MakespanRewritten(std::int64_t rank) {
    const std::uint32_t record = sortScratch_.Words()[rank];
    sortScratch_.View().pairs[rank] = static_cast<std::uint64_t>(record) << 32 |
                                      std::bit_cast<std::uint32_t>(records_[record].cmax);
  }

 private:
  std::unique_ptr<Record[]> records_;
  SortScratchStore sortScratch_;
  std::int32_t size_;
  bool pairsRanked_ = false;
};

using Population = PopulationOf<Individual>;
using WidePopulation = PopulationOf<WideIndividual>;

// Bytes a run needs for a population of the given size (records and the
// sort's scratch), with the record a run of `jobCount` jobs uses.
std::uint64_t PopulationBytes(std::int64_t size, int jobCount = kGaJobCapacity);

// Obtains an uncleared array of `size` records and the sort's scratch, the
// records ranked in the order they are stored unless `ranking` leaves that to
// the initial fill. Throws OutOfMemoryError, before allocating anything, when
// they would not fit in `availableBytes`, and when an allocation fails.
template <class Record>
PopulationOf<Record> ObtainPopulationOf(
    std::int32_t size, std::uint64_t availableBytes = AvailablePhysicalMemory(),
    typename PopulationOf<Record>::Ranking ranking = PopulationOf<Record>::Ranking::inStoredOrder);

inline Population ObtainPopulation(std::int32_t size, std::uint64_t availableBytes = AvailablePhysicalMemory()) {
  return ObtainPopulationOf<Individual>(size, availableBytes);
}

// Gives the population's memory back on a thread of its own, so that the
// caller goes on at once: returning hundreds of megabytes of touched pages to
// the system takes a noticeable fraction of a second.
template <class Record>
void ReleaseInBackground(PopulationOf<Record>&& population);

}  // namespace sched
