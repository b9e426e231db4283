#include "app/ga_settings_rules.h"

#include "app/conversions.h"
#include "app/field_rules.h"

#include <limits>

namespace sched {

namespace {

// What a field rule made of a value: the text it wrote into `field`, or
// nothing when it took the value as typed.
std::optional<std::string> Correction(const FieldWrites& writes, FieldId field) {
  for (const FieldText& write : writes) {
    if (write.field == field) return write.text;
  }
  return std::nullopt;
}

std::string Broken(const std::string& setting, std::int32_t value, const std::string& rule,
                   const std::optional<std::string>& corrected) {
  std::string text = setting + " " + std::to_string(value) + " breaks the rule \"" + rule + "\"";
  if (corrected) text += " (the window would make it " + *corrected + ")";
  return text;
}

}  // namespace

std::optional<std::string> BrokenGaSettingsRule(const GaSettings& settings, const std::vector<std::int32_t>& jobCounts,
                                                GaSettingsCheck check) {
  GaSettings window;
  if (const auto c = Correction(PopulationSizeRule(IntToStr(settings.populationSize), window), FieldId::los)) {
    return Broken("populationSize", settings.populationSize, "at least 50", c);
  }
  if (const auto c = Correction(GenerationCountRule(IntToStr(settings.generationCount), window), FieldId::lpokolen)) {
    return Broken("generationCount", settings.generationCount, "at least 2", c);
  }
  if (check == GaSettingsCheck::kWholeRun) {
    if (const auto c = Correction(ParentPoolRule(IntToStr(settings.parentPoolSize), window), FieldId::prodzicielska)) {
      return Broken("parentPoolSize", settings.parentPoolSize, "from 10 to 0.2 x populationSize", c);
    }
  } else {
    // Checked against the largest population: refused is a pool that the
    // window would correct whatever the population.
    window.populationSize = std::numeric_limits<std::int32_t>::max();
    if (Correction(ParentPoolRule(IntToStr(settings.parentPoolSize), window), FieldId::prodzicielska)) {
      return Broken("parentPoolSize", settings.parentPoolSize, "from 10 to 0.2 x populationSize for some population",
                    std::nullopt);
    }
  }
  if (settings.pmxTo != static_cast<std::int32_t>(static_cast<std::int64_t>(settings.pmxFrom) + 2)) {
    return "pmxTo " + std::to_string(settings.pmxTo) + " must be pmxFrom + 2 = " +
           std::to_string(static_cast<std::int64_t>(settings.pmxFrom) + 2);
  }
  for (const std::int32_t n : jobCounts) {
    // The pmx1 rule also refuses a pmxFrom equal to the field's previous
    // pmxTo; a file has no previous value, so that one is set out of reach.
    window.pmxTo = -1;
    if (const auto c = Correction(CrossoverStartRule(IntToStr(settings.pmxFrom), window, n), FieldId::pmx1)) {
      return Broken("pmxFrom", settings.pmxFrom, "from 0 to n - 3 for n = " + std::to_string(n) + " jobs", c);
    }
  }
  MutationChanceRule(IntToStr(settings.mutationPerMille), window);
  return std::nullopt;
}

}  // namespace sched
