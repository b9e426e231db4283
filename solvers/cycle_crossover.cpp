/*
 * Builds the first parent's inverse, walks the parents' cycles with it and gives alternate cycles
 * to each child from alternating parents.
 */
#include "solvers/cycle_crossover.h"

namespace sched {

void CycleCrossover(const std::int8_t* parent1, const std::int8_t* parent2, std::int8_t* childV, std::int8_t* childW,
                    int n) {
  int placeInFirst[kJobCapacity];
  for (int x = 0; x < n; ++x) placeInFirst[parent1[x]] = x;
  // fromFirst[x]: child v takes position x from the first parent.
  bool fromFirst[kJobCapacity];
  bool assigned[kJobCapacity] = {};
  bool evenCycle = true;
  for (int start = 0; start < n; ++start) {
    if (assigned[start]) continue;
    int x = start;
    do {
      assigned[x] = true;
      fromFirst[x] = evenCycle;
      // Example: parents [0,1,2] and [1,0,2] give the cycles {0,1} and {2}, so child v is [0,1,2]
      // and child w is [1,0,2].
      x = placeInFirst[parent2[x]];
    } while (x != start);
    evenCycle = !evenCycle;
  }
  for (int x = 0; x < n; ++x) childV[x] = fromFirst[x] ? parent1[x] : parent2[x];
  // Child w is written after child v, so when both point to one array, child w stands.
  for (int x = 0; x < n; ++x) childW[x] = fromFirst[x] ? parent2[x] : parent1[x];
}

}  // namespace sched
