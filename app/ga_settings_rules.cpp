#include "app/ga_settings_rules.h"

#include "app/conversions.h"
#include "app/field_rules.h"
#include "app/settings_refusal_text.h"

#include <charconv>
#include <limits>

namespace sched {

namespace {

using Rule = GaSettingsBreak::Rule;

// What a field rule made of a value: the text it wrote into `field`, or
// nothing when it took the value as typed.
std::optional<std::string> Correction(const FieldWrites& writes, FieldId field) {
  for (const FieldText& write : writes) {
    if (write.field == field) return write.text;
  }
  return std::nullopt;
}

std::int64_t Whole(const std::string& text) {
  std::int64_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

std::optional<GaSettingsBreak> PopulationSizeBreak(std::int32_t population) {
  GaSettings window;
  const auto c = Correction(PopulationSizeRule(IntToStr(population), window), FieldId::los);
  if (!c) return std::nullopt;
  return GaSettingsBreak{Rule::populationAtLeast50, population, population, 0, 50, c};
}

std::optional<GaSettingsBreak> GenerationCountBreak(std::int32_t generationCount) {
  GaSettings window;
  const auto c = Correction(GenerationCountRule(IntToStr(generationCount), window), FieldId::lpokolen);
  if (!c) return std::nullopt;
  return GaSettingsBreak{Rule::generationsAtLeast2, generationCount, 0, 0, 2, c};
}

std::optional<GaSettingsBreak> ParentPoolBreak(std::int32_t pool, std::int32_t population) {
  GaSettings window;
  window.populationSize = population;
  const auto c = Correction(ParentPoolRule(IntToStr(pool), window), FieldId::prodzicielska);
  if (!c) return std::nullopt;
  // The window's correction is the bound itself: 0.2 x population, truncated.
  return GaSettingsBreak{Rule::poolFrom10ToFifth, pool, population, 0, Whole(*c), c};
}

std::optional<GaSettingsBreak> PmxFromBreak(std::int32_t pmxFrom, std::int32_t jobCount) {
  GaSettings window;
  // The pmx1 rule also refuses a pmxFrom equal to the field's previous
  // pmxTo; a file has no previous value, so that one is set out of reach.
  window.pmxTo = -1;
  const auto c = Correction(CrossoverStartRule(IntToStr(pmxFrom), window, jobCount), FieldId::pmx1);
  if (!c) return std::nullopt;
  return GaSettingsBreak{Rule::pmxFromWithinJobs, pmxFrom, 0, jobCount, static_cast<std::int64_t>(jobCount) - 3, c};
}

std::optional<GaSettingsBreak> FindGaSettingsBreak(const GaSettings& settings,
                                                   const std::vector<std::int32_t>& jobCounts, GaSettingsCheck check) {
  if (auto broken = PopulationSizeBreak(settings.populationSize)) return broken;
  if (auto broken = GenerationCountBreak(settings.generationCount)) return broken;
  if (check == GaSettingsCheck::kWholeRun) {
    if (auto broken = ParentPoolBreak(settings.parentPoolSize, settings.populationSize)) return broken;
  } else if (ParentPoolBreak(settings.parentPoolSize, std::numeric_limits<std::int32_t>::max())) {
    // Checked against the largest population: refused is a pool that the
    // window would correct whatever the population.
    return GaSettingsBreak{Rule::poolFrom10ForSomePopulation, settings.parentPoolSize, 0, 0, 10, std::nullopt};
  }
  const std::int64_t pmxTo = static_cast<std::int64_t>(settings.pmxFrom) + 2;
  if (settings.pmxTo != pmxTo) return GaSettingsBreak{Rule::pmxToIsFromPlus2, settings.pmxTo, 0, 0, pmxTo, std::nullopt};
  for (const std::int32_t n : jobCounts) {
    if (auto broken = PmxFromBreak(settings.pmxFrom, n)) return broken;
  }
  return std::nullopt;
}

std::optional<std::string> BrokenGaSettingsRule(const GaSettings& settings, const std::vector<std::int32_t>& jobCounts,
                                                GaSettingsCheck check) {
  const std::optional<GaSettingsBreak> broken = FindGaSettingsBreak(settings, jobCounts, check);
  if (!broken) return std::nullopt;
  return EnglishBreakText(*broken);
}

}  // namespace sched
