#include "app/study/configuration_rules.h"

#include "app/conversions.h"
#include "app/field_rules.h"
#include "app/settings_refusal_text.h"
#include "app/study/study_definition.h"
#include "app/study/study_error.h"
#include "solvers/run_settings_check.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace sched {

namespace {

std::string Label(std::size_t index) { return "configurations[" + std::to_string(index) + "]"; }

// What a field rule made of a value: the text it wrote into `field`, or
// nothing when it took the value as typed.
std::optional<std::string> Correction(const FieldWrites& writes, FieldId field) {
  for (const FieldText& write : writes) {
    if (write.field == field) return write.text;
  }
  return std::nullopt;
}

[[noreturn]] void Refuse(std::size_t index, const std::string& setting, std::int32_t value, const std::string& rule,
                         const std::string& corrected) {
  throw StudyError(Label(index) + ": " + setting + " " + std::to_string(value) + " breaks the rule \"" + rule +
                   "\" (the window would make it " + corrected + ")");
}

}  // namespace

void CheckConfiguration(const GaSettings& settings, std::size_t index, const std::vector<std::int32_t>& jobCounts) {
  GaSettings window;
  if (const auto c = Correction(PopulationSizeRule(IntToStr(settings.populationSize), window), FieldId::los)) {
    Refuse(index, "populationSize", settings.populationSize, "at least 50", *c);
  }
  if (const auto c = Correction(GenerationCountRule(IntToStr(settings.generationCount), window), FieldId::lpokolen)) {
    Refuse(index, "generationCount", settings.generationCount, "at least 2", *c);
  }
  if (const auto c = Correction(ParentPoolRule(IntToStr(settings.parentPoolSize), window), FieldId::prodzicielska)) {
    Refuse(index, "parentPoolSize", settings.parentPoolSize, "from 10 to 0.2 x populationSize", *c);
  }
  if (settings.pmxTo != static_cast<std::int32_t>(static_cast<std::int64_t>(settings.pmxFrom) + 2)) {
    throw StudyError(Label(index) + ": pmxTo " + std::to_string(settings.pmxTo) + " must be pmxFrom + 2 = " +
                     std::to_string(static_cast<std::int64_t>(settings.pmxFrom) + 2));
  }
  for (const std::int32_t n : jobCounts) {
    // The pmx1 rule also refuses a pmxFrom equal to the field's previous
    // pmxTo; a study has no previous value, so that one is set out of reach.
    window.pmxTo = -1;
    if (const auto c = Correction(CrossoverStartRule(IntToStr(settings.pmxFrom), window, n), FieldId::pmx1)) {
      Refuse(index, "pmxFrom", settings.pmxFrom, "from 0 to n - 3 for n = " + std::to_string(n) + " jobs", *c);
    }
  }
  MutationChanceRule(IntToStr(settings.mutationPerMille), window);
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
