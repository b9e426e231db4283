#pragma once
// Genetic algorithm settings given as texts from outside the window (the
// command line), put through the rules of the window's parameter fields as
// if each text were typed into its field and the field left, in the
// window's order: population, generations, pool, first and second crossover
// point, mutation. A setting whose text is absent keeps its value; when the
// population is given but the pool is not, the pool's rule still runs on the
// pool in force (as when tabbing through the fields), so that the pool stays
// within its bound for the new population.

#include "solvers/ga_settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sched {

struct SettingsTexts {
  std::optional<std::string> populationSize;
  std::optional<std::string> generationCount;
  std::optional<std::string> parentPoolSize;
  std::optional<std::string> pmxFrom;
  std::optional<std::string> pmxTo;
  std::optional<std::string> mutationPerMille;
};

// A setting that ended different from what was asked for (or, for the pool
// not given, from what it was).
struct SettingCorrection {
  std::string setting;  // name of the setting: "populationSize", ...
  std::string asked;    // the text given, or the value in force as text
  std::int32_t value;   // the value the rules left
  bool operator==(const SettingCorrection&) const = default;
};

// Applies the texts to `settings` for `jobCount` jobs. Throws EConvertError
// (the field's message) for a text that is no integer; `settings` is then
// unchanged.
std::vector<SettingCorrection> ApplySettingsTexts(const SettingsTexts& texts, GaSettings& settings,
                                                  std::int32_t jobCount);

}  // namespace sched
