/*
 * Copies keeper's segment [from, to) into child, then fills the other positions, left to right,
 * with orderer's remaining genes in orderer's order.
 */
#include "solvers/order_crossover.h"

namespace sched {

void OrderChild(const std::int8_t* keeper, const std::int8_t* orderer, std::int8_t* child, int from, int to, int n) {
  bool inSegment[kJobCapacity] = {};
  for (int q = from; q < to; ++q) {
    child[q] = keeper[q];
    inSegment[keeper[q]] = true;
  }
  int x = from == 0 ? to : 0;
  for (int y = 0; y < n; ++y) {
    if (inSegment[orderer[y]]) continue;
    child[x] = orderer[y];
    ++x;
    // Skip the segment: with from 2 and to 5, positions 0 and 1 fill first, then 5 onward.
    if (x == from) x = to;
  }
}

}  // namespace sched
