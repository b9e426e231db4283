#pragma once
// A study's configurations go through the rules of the window's parameter
// fields (ga_settings_rules.h, every rule including the pool's bound by the
// population), then the run's own check. The message names the
// configuration, the setting, the rule and the value the window would have
// made of it.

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
