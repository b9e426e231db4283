#pragma once
// Settings with which a genetic algorithm run cannot start: the cycles or the
// display would index outside the population.

#include "solvers/ga_settings.h"

namespace sched {

// Refuses a negative pool, 3*pool >= population, a population below 2.
// Throws SettingsError with a Polish message naming the settings and the rule.
void CheckRunSettings(const GaSettings& settings);

}  // namespace sched
