#include "solvers/run_settings_check.h"

#include "model/errors.h"

#include <cstdint>
#include <string>

namespace sched {

void CheckRunSettings(const GaSettings& settings) {
  const std::int64_t pool = settings.parentPoolSize;
  const std::int64_t population = settings.populationSize;
  const std::string prefix = "Nie można uruchomić algorytmu genetycznego: ";
  if (pool < 0) {
    throw SettingsError(prefix + "pula rodzicielska (" + std::to_string(pool) + ") nie może być ujemna.");
  }
  if (3 * pool >= population) {
    throw SettingsError(prefix + "potrójna pula rodzicielska musi być mniejsza niż początkowa liczba osobników " +
                        "(3 · " + std::to_string(pool) + " ≥ " + std::to_string(population) +
                        "). Zmień pulę rodzicielską lub liczbę osobników.");
  }
  if (population < 2) {
    throw SettingsError(prefix + "początkowa liczba osobników (" + std::to_string(population) +
                        ") musi wynosić co najmniej 2.");
  }
}

}  // namespace sched
