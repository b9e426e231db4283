#pragma once
// Parent selection by k-tournament. With pool M and H = M/2 pairs, both
// parents of a pair come from records 0 .. 3M-1, which no child of the cycle
// overwrites; the children go to slots among the last N - 3M records, as in
// the ranked pairs. Draws, in order, for pair c:
//   k draws: candidates floor(r*3M/32768); the first parent is the smallest
//   k draws: the same for the second parent
//   r: child slot v = 3M + floor(r*(N-3M)/32768)
//   r: child slot w = 3M + floor(r*(N-3M)/32768) (may equal v)
// The population is sorted by makespan when a cycle starts, so the smallest
// index drawn is the best candidate; among equal makespans the record the sort
// put first wins. Candidates are drawn with replacement, and both parents may
// be one record (its children are then copies of it). k = 1 draws each parent
// uniformly (as uniformly as one scaled draw can) from 0 .. 3M-1; a k below 1
// counts as 1. The pair number c plays no part.

#include "solvers/genetic_operators.h"

#include <algorithm>

namespace sched {

class TournamentSelection {
 public:
  TournamentSelection(std::int64_t populationSize, std::int64_t parentPoolSize, std::int32_t k)
      : pairs_(parentPoolSize / 2),
        candidates_(3 * parentPoolSize),
        childSpan_(populationSize - 3 * parentPoolSize),
        k_(std::max<std::int32_t>(k, 1)) {}

  std::int64_t pairCount() const { return pairs_; }

  Mating operator()(std::int64_t /*pair*/, Rand15& random) const {
    const std::int64_t first = Winner(random);
    const std::int64_t second = Winner(random);
    const std::int64_t childV = DrawInteger(random, childSpan_, candidates_);
    const std::int64_t childW = DrawInteger(random, childSpan_, candidates_);
    return {first, second, childV, childW};
  }

 private:
  std::int64_t Winner(Rand15& random) const {
    std::int64_t best = DrawInteger(random, candidates_, 0);
    for (std::int32_t i = 1; i < k_; ++i) best = std::min(best, DrawInteger(random, candidates_, 0));
    return best;
  }

  std::int64_t pairs_;
  std::int64_t candidates_;
  std::int64_t childSpan_;
  std::int32_t k_;
};

static_assert(ParentSelectionOperator<TournamentSelection>);

}  // namespace sched
