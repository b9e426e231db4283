#include "app/study/configuration_rules.h"

#include "app/ga_settings_rules.h"
#include "app/settings_refusal_text.h"
#include "app/study/study_definition.h"
#include "app/study/study_error.h"
#include "solvers/run_settings_check.h"

#include <map>
#include <string>
#include <tuple>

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
  using Key = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t>;
  std::map<Key, std::size_t> seen;
  for (std::size_t i = 0; i < configurations.size(); ++i) {
    const GaSettings& s = configurations[i];
    const Key key{s.populationSize, s.generationCount, s.parentPoolSize, s.pmxFrom, s.mutationPerMille};
    const auto [at, inserted] = seen.emplace(key, i);
    if (!inserted) throw StudyError(Label(i) + " repeats " + Label(at->second));
  }
}

}  // namespace sched
