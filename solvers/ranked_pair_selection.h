#pragma once
// Parent selection by ranking ("zmodyfikowana ruletka dyskrymiująca" in the
// window): with N records, pool M and H = M/2 pairs, pair c mates record c
// with a partner drawn further down the ranking and sends the children to two
// slots drawn among the last N - 3M records. Draws, in order:
//   r1: second parent = 2c + 1 + floor(r1*H/32768), in 2c+1 .. 2c+H
//   r2: child slot v = 3M + floor(r2*(N-3M)/32768)
//   r3: child slot w = 3M + floor(r3*(N-3M)/32768) (may equal v)
// Every parent index is at most 3H-2 < 3M, so no child overwrites a parent.

#include "solvers/genetic_operators.h"

namespace sched {

class RankedPairSelection {
 public:
  RankedPairSelection(std::int64_t populationSize, std::int64_t parentPoolSize)
      : pairs_(parentPoolSize / 2), childBase_(3 * parentPoolSize), childSpan_(populationSize - 3 * parentPoolSize) {}

  std::int64_t pairCount() const { return pairs_; }

  Mating operator()(std::int64_t pair, Rand15& random) const {
    const std::int64_t second = DrawInteger(random, pairs_, 2 * pair + 1);
    const std::int64_t childV = DrawInteger(random, childSpan_, childBase_);
    const std::int64_t childW = DrawInteger(random, childSpan_, childBase_);
    return {pair, second, childV, childW};
  }

 private:
  std::int64_t pairs_;
  std::int64_t childBase_;
  std::int64_t childSpan_;
};

static_assert(ParentSelectionOperator<RankedPairSelection>);

}  // namespace sched
