/*
 * Checks the GA settings against three rules in a fixed order and returns the first broken one
 * with both numbers. It also words a refusal in Polish and throws it as a RunSettingsError.
 */
#include "solvers/run_settings_check.h"

#include <string>

namespace sched {

std::optional<SettingsRefusal> FindSettingsRefusal(const GaSettings& settings) {
  const std::int32_t pool = settings.parentPoolSize;
  const std::int32_t population = settings.populationSize;
  using Rule = SettingsRefusal::Rule;
  if (pool < 0) return SettingsRefusal{Rule::poolNotNegative, pool, population};
  // Widened to 64 bits so that 3 * pool cannot overflow; for example, pool 1000 and population
  // 3000 give 3000 >= 3000, which is refused.
  if (3 * static_cast<std::int64_t>(pool) >= population) {
    return SettingsRefusal{Rule::threePoolsBelowPopulation, pool, population};
  }
  // Reached only when 3 * pool < population, so pool 0 with population 1 lands here, while
  // population 0 was already refused by the three-pools rule.
  if (population < 2) return SettingsRefusal{Rule::populationAtLeastTwo, pool, population};
  return std::nullopt;
}

std::string PolishRefusalText(const SettingsRefusal& refusal) {
  const std::string prefix = "Nie można uruchomić algorytmu genetycznego: ";
  const std::string pool = std::to_string(refusal.pool);
  const std::string population = std::to_string(refusal.population);
  switch (refusal.rule) {
    case SettingsRefusal::Rule::poolNotNegative:
      return prefix + "pula rodzicielska (" + pool + ") nie może być ujemna.";
    case SettingsRefusal::Rule::threePoolsBelowPopulation:
      return prefix + "potrójna pula rodzicielska musi być mniejsza niż początkowa liczba osobników " + "(3 · " +
             pool + " ≥ " + population + "). Zmień pulę rodzicielską lub liczbę osobników.";
    case SettingsRefusal::Rule::populationAtLeastTwo:
      return prefix + "początkowa liczba osobników (" + population + ") musi wynosić co najmniej 2.";
  }
  // Reached only for a rule value outside the enumerators; the bare prefix is returned.
  return prefix;
}

void CheckRunSettings(const GaSettings& settings) {
  if (const std::optional<SettingsRefusal> refusal = FindSettingsRefusal(settings)) throw RunSettingsError(*refusal);
}

}  // namespace sched
