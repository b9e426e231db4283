#include "app/settings_texts.h"

#include "app/conversions.h"
#include "app/field_rules.h"

namespace sched {

std::vector<SettingCorrection> ApplySettingsTexts(const SettingsTexts& texts, GaSettings& settings,
                                                  std::int32_t jobCount) {
  GaSettings result = settings;
  struct Asked {
    const char* setting;
    std::string text;
    std::int32_t value;
    std::int32_t GaSettings::*field;
  };
  std::vector<Asked> asked;
  const auto note = [&](const char* setting, const std::optional<std::string>& text, std::int32_t GaSettings::*field) {
    if (text) asked.push_back({setting, *text, StrToInt(*text), field});
  };
  // Every text is converted before any rule runs, so a bad one changes nothing.
  note("populationSize", texts.populationSize, &GaSettings::populationSize);
  note("generationCount", texts.generationCount, &GaSettings::generationCount);
  note("parentPoolSize", texts.parentPoolSize, &GaSettings::parentPoolSize);
  note("pmxFrom", texts.pmxFrom, &GaSettings::pmxFrom);
  note("pmxTo", texts.pmxTo, &GaSettings::pmxTo);
  note("mutationPerMille", texts.mutationPerMille, &GaSettings::mutationPerMille);

  std::optional<std::string> pool = texts.parentPoolSize;
  if (texts.populationSize && !pool) {
    pool = IntToStr(result.parentPoolSize);
    asked.push_back({"parentPoolSize", *pool, result.parentPoolSize, &GaSettings::parentPoolSize});
  }
  if (texts.populationSize) PopulationSizeRule(*texts.populationSize, result);
  if (texts.generationCount) GenerationCountRule(*texts.generationCount, result);
  if (pool) ParentPoolRule(*pool, result);
  if (texts.pmxFrom) CrossoverStartRule(*texts.pmxFrom, result, jobCount);
  if (texts.pmxTo) CrossoverEndRule(*texts.pmxTo, result, jobCount);
  if (texts.mutationPerMille) MutationChanceRule(*texts.mutationPerMille, result);

  std::vector<SettingCorrection> corrections;
  for (const Asked& a : asked) {
    if (result.*a.field != a.value) corrections.push_back({a.setting, a.text, result.*a.field});
  }
  settings = result;
  return corrections;
}

}  // namespace sched
