/*
 * Builds a critical difference diagram for one method. It finds that method's compared values,
 * compares the configurations at the given alpha, and labels each configuration by its index and
 * the settings that vary among all of them.
 */
#include "app/study/study_diagram.h"

#include "app/study/configuration_comparison.h"
#include "app/study/varied_settings_label.h"

#include <algorithm>

namespace sched {

std::optional<CriticalDifferenceDiagram> StudyDiagram(std::span<const GaSettings> configurations,
                                                      const std::vector<ComparedValues>& compared,
                                                      const std::string& method, CaptionLanguage language,
                                                      double alpha) {
  const auto values = std::find_if(compared.begin(), compared.end(),
                                   [&method](const ComparedValues& v) { return v.method == method; });
  // If the method has no values, or the comparison yields no Friedman result, the function returns
  // no diagram rather than throwing.
  if (values == compared.end()) return std::nullopt;
  const ConfigurationComparison comparison = CompareConfigurations(*values, {.alpha = alpha});
  if (!comparison.friedman) return std::nullopt;
  const std::vector<std::string> varied = VariedSettingsLabels(configurations, language);
  std::vector<std::string> labels;
  // Label i pairs the configuration's index with its entry in varied, for example "3: " followed
  // by that text, so labels follow the order of configurations.
  for (std::size_t i = 0; i < configurations.size(); ++i) labels.push_back(std::to_string(i) + ": " + varied[i]);
  return DiagramOf(comparison, std::move(labels));
}

}  // namespace sched
