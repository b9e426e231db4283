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

// One repair pass of child v or w for segment position d: every gene outside
// [from, to) equal to the child's gene at d becomes the job that the mapping
// of `segment` (its own parent's segment) leads to from segment[d], followed
// once in ascending order. The passes change only genes outside the segment,
// so that job is found once per pass, not once per gene replaced.
inline void PmxRepairPass(std::int8_t* child, const std::int8_t* segment, int d, int from, int to, int n) {
  const std::int8_t repeated = child[d];
  std::int8_t val = segment[d];
  for (int q = from; q < to; ++q) {
    if (child[q] == val) val = segment[q];
  }
  for (int x = 0; x < from; ++x) {
    if (child[x] == repeated) child[x] = val;
  }
  for (int x = to; x < n; ++x) {
    if (child[x] == repeated) child[x] = val;
  }
}

// The crossover on bare genes, step for step. The children may be the same
// array (the second child then stands); they must not be parents. Inline, so
// that the generation cycle's pair loop holds it whole.
inline void PmxCrossover(const std::int8_t* parent1, const std::int8_t* parent2, std::int8_t* childV,
                         std::int8_t* childW, int from, int to, int n) {
  for (int x = 0; x < n; ++x) {
    childV[x] = parent1[x];
    childW[x] = parent2[x];
  }
  std::int8_t segment1[kJobCapacity];
  std::int8_t segment2[kJobCapacity];
  for (int q = from; q < to; ++q) {
    segment1[q] = parent1[q];
    segment2[q] = parent2[q];
  }
  for (int q = from; q < to; ++q) {
    childV[q] = segment2[q];
    childW[q] = segment1[q];
  }
  for (int d = from; d < to; ++d) {
    // Child v before and after the segment, then child w: the pass over v
    // comes first whole, as the children may be one array.
    PmxRepairPass(childV, segment1, d, from, to, n);
    PmxRepairPass(childW, segment2, d, from, to, n);
  }
}

class PmxCrossoverOperator {
 public:
  PmxCrossoverOperator(int from, int to) : from_(from), to_(to) {}

  template <class Record>
  void operator()(const Record& parent1, const Record& parent2, Record& childV, Record& childW, int n,
                  Rand15& /*random*/) const {
    PmxCrossover(parent1.genes.data(), parent2.genes.data(), childV.genes.data(), childW.genes.data(), from_, to_, n);
  }

 private:
  int from_;
  int to_;
};

static_assert(CrossoverOperator<PmxCrossoverOperator>);

}  // namespace sched
