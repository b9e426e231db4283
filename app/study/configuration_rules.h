#pragma once
// A study's configurations go through the rules of the window's parameter
// fields, and a value the window would correct is refused rather than
// corrected: a corrected grid point would silently repeat or rename another
// configuration. The message names the configuration, the setting, the rule
// and the value the window would have made of it.
//
// The rules, in the order of the window's fields:
//   populationSize   at least 50                       ("los")
//   generationCount  at least 2                        ("lpokolen")
//   parentPoolSize   10 .. populationSize * 0.2         ("prodzicielska")
//   pmxFrom          0 .. n - 3 for every job count n of the study's
//                    instances, pmxTo = pmxFrom + 2     ("pmx1")
//   mutationPerMille any integer                       ("pmutacji")
// The checks call the field rules themselves, so they cannot drift apart.

#include "solvers/ga_settings.h"

#include <cstdint>
#include <vector>

namespace sched {

// Throws StudyError for the first rule that `settings` breaks. `index` is the
// configuration's 0-based index, shown as configurations[index].
void CheckConfiguration(const GaSettings& settings, std::size_t index, const std::vector<std::int32_t>& jobCounts);

// Throws StudyError when two configurations are equal (they would be one
// configuration run twice under two names).
void CheckDistinctConfigurations(const std::vector<GaSettings>& configurations);

}  // namespace sched
