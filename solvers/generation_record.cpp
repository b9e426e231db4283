#include "solvers/generation_record.h"

namespace sched {

GenerationRecord RecordGeneration(const Population& population, std::int32_t generation,
                                  std::uint32_t milliseconds) {
  const std::int32_t size = population.size();
  Extended sum = 0;
  for (std::int32_t i = 0; i < size; ++i) sum += population[i].cmax;
  return {generation, population[0].cmax, sum / size, population[size - 1].cmax, milliseconds};
}

}  // namespace sched
