#pragma once
// The three seams of a generation cycle. For each pair of a cycle the cycle
// asks, in this order:
//   1. the parent selection for a Mating: both parents and both child slots;
//   2. the crossover to write the two children from the two parents;
//   3. the mutation to change the two children;
// and then evaluates both children. An operator is a small value made once per
// cycle from the settings (see genetic_operator_table.h); its header states
// the draws it makes, in order. The cycle dispatches on the chosen operators
// once per cycle, not per pair, so the pair loop calls them directly.

#include "model/job_instance.h"
#include "model/rand15.h"

#include <concepts>
#include <cstdint>

namespace sched {

// Indices into the population for one pair. The child slots may be equal;
// they are never parents of the same cycle.
struct Mating {
  std::int64_t first;
  std::int64_t second;
  std::int64_t childV;
  std::int64_t childW;
};

// pair: 0 .. pairCount()-1, asked in ascending order.
template <class T>
concept ParentSelectionOperator = requires(const T op, std::int64_t pair, Rand15& random) {
  { op.pairCount() } -> std::same_as<std::int64_t>;
  { op(pair, random) } -> std::same_as<Mating>;
};

// Writes the first n genes of both children from the first n genes of both
// parents. The children may be the same record (the second child then
// stands); they are never parents.
// Both record types (model/job_instance.h) are taken.
template <class T>
concept CrossoverOperator = requires(const T op, const Individual& parent, Individual& child,
                                     const WideIndividual& wideParent, WideIndividual& wideChild, int n,
                                     Rand15& random) {
  { op(parent, parent, child, child, n, random) } -> std::same_as<void>;
  { op(wideParent, wideParent, wideChild, wideChild, n, random) } -> std::same_as<void>;
};

// Changes the first n genes of the children of one pair (possibly one record).
template <class T>
concept MutationOperator = requires(const T op, Individual& child, WideIndividual& wideChild, int n, Rand15& random) {
  { op(child, child, n, random) } -> std::same_as<void>;
  { op(wideChild, wideChild, n, random) } -> std::same_as<void>;
};

}  // namespace sched
