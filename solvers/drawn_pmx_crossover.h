#pragma once
// Partially mapped crossover (PMX) with both cut points drawn for each pair.
// Draws, in order (solvers/position_draws.h):
//   r, s: the segment [from, to) = DrawSegment(random, n), two cut points
//         among 0 .. n, the smaller one `from`.
// Child v takes the second parent's segment in place and every other position
// from the first parent; a gene of the first parent that the segment already
// holds is replaced by following the segment's mapping (second parent's gene
// at q -> first parent's gene at q) until it leaves the segment. Child w is
// the same with the parents' roles exchanged. Both children of two
// permutations are permutations for every segment. Children that are one
// record keep child w.

#include "solvers/genetic_operators.h"
#include "solvers/position_draws.h"

#include <cstdint>

namespace sched {

// The crossover on bare genes for a given segment: child takes `donor`'s
// segment and `base`'s other genes, mapped. child must be neither parent.
void PmxChild(const std::int8_t* base, const std::int8_t* donor, std::int8_t* child, int from, int to, int n);

class DrawnPmxCrossover {
 public:
  template <class Record>
  void operator()(const Record& parent1, const Record& parent2, Record& childV, Record& childW, int n,
                  Rand15& random) const {
    const Segment segment = DrawSegment(random, n);
    PmxChild(parent1.genes.data(), parent2.genes.data(), childV.genes.data(), segment.from, segment.to, n);
    PmxChild(parent2.genes.data(), parent1.genes.data(), childW.genes.data(), segment.from, segment.to, n);
  }
};

static_assert(CrossoverOperator<DrawnPmxCrossover>);

}  // namespace sched
