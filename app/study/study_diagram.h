#pragma once
// The critical-difference diagram of a study's configurations for one
// method of the genetic algorithm, as the study window exports it: the
// configurations compared as configuration_comparison.h compares them (the
// Friedman test over the instances, the Nemenyi critical difference at
// alpha), each labelled "k: <the settings in which the configurations
// differ>" (varied_settings_label.h), so that a label names the row of the
// table it stands for.

#include "app/caption_language.h"
#include "app/study/critical_difference_svg.h"
#include "app/study/study_summary.h"
#include "solvers/ga_settings.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sched {

// Nothing when `method` was not recorded, or when there are fewer than two
// configurations or no instance that all of them ran on (no Friedman test).
std::optional<CriticalDifferenceDiagram> StudyDiagram(std::span<const GaSettings> configurations,
                                                      const std::vector<ComparedValues>& compared,
                                                      const std::string& method, CaptionLanguage language,
                                                      double alpha = 0.05);

}  // namespace sched
