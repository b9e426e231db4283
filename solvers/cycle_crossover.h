#pragma once
// Cycle crossover (CX). Draws nothing: the cycles of two parents are fixed,
// and there is no choice to make. A cycle starts at the lowest position no
// earlier cycle holds, and goes from position x to the position where the
// first parent has the second parent's gene at x, until it returns. Child v
// takes the cycles numbered 0, 2, 4, ... from the first parent and the others
// from the second; child w the reverse. Every position of a child thus holds
// the gene one of the parents has there. Equal parents give copies; children
// that are one record keep child w.

#include "solvers/genetic_operators.h"

#include <cstdint>

namespace sched {

// The crossover on bare genes. The children may be one array (the second
// child then stands); they must not be parents.
void CycleCrossover(const std::int8_t* parent1, const std::int8_t* parent2, std::int8_t* childV, std::int8_t* childW,
                    int n);

class CycleCrossoverOperator {
 public:
  template <class Record>
  void operator()(const Record& parent1, const Record& parent2, Record& childV, Record& childW, int n,
                  Rand15& /*random*/) const {
    CycleCrossover(parent1.genes.data(), parent2.genes.data(), childV.genes.data(), childW.genes.data(), n);
  }
};

static_assert(CrossoverOperator<CycleCrossoverOperator>);

}  // namespace sched
