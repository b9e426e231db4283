#include "app/study/configuration_rules.h"

#include "app/ga_settings_rules.h"
#include "app/ga_settings_table.h"
#include "app/settings_refusal_text.h"
#include "app/study/study_definition.h"
#include "app/study/study_error.h"
#include "solvers/run_settings_check.h"

#include <map>
#include <string>
#include <vector>

namespace sched {

namespace {

std::string Label(std::size_t index) { return "configurations[" + std::to_string(index) + "]"; }

}  // namespace

void CheckConfiguration(const GaSettings& settings, std::size_t index, const std::vector<std::int32_t>& jobCounts) {
  if (const auto broken = BrokenGaSettingsRule(settings, jobCounts, GaSettingsCheck::kWholeRun)) {
    throw StudyError(Label(index) + ": " + *broken);
  }
  // The rules above keep 3 x pool below the population; the run's own check
  // stays the last word.
  if (const std::optional<SettingsRefusal> refusal = FindSettingsRefusal(settings)) {
    throw StudyError(Label(index) + ": " + EnglishRefusalText(*refusal));
  }
}

void CheckDistinctConfigurations(const std::vector<GaSettings>& configurations) {
  // Every setting of the table makes the key, so a setting added there
  // tells configurations apart without a change here.
  std::map<std::vector<std::int32_t>, std::size_t> seen;
  for (std::size_t i = 0; i < configurations.size(); ++i) {
    std::vector<std::int32_t> key;
    for (const GaSettingRow& row : GaSettingRows()) key.push_back(row.get(configurations[i]));
    const auto [at, inserted] = seen.emplace(std::move(key), i);
    if (!inserted) throw StudyError(Label(i) + " repeats " + Label(at->second));
  }
}

}  // namespace sched
