#pragma once
// The names of a study's configurations in its charts: the settings of the
// genetic algorithm that differ between the configurations, each with its
// short Polish name and value, e.g. "pula 500, mutacja 25‰". Settings all
// configurations share say nothing about which line is which and are left
// out. When no setting differs the name is "konfiguracja N"; two
// configurations with the same settings get their number after the name.

#include "solvers/ga_settings.h"

#include <span>
#include <string>
#include <vector>

namespace sched {

// One name per configuration, in the order given; texts in UTF-8.
std::vector<std::string> VariedSettingsLabels(std::span<const GaSettings> configurations);

}  // namespace sched
