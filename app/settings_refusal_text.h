#pragma once
// A refusal of genetic algorithm settings (solvers/run_settings_check.h) in
// English, for the command line and study files; the window words the same
// refusal in Polish.

#include "solvers/run_settings_check.h"

#include <string>

namespace sched {

// "the genetic algorithm cannot run: three times the parent pool must be less
// than the population (3 * 40 >= 100)", with no full stop at the end.
std::string EnglishRefusalText(const SettingsRefusal& refusal);

}  // namespace sched
