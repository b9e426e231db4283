#pragma once
// One generation cycle over the sorted population (N records, pool M, H = M/2
// pairs, n jobs). For each pair c = 0 .. H-1, in order:
//   r1: second parent p2 = 2c + 1 + floor(r1*H/32768)
//   r2, r3: child slots v, w = 3M + floor(r*(N-3M)/32768) (may be equal)
//   v := copy of c, w := copy of p2, segments exchanged, both repaired (PMX)
//   r4: if floor(r4*1000/32768) < mutationPerMille, swap genes 1,2 of v and
//       genes n-2,n-1 of w
//   v and w evaluated
// then the whole population is sorted. Parents (index <= 3H-2) are never child
// slots (>= 3M), so every pair reads the ranking the previous sort left.

#include "model/job_instance.h"
#include "model/rand15.h"
#include "solvers/ga_settings.h"
#include "solvers/population.h"
#include "model/run_control.h"

#include <cstdint>

namespace sched {

// Partially mapped crossover of two parents into children v and w over the
// segment [from, to): copies, segment exchange and repair, step for step. The
// children may be the same record (the second child then stands); they must
// not be parents.
void PmxCrossover(const std::int8_t* parent1, const std::int8_t* parent2, std::int8_t* childV, std::int8_t* childW,
                  int from, int to, int n);

// Runs one cycle; 4*H draws.
void RunGenerationCycle(const JobInstance& instance, const GaSettings& settings, Rand15& random,
                        Population& population, RunControl* control = nullptr);

}  // namespace sched
