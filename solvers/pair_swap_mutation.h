#pragma once
// Mutation of both children of a pair at once, by fixed exchanges. Draws, in
// order:
//   r4: if floor(r4*1000/32768) < perMille, exchange genes 1 and 2 of child v,
//       then genes n-2 and n-1 of child w (both on one record when v = w).
// perMille 0 or less never mutates; 1000 or more always does. One draw per
// pair whether or not it mutates.

#include "solvers/genetic_operators.h"

#include <utility>

namespace sched {

class PairSwapMutation {
 public:
  explicit PairSwapMutation(std::int32_t perMille) : perMille_(perMille) {}

  template <class Record>
  void operator()(Record& childV, Record& childW, int n, Rand15& random) const {
    if (DrawInteger(random, 1000, 0) < perMille_) {
      std::swap(childV.genes[1], childV.genes[2]);
      std::swap(childW.genes[n - 2], childW.genes[n - 1]);
    }
  }

 private:
  std::int32_t perMille_;
};

static_assert(MutationOperator<PairSwapMutation>);

}  // namespace sched
