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
// These are the draws of the default operators (settings.operators all 0):
// r1..r3 are the parent selection (solvers/ranked_pair_selection.h), the copy
// and repair the crossover (solvers/pmx_crossover.h), r4 the mutation
// (solvers/pair_swap_mutation.h). Other operators from
// solvers/genetic_operator_table.h take their places in the same order:
// selection, crossover, mutation, evaluation of v then w.
// The record type is either of model/job_instance.h; the draws and results
// do not depend on it.

#include "model/job_instance.h"
#include "model/rand15.h"
#include "solvers/ga_settings.h"
#include "solvers/population.h"
#include "model/run_control.h"

#include <cstdint>

namespace sched {

// Runs one cycle; 4*H draws with the default operators. Throws
// std::out_of_range when settings.operators names no operator.
template <class Record>
void RunGenerationCycle(const JobInstance& instance, const GaSettings& settings, Rand15& random,
                        PopulationOf<Record>& population, RunControl* control = nullptr);

// The pairs of one cycle alone, without the sort that ends it: RunGenerationCycle
// is this followed by SortPopulation. For measuring the two apart.
template <class Record>
void RunGenerationPairs(const JobInstance& instance, const GaSettings& settings, Rand15& random,
                        PopulationOf<Record>& population, RunControl* control = nullptr);

}  // namespace sched
