#pragma once
// Order crossover (OX). Draws, in order (solvers/position_draws.h):
//   r, s: the segment [from, to) = DrawSegment(random, n), two cut points
//         among 0 .. n, the smaller one `from`.
// Child v keeps the first parent's segment in place; the positions outside
// it, left to right (0 .. from-1, then to .. n-1), take the second parent's
// genes that the segment does not hold, in the second parent's order from
// position 0. Child w is the same with the parents' roles exchanged, on the
// same segment. Children that are one record keep child w.

#include "solvers/genetic_operators.h"
#include "solvers/position_draws.h"

#include <cstdint>

namespace sched {

// The crossover on bare genes for a given segment: child keeps `keeper`'s
// segment and the rest in `orderer`'s order. child must be neither parent.
void OrderChild(const std::int8_t* keeper, const std::int8_t* orderer, std::int8_t* child, int from, int to, int n);

class OrderCrossover {
 public:
  template <class Record>
  void operator()(const Record& parent1, const Record& parent2, Record& childV, Record& childW, int n,
                  Rand15& random) const {
    const Segment segment = DrawSegment(random, n);
    OrderChild(parent1.genes.data(), parent2.genes.data(), childV.genes.data(), segment.from, segment.to, n);
    OrderChild(parent2.genes.data(), parent1.genes.data(), childW.genes.data(), segment.from, segment.to, n);
  }
};

static_assert(CrossoverOperator<OrderCrossover>);

}  // namespace sched
