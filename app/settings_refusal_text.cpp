#include "app/settings_refusal_text.h"

namespace sched {

std::string EnglishRefusalText(const SettingsRefusal& refusal) {
  const std::string prefix = "the genetic algorithm cannot run: ";
  const std::string pool = std::to_string(refusal.pool);
  const std::string population = std::to_string(refusal.population);
  switch (refusal.rule) {
    case SettingsRefusal::Rule::poolNotNegative:
      return prefix + "the parent pool (" + pool + ") cannot be negative";
    case SettingsRefusal::Rule::threePoolsBelowPopulation:
      return prefix + "three times the parent pool must be less than the population (3 * " + pool +
             " >= " + population + ")";
    case SettingsRefusal::Rule::populationAtLeastTwo:
      return prefix + "the population (" + population + ") must be at least 2";
  }
  return prefix;
}

}  // namespace sched
