#include "solvers/initial_population.h"

#include "model/makespan.h"
#include "solvers/packed_exchange_walk.h"
#include "solvers/population_sort.h"

#include <utility>

namespace sched {

namespace {

// The walk step by step, for any n: each candidate is `best` with one
// exchange, so taking it is that exchange made on `best`. Returns whether the
// last record's last step was kept.
template <class Record>
bool FillStepByStep(const JobInstance& instance, Rand15& random, JobOrder& candidate, JobOrder& best,
                    PopulationOf<Record>& population, RunControl* control) {
  const int n = instance.jobCount;
  const std::int32_t size = population.size();
  // a > n/2 with a = 1 + floor(r*(n-1)/32768) is r*(n-1) >= (n/2)*32768.
  const std::int64_t takeFrom = static_cast<std::int64_t>(n / 2) * 32768;
  const std::int64_t span = n - 1;
  bool lastTaken = true;
  for (std::int32_t l = 0; l < size; ++l) {
    if ((l & 0x3FF) == 0) CheckPoint(control, static_cast<double>(l) / size);
    for (int k = 1; k <= n - 1; ++k) {
      for (int m = 0; m <= n - k - 1; ++m) {
        lastTaken = static_cast<std::int64_t>(random.rand15()) * span >= takeFrom;
        if (lastTaken) std::swap(best[m], best[m + k]);
      }
    }
    Record& record = population.StoredAtRank(l);
    if (n >= 2) {
      for (int x = 0; x < n; ++x) record.genes[x] = static_cast<std::int8_t>(best[x]);
      if (!lastTaken) std::swap(record.genes[0], record.genes[n - 1]);
    } else {
      for (int x = 0; x < n; ++x) record.genes[x] = static_cast<std::int8_t>(candidate[x]);
    }
    record.cmax = MakespanOfSequence(instance, record.genes.data(), n);
  }
  return lastTaken;
}

// The same walk for 2 <= n <= kPackedWalkMaxJobs, two records' permutations
// at a time (solvers/packed_exchange_walk.h) applied to the best order.
// `best` and `random` are as the step-by-step walk leaves them at every look
// at the cancel flag and at the end.
template <class Record>
bool FillByPackedWalks(const JobInstance& instance, Rand15& random, JobOrder& best,
                       PopulationOf<Record>& population, RunControl* control) {
  const int n = instance.jobCount;
  const std::int32_t size = population.size();
  std::int8_t order[kPackedWalkMaxJobs];
  for (int x = 0; x < n; ++x) order[x] = static_cast<std::int8_t>(best[x]);
  bool lastKept = true;
  const auto publish = [&] {
    for (int x = 0; x < n; ++x) best[x] = order[x];
  };
  const auto place = [&](std::int32_t l, const PackedWalk& walk) {
    std::int8_t next[kPackedWalkMaxJobs];
    for (int x = 0; x < n; ++x) next[x] = order[walk.from[x]];
    Record& record = population.StoredAtRank(l);
    for (int x = 0; x < n; ++x) {
      order[x] = next[x];
      record.genes[x] = next[x];
    }
    // The record is the last candidate: the order before the last step with
    // entries 0 and n-1 exchanged, that is the order itself when the last
    // step was kept.
    if (!walk.lastKept) std::swap(record.genes[0], record.genes[n - 1]);
    record.cmax = MakespanOfSequence(instance, record.genes.data(), n);
    lastKept = walk.lastKept;
  };
  const auto checkPoint = [&](std::int32_t l) {
    if ((l & 0x3FF) != 0) return;
    publish();
    CheckPoint(control, static_cast<double>(l) / size);
  };
  std::int32_t l = 0;
  for (; l + 1 < size; l += 2) {
    checkPoint(l);
    PackedWalk first, second;
    WalkTwoRecords(n, random, first, second);
    place(l, first);
    place(l + 1, second);
  }
  if (l < size) {
    checkPoint(l);
    PackedWalk walk;
    WalkOneRecord(n, random, walk);
    place(l, walk);
  }
  publish();
  return lastKept;
}

}  // namespace

// The last candidate of a walk (k = n-1, m = 0) is `best` as it was before
// the last step with entries 0 and n-1 exchanged: `best` itself when the last
// draw took it, else `best` with that exchange undone.
template <class Record>
void FillInitialPopulation(const JobInstance& instance, Rand15& random, JobOrder& candidate, JobOrder& best,
                           PopulationOf<Record>& population, RunControl* control, FillWalk walk) {
  const int n = instance.jobCount;
  const bool packed = walk == FillWalk::packedWhereItApplies && n >= 2 && n <= kPackedWalkMaxJobs;
  const bool lastTaken = packed ? FillByPackedWalks(instance, random, best, population, control)
                                : FillStepByStep(instance, random, candidate, best, population, control);
  if (population.size() > 0 && n >= 2) {
    candidate = best;
    if (!lastTaken) std::swap(candidate[0], candidate[n - 1]);
  }
  SortPopulation(population, control);
}

template void FillInitialPopulation<Individual>(const JobInstance&, Rand15&, JobOrder&, JobOrder&, Population&,
                                                RunControl*, FillWalk);
template void FillInitialPopulation<WideIndividual>(const JobInstance&, Rand15&, JobOrder&, JobOrder&,
                                                    WidePopulation&, RunControl*, FillWalk);

}  // namespace sched
