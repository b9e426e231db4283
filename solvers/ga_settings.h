#pragma once
// The genetic algorithm's settings, as the parameter fields set them.

#include <cstdint>

namespace sched {

// The operators a generation cycle uses: row indices into the tables of
// solvers/genetic_operator_table.h. Row 0 of each table is the program's own
// scheme, so the defaults give the program's draws and results.
struct GaOperators {
  std::int32_t selection = 0;
  std::int32_t crossover = 0;
  std::int32_t mutation = 0;

  bool operator==(const GaOperators&) const = default;
};

struct GaSettings {
  std::int32_t populationSize = 5000;   // N
  std::int32_t generationCount = 20;
  std::int32_t parentPoolSize = 1000;   // M: M/2 pairs per cycle, children at 3M and above
  std::int32_t pmxFrom = 4;             // first crossover position, inclusive
  std::int32_t pmxTo = 6;               // end of the crossover segment, exclusive
  std::int32_t mutationPerMille = 10;
  GaOperators operators{};
  std::int32_t tournamentSize = 2;      // k of the tournament selection; other selections ignore it

  bool operator==(const GaSettings&) const = default;
};

}  // namespace sched
