#pragma once
// How much each varied setting of a study's grid moves a configuration's
// value (the mean gap, or the mean Cmax without the optimum), as a
// functional ANOVA over the full grid of cell means:
//
// 1. Factors: the settings that differ between the configurations, each
//    named by its leading row of the settings table (pmxFrom carries pmxTo),
//    with its distinct values in increasing order.
// 2. The configurations must form the full grid: every combination of the
//    factors' values exactly once (else there is no decomposition).
// 3. With y the cell values and m their grand mean:
//    main effect of factor i at value v:  f_i(v) = mean of y where x_i = v, less m;
//    interaction of i and j at (v, w):    f_ij(v, w) = mean of y where x_i = v and x_j = w,
//                                         less f_i(v), f_j(w) and m.
//    Variances: V = mean of (y − m)², V_i = mean over v of f_i(v)², V_ij =
//    mean over (v, w) of f_ij(v, w)². On a full grid these are orthogonal,
//    so V = Σ V_i + Σ V_ij + the rest (interactions of three and more
//    factors). Shares are V_i / V, V_ij / V and rest / V, summing to 1; all
//    are 0 when every cell holds the same value.

#include "app/ga_settings_table.h"
#include "solvers/ga_settings.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace sched {

struct EffectFactor {
  const GaSettingRow* setting = nullptr;  // a leading row
  std::vector<std::int32_t> values;       // distinct, increasing
};

struct MainEffect {
  std::vector<double> means;  // per value of the factor: mean of y there
  double share = 0;           // V_i / V
};

struct PairEffect {
  std::size_t first = 0, second = 0;       // factor indices, first < second
  std::vector<std::vector<double>> means;  // [value of first][value of second]: mean of y there
  double share = 0;                        // V_ij / V
};

struct SettingEffects {
  std::vector<EffectFactor> factors;
  std::vector<double> cellValues;  // per configuration, as given
  double grandMean = 0;
  double variance = 0;          // V
  std::vector<MainEffect> main;  // per factor
  std::vector<PairEffect> pairs;  // (0,1), (0,2), ..., (1,2), ...
  double restShare = 0;

  // The factor with the largest main share (the first of ties).
  std::size_t MostImportant() const;
};

// The factors of `configurations`: the leading rows whose values (or a
// follower's) differ, in the table's order, with their distinct values.
std::vector<EffectFactor> EffectFactorsOf(std::span<const GaSettings> configurations);

// Effects of the settings over configurations and their values (one each;
// std::invalid_argument for sizes that differ). None when no setting
// differs, a value is not finite, or the configurations are not the full
// grid of the factors' values.
std::optional<SettingEffects> SettingEffectsOf(std::span<const GaSettings> configurations,
                                               std::span<const double> values);

}  // namespace sched
