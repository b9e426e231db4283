/*
 * Builds one generation's log entry from a population already sorted by makespan. Best and worst
 * are read from its two ends, and the mean is summed in extended precision.
 */
#include "solvers/generation_record.h"

namespace sched {

template <class Record>
GenerationRecord RecordGeneration(const PopulationOf<Record>& population, std::int32_t generation,
                                  std::uint32_t milliseconds) {
  const std::int32_t size = population.size();
  Extended sum = 0;
  for (std::int32_t i = 0; i < size; ++i) sum += population[i].cmax;
  // Needs size of at least 1. For example, cmax values 10, 12 and 17 give best 10, mean 13 and
  // worst 17.
  return {generation, population[0].cmax, sum / size, population[size - 1].cmax, milliseconds};
}

template GenerationRecord RecordGeneration<Individual>(const Population&, std::int32_t, std::uint32_t);
template GenerationRecord RecordGeneration<WideIndividual>(const WidePopulation&, std::int32_t, std::uint32_t);

}  // namespace sched
