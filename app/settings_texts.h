#pragma once
// Genetic algorithm settings given as texts from outside the window (the
// command line), put through the value rules of the window's parameter
// fields (ga_settings_table.h) as if each text were typed into its field and
// the field left, in the table's order: population, generations, pool,
// first and second crossover point, mutation. A setting whose text is absent
// keeps its value; when a setting that another's rule depends on is given
// but that other is not (the population, and the pool), the other's rule
// still runs on the value in force (as when tabbing through the fields), so
// that the pool stays within its bound for the new population.

#include "solvers/ga_settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sched {

// One text per row of GaSettingRows(), in its order. (Not the study
// editor's SettingsTexts, study_edit.h: those are lists of values.)
struct GaSettingsTexts {
  GaSettingsTexts();
  std::vector<std::optional<std::string>> byRow;
  // The text of the row named `key` (which must exist).
  std::optional<std::string>& operator[](std::string_view key);
  const std::optional<std::string>& operator[](std::string_view key) const;
};

// A setting that ended different from what was asked for (or, for the pool
// not given, from what it was).
struct SettingCorrection {
  std::string setting;  // name of the setting: "populationSize", ...
  std::string asked;    // the text given, or the value in force as text
  std::int32_t value;   // the value the rules left
  bool given = true;    // false: the text was not given, the value in force was checked
  bool operator==(const SettingCorrection&) const = default;
};

// Applies the texts to `settings` for `jobCount` jobs. Throws EConvertError
// (the field's message) for a text that is no integer; `settings` is then
// unchanged.
std::vector<SettingCorrection> ApplySettingsTexts(const GaSettingsTexts& texts, GaSettings& settings,
                                                  std::int32_t jobCount);

}  // namespace sched
