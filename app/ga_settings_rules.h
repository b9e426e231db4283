#pragma once
// The genetic algorithm's settings from a file go through the rules of the
// window's parameter fields, and a value the window would correct is refused
// rather than corrected, so a file never means other settings than it says.
// Instance files and study configurations share these rules.
//
// The rules, in the order of the window's fields:
//   populationSize   at least 50                       ("los")
//   generationCount  at least 2                        ("lpokolen")
//   parentPoolSize   10 .. populationSize * 0.2,       ("prodzicielska")
//                    with kEachField for the largest population
//   pmxFrom          0 .. n - 3 for every job count n, ("pmx1")
//                    pmxTo = pmxFrom + 2
//   mutationPerMille any integer                       ("pmutacji")
// The checks call the field rules themselves, so they cannot drift apart.
//
// The pool's upper bound depends on the population: the window keeps the
// pool when the population changes, so a window's state, and the instance
// file saved from it, may hold a pool above it (a run then refuses to
// start). Instance files therefore check each field on its own
// (kEachField); a study, whose configurations must run, checks the bound too.

#include "solvers/ga_settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sched {

enum class GaSettingsCheck { kEachField, kWholeRun };

// The first rule `settings` breaks, as "populationSize -5 breaks the rule
// "at least 50" (the window would make it 5000)", or nothing.
std::optional<std::string> BrokenGaSettingsRule(const GaSettings& settings, const std::vector<std::int32_t>& jobCounts,
                                                GaSettingsCheck check);

}  // namespace sched
