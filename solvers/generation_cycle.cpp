#include "solvers/generation_cycle.h"

#include "model/makespan.h"
#include "solvers/genetic_operator_table.h"
#include "solvers/population_sort.h"

#include <utility>
#include <variant>

namespace sched {

namespace {

// The pairs of one cycle with the operators known at compile time, so that
// each pair calls them directly. The operators come by value: copies of their
// own that nothing else can reach stay in registers across the pair loop. The
// base rule's makespan is inlined here (a variant kind's goes out of line).
template <class Record, ParentSelectionOperator Selection, CrossoverOperator Cross, MutationOperator Mutate>
void RunPairs(const Selection select, const Cross cross, const Mutate mutate, const JobInstance& instance,
              Rand15& random, PopulationOf<Record>& population, RunControl* control) {
  const int n = instance.jobCount;
  const std::int64_t pairs = select.pairCount();
  for (std::int64_t c = 0; c < pairs; ++c) {
    if ((c & 0xFFFF) == 0xFFFF && control != nullptr && control->CancelRequested()) throw RunCancelled();
    const Mating mating = select(c, random);
    Record& childV = population.SlotToRewrite(mating.childV);
    Record& childW = population.SlotToRewrite(mating.childW);
    cross(std::as_const(population)[mating.first], std::as_const(population)[mating.second], childV, childW, n,
          random);
    mutate(childV, childW, n, random);
    childV.cmax = MakespanOfSequence(instance, childV.genes.data(), n);
    childW.cmax = MakespanOfSequence(instance, childW.genes.data(), n);
    // The sort that ends the cycle takes the new makespans from the pairs.
    population.MakespanRewritten(mating.childV);
    population.MakespanRewritten(mating.childW);
  }
}

}  // namespace

template <class Record>
void RunGenerationPairs(const JobInstance& instance, const GaSettings& settings, Rand15& random,
                        PopulationOf<Record>& population, RunControl* control) {
  const ChosenOperators chosen = MakeOperators(settings);
  std::visit([&](const auto& select, const auto& cross,
                 const auto& mutate) { RunPairs(select, cross, mutate, instance, random, population, control); },
             chosen.selection, chosen.crossover, chosen.mutation);
}

template <class Record>
void RunGenerationCycle(const JobInstance& instance, const GaSettings& settings, Rand15& random,
                        PopulationOf<Record>& population, RunControl* control) {
  RunGenerationPairs(instance, settings, random, population, control);
  SortPopulation(population, control);
}

template void RunGenerationPairs<Individual>(const JobInstance&, const GaSettings&, Rand15&, Population&,
                                             RunControl*);
template void RunGenerationPairs<WideIndividual>(const JobInstance&, const GaSettings&, Rand15&, WidePopulation&,
                                                 RunControl*);
template void RunGenerationCycle<Individual>(const JobInstance&, const GaSettings&, Rand15&, Population&,
                                             RunControl*);
template void RunGenerationCycle<WideIndividual>(const JobInstance&, const GaSettings&, Rand15&, WidePopulation&,
                                                 RunControl*);

}  // namespace sched
