/*
 * Computes the decomposition described in setting_effects.h. EffectFactorsOf finds the factors and
 * their distinct values. SettingEffectsOf gives each configuration a level per factor, refuses
 * anything but a full grid, then builds the main effects and the pair interactions. The main
 * deviations from the first pass feed the pair interactions, so the main effects must be built
 * before the pairs.
 */
#include "app/study/setting_effects.h"

#include "app/study/varied_settings_label.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sched {

namespace {

// Mean of the squares of `values`.
double MeanSquare(const std::vector<double>& values) {
  double sum = 0;
  for (const double v : values) sum += v * v;
  // An empty list gives 0 rather than dividing by zero.
  return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

}  // namespace

// Only a strictly larger share replaces the current best, so of equal shares the lower index wins.
std::size_t SettingEffects::MostImportant() const {
  std::size_t best = 0;
  for (std::size_t i = 1; i < main.size(); ++i) {
    if (main[i].share > main[best].share) best = i;
  }
  return best;
}

std::vector<EffectFactor> EffectFactorsOf(std::span<const GaSettings> configurations) {
  std::vector<EffectFactor> factors;
  if (configurations.empty()) return factors;
  // Several varied rows can map to one leader; only the first creates its factor, so the factors
  // keep the order of their first varied row.
  for (const GaSettingRow* row : VariedSettings(configurations)) {
    const GaSettingRow* leader = &LeaderOf(*row);
    const bool known =
        std::any_of(factors.begin(), factors.end(), [&](const EffectFactor& f) { return f.setting == leader; });
    if (known) continue;
    EffectFactor factor{leader, {}};
    // Values are read from the leader alone; sort then unique leave them distinct and increasing,
    // which the lower_bound below relies on.
    for (const GaSettings& s : configurations) factor.values.push_back(leader->get(s));
    std::sort(factor.values.begin(), factor.values.end());
    factor.values.erase(std::unique(factor.values.begin(), factor.values.end()), factor.values.end());
    factors.push_back(std::move(factor));
  }
  return factors;
}

std::optional<SettingEffects> SettingEffectsOf(std::span<const GaSettings> configurations,
                                               std::span<const double> values) {
  if (configurations.size() != values.size()) throw std::invalid_argument("SettingEffectsOf: sizes differ");
  if (configurations.size() < 2) return std::nullopt;
  // A NaN or infinity would spread through every mean, so there is no result.
  if (!std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); })) return std::nullopt;

  SettingEffects effects;
  effects.factors = EffectFactorsOf(configurations);
  const std::size_t k = effects.factors.size();
  // With no varied setting there is nothing to decompose.
  if (k == 0) return std::nullopt;

  // Each configuration's value indices; the grid must hold each combination once.
  std::vector<std::vector<std::size_t>> level(configurations.size(), std::vector<std::size_t>(k));
  std::size_t cells = 1;
  for (const EffectFactor& f : effects.factors) cells *= f.values.size();
  // The product of the value counts must equal the configuration count: 2 values times 3 values is
  // 6 cells and needs exactly 6 configurations. With equal counts, refusing any repeated cell
  // below means every cell is filled once.
  if (cells != configurations.size()) return std::nullopt;
  std::vector<bool> taken(cells, false);
  for (std::size_t c = 0; c < configurations.size(); ++c) {
    std::size_t cell = 0;
    for (std::size_t i = 0; i < k; ++i) {
      const EffectFactor& f = effects.factors[i];
      const std::int32_t value = f.setting->get(configurations[c]);
      level[c][i] = static_cast<std::size_t>(std::lower_bound(f.values.begin(), f.values.end(), value) -
                                             f.values.begin());
      // A mixed-radix index: with counts 2 and 3, levels (1, 2) give cell 1 * 3 + 2 = 5.
      cell = cell * f.values.size() + level[c][i];
    }
    if (taken[cell]) return std::nullopt;
    taken[cell] = true;
  }

  effects.cellValues.assign(values.begin(), values.end());
  // n equals the configuration count, because cells was checked against it above.
  const double n = static_cast<double>(cells);
  double sum = 0;
  for (const double v : values) sum += v;
  effects.grandMean = sum / n;
  std::vector<double> deviations;
  for (const double v : values) deviations.push_back(v - effects.grandMean);
  effects.variance = MeanSquare(deviations);
  // When V is 0 every share is 0 rather than a division by zero.
  const auto share = [&](double part) { return effects.variance > 0 ? part / effects.variance : 0.0; };

  // Main effects: on a full grid each value of a factor has cells / its count cells.
  std::vector<std::vector<double>> mainDeviation(k);
  double explained = 0;
  for (std::size_t i = 0; i < k; ++i) {
    const std::size_t count = effects.factors[i].values.size();
    std::vector<double> sums(count, 0);
    // cells equals the configuration count, so c runs over every configuration and its given
    // value.
    for (std::size_t c = 0; c < cells; ++c) sums[level[c][i]] += values[c];
    MainEffect effect;
    for (const double s : sums) {
      // On the full grid each value of the factor covers n / count cells: with 6 cells and 3
      // values, each sum is divided by 2.
      effect.means.push_back(s / (n / static_cast<double>(count)));
      mainDeviation[i].push_back(effect.means.back() - effects.grandMean);
    }
    // This is V_i; it is also summed into explained for the rest share.
    const double part = MeanSquare(mainDeviation[i]);
    explained += part;
    effect.share = share(part);
    effects.main.push_back(std::move(effect));
  }

  for (std::size_t i = 0; i < k; ++i) {
    for (std::size_t j = i + 1; j < k; ++j) {
      const std::size_t ci = effects.factors[i].values.size(), cj = effects.factors[j].values.size();
      PairEffect pair{i, j, std::vector<std::vector<double>>(ci, std::vector<double>(cj, 0)), 0};
      // Each (v, w) entry first adds up its cells' values and is divided below by the n / (ci *
      // cj) cells each pair holds.
      for (std::size_t c = 0; c < cells; ++c) pair.means[level[c][i]][level[c][j]] += values[c];
      const double perCell = n / static_cast<double>(ci * cj);
      std::vector<double> interaction;
      for (std::size_t v = 0; v < ci; ++v) {
        for (std::size_t w = 0; w < cj; ++w) {
          pair.means[v][w] /= perCell;
          // The main deviations already leave out m, so subtracting both deviations and m leaves
          // the interaction f_ij(v, w).
          interaction.push_back(pair.means[v][w] - mainDeviation[i][v] - mainDeviation[j][w] - effects.grandMean);
        }
      }
      const double part = MeanSquare(interaction);
      explained += part;
      pair.share = share(part);
      effects.pairs.push_back(std::move(pair));
    }
  }
  // The rest, no less than 0 for rounding.
  effects.restShare = effects.variance > 0 ? std::max(0.0, 1 - explained / effects.variance) : 0.0;
  return effects;
}

}  // namespace sched
