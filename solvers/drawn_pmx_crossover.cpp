#include "solvers/drawn_pmx_crossover.h"

namespace sched {

void PmxChild(const std::int8_t* base, const std::int8_t* donor, std::int8_t* child, int from, int to, int n) {
  // segmentPlace[g]: where gene g stands in the donor's segment, -1 outside it.
  int segmentPlace[kJobCapacity];
  for (int g = 0; g < n; ++g) segmentPlace[g] = -1;
  for (int q = from; q < to; ++q) {
    child[q] = donor[q];
    segmentPlace[donor[q]] = q;
  }
  for (int x = 0; x < n; ++x) {
    if (x == from) {
      x = to - 1;
      continue;
    }
    std::int8_t gene = base[x];
    while (segmentPlace[gene] >= 0) gene = base[segmentPlace[gene]];
    child[x] = gene;
  }
}

}  // namespace sched
