#pragma once
// Partially mapped crossover (PMX) over the fixed segment [from, to) of the
// settings. Draws nothing. Child v starts as the first parent, child w as the
// second; the two segments are exchanged; then, for each segment position D
// in ascending order, four repair passes run: child v before the segment,
// child v after it, child w before it, child w after it. A pass replaces every
// gene equal to the child's gene D by following the mapping of the child's
// own parent's segment once, in ascending order. With the two-position
// segment every child of two permutations is a permutation.

#include "solvers/genetic_operators.h"

#include <cstdint>

namespace sched {

// The crossover on bare genes, step for step. The children may be the same
// array (the second child then stands); they must not be parents.
void PmxCrossover(const std::int8_t* parent1, const std::int8_t* parent2, std::int8_t* childV, std::int8_t* childW,
                  int from, int to, int n);

class PmxCrossoverOperator {
 public:
  PmxCrossoverOperator(int from, int to) : from_(from), to_(to) {}

  void operator()(const Individual& parent1, const Individual& parent2, Individual& childV, Individual& childW, int n,
                  Rand15& /*random*/) const {
    PmxCrossover(parent1.genes.data(), parent2.genes.data(), childV.genes.data(), childW.genes.data(), from_, to_, n);
  }

 private:
  int from_;
  int to_;
};

static_assert(CrossoverOperator<PmxCrossoverOperator>);

}  // namespace sched
