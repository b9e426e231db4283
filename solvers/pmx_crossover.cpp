#include "solvers/pmx_crossover.h"

namespace sched {

namespace {

// For every gene of `child` outside [from, to) that repeats the gene at
// segment position d, follows the mapping of `segment` once in ascending
// order and writes the job it ends on.
void RepairPass(std::int8_t* child, const std::int8_t* segment, int d, int from, int to, int xBegin, int xEnd) {
  for (int x = xBegin; x < xEnd; ++x) {
    if (child[x] != child[d]) continue;
    std::int8_t val = segment[d];
    for (int q = from; q < to; ++q) {
      if (child[q] == val) val = segment[q];
    }
    child[x] = val;
  }
}

}  // namespace

void PmxCrossover(const std::int8_t* parent1, const std::int8_t* parent2, std::int8_t* childV, std::int8_t* childW,
                  int from, int to, int n) {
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
    RepairPass(childV, segment1, d, from, to, 0, from);
    RepairPass(childV, segment1, d, from, to, to, n);
    RepairPass(childW, segment2, d, from, to, 0, from);
    RepairPass(childW, segment2, d, from, to, to, n);
  }
}

}  // namespace sched
