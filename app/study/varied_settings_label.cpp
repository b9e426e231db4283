/*
 * Names a study's configurations by the settings in which they differ. VariedSettings compares
 * each settings-table row's value in every configuration with the first one's.
 * VariedSettingsLabels joins each varied row's short name, value and unit per configuration, and
 * numbers any label that repeats.
 */
#include "app/study/varied_settings_label.h"

#include <algorithm>
#include <map>

namespace sched {

std::vector<const GaSettingRow*> VariedSettings(std::span<const GaSettings> configurations) {
  std::vector<const GaSettingRow*> varied;
  for (const GaSettingRow& row : GaSettingRows()) {
    // With an empty span, any_of returns false without calling front(), so no row counts as
    // varied.
    const bool differs = std::any_of(configurations.begin(), configurations.end(), [&](const GaSettings& s) {
      return row.get(s) != row.get(configurations.front());
    });
    if (differs) varied.push_back(&row);
  }
  return varied;
}

std::vector<std::string> VariedSettingsLabels(std::span<const GaSettings> configurations, CaptionLanguage language) {
  const std::vector<const GaSettingRow*> varied = VariedSettings(configurations);
  const std::string configuration = language == CaptionLanguage::english ? "configuration " : "konfiguracja ";
  std::vector<std::string> labels;
  labels.reserve(configurations.size());
  for (std::size_t c = 0; c < configurations.size(); ++c) {
    std::string label;
    for (const GaSettingRow* row : varied) {
      if (!label.empty()) label += ", ";
      label.append(ShortName(*row, language)).append(" ");
      label += SettingValueText(*row, row->get(configurations[c]));
      label += row->unit;
    }
    labels.push_back(label.empty() ? configuration + std::to_string(c) : std::move(label));
  }
  // Counting before suffixing marks every copy of a repeated label, the first included: two "pool
  // 500" become "pool 500 (configuration 0)" and "pool 500 (configuration 1)".
  std::map<std::string, int> uses;
  for (const std::string& label : labels) ++uses[label];
  for (std::size_t c = 0; c < labels.size(); ++c) {
    if (uses[labels[c]] > 1) labels[c] += " (" + configuration + std::to_string(c) + ")";
  }
  return labels;
}

}  // namespace sched
