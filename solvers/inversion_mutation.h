#pragma once
// Mutation by inversion: the genes of a drawn segment in reverse order. The
// chance is the pair swap's: one draw per pair decides for both children.
// Draws, in order:
//   r4: if floor(r4*1000/32768) < perMille, both children mutate:
//   r, s: child v: DrawTwoPositions(random, n) (solvers/position_draws.h):
//         the genes from the smaller position to the larger one, both
//         included, are reversed (at least two genes, so the child changes);
//   r, s: child w the same, with two draws of its own.
// perMille 0 or less never mutates; 1000 or more always does. Only r4 is drawn
// when the pair does not mutate. Children that are one record get both
// inversions, v's first. Fewer than two jobs: nothing changes and only r4 is
// drawn.

#include "solvers/genetic_operators.h"
#include "solvers/position_draws.h"

#include <algorithm>
#include <cstdint>

namespace sched {

class InversionMutation {
 public:
  explicit InversionMutation(std::int32_t perMille) : perMille_(perMille) {}

  template <class Record>
  void operator()(Record& childV, Record& childW, int n, Rand15& random) const {
    if (DrawInteger(random, 1000, 0) < perMille_ && n >= 2) {
      Invert(childV, DrawTwoPositions(random, n));
      Invert(childW, DrawTwoPositions(random, n));
    }
  }

 private:
  template <class Record>
  static void Invert(Record& child, PositionPair ends) {
    const int low = std::min(ends.first, ends.second);
    const int high = std::max(ends.first, ends.second);
    std::reverse(child.genes.begin() + low, child.genes.begin() + high + 1);
  }

  std::int32_t perMille_;
};

static_assert(MutationOperator<InversionMutation>);

}  // namespace sched
