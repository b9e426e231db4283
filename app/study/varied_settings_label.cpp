#include "app/study/varied_settings_label.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace sched {

namespace {

struct SettingName {
  std::int32_t GaSettings::*member;
  const char* before;  // the name, then a space
  const char* after;   // the unit written after the value
};

// In the order of the study editor's fields.
constexpr SettingName kSettingNames[] = {
    {&GaSettings::populationSize, "populacja ", ""},  {&GaSettings::generationCount, "pokolenia ", ""},
    {&GaSettings::parentPoolSize, "pula ", ""},       {&GaSettings::pmxFrom, "PMX od ", ""},
    {&GaSettings::pmxTo, "PMX do ", ""},              {&GaSettings::mutationPerMille, "mutacja ", "‰"},
};

}  // namespace

std::vector<std::string> VariedSettingsLabels(std::span<const GaSettings> configurations) {
  std::vector<const SettingName*> varied;
  for (const SettingName& setting : kSettingNames) {
    const bool differs = std::any_of(configurations.begin(), configurations.end(), [&](const GaSettings& s) {
      return s.*setting.member != configurations.front().*setting.member;
    });
    if (differs) varied.push_back(&setting);
  }
  std::vector<std::string> labels;
  labels.reserve(configurations.size());
  for (std::size_t c = 0; c < configurations.size(); ++c) {
    std::string label;
    for (const SettingName* setting : varied) {
      if (!label.empty()) label += ", ";
      label += setting->before + std::to_string(configurations[c].*setting->member) + setting->after;
    }
    labels.push_back(label.empty() ? "konfiguracja " + std::to_string(c) : std::move(label));
  }
  std::map<std::string, int> uses;
  for (const std::string& label : labels) ++uses[label];
  for (std::size_t c = 0; c < labels.size(); ++c) {
    if (uses[labels[c]] > 1) labels[c] += " (konfiguracja " + std::to_string(c) + ")";
  }
  return labels;
}

}  // namespace sched
