// Effects of the settings over a study's grid: the functional ANOVA on grids
// worked by hand (additive effects leave no interaction; a pure interaction
// has no main effect; a three-way term is the rest; shares sum to 1), the
// grids it refuses, and the SVG plots of the effects and of the
// configurations in parallel coordinates.

#include "app/study/effect_plots_svg.h"
#include "app/study/setting_effects.h"
#include "app/study/svg_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace sched {
namespace {

using Values = std::map<std::string, std::int32_t>;

// Starts from the default settings and sets each key through its row with SetWithFollowers, so
// setting pmxFrom moves pmxTo with it. Each key must name a row, since the row found is
// dereferenced; an empty map leaves the defaults.
GaSettings SettingsOf(const Values& values) {
  GaSettings settings;
  for (const auto& [key, value] : values) SetWithFollowers(settings, *GaSettingRowOf(key), value);
  return settings;
}

// Configuration i is scored by values[i]; tests edit one vector alone to break the grid, or both
// in step to reorder it.
struct Grid {
  std::vector<GaSettings> configurations;
  std::vector<double> values;
  void Add(const Values& settings, double value) {
    configurations.push_back(SettingsOf(settings));
    values.push_back(value);
  }
};

// Main, pair and rest shares together; for a full grid they total 1 within rounding.
double SumOfShares(const SettingEffects& e) {
  double sum = e.restShare;
  for (const MainEffect& m : e.main) sum += m.share;
  for (const PairEffect& p : e.pairs) sum += p.share;
  return sum;
}

std::size_t CountOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The line of `text` that holds `part`, or "".
std::string LineOf(const std::string& text, const std::string& part) {
  // If part lies on the first line, rfind returns npos and adding 1 wraps it to 0; on the last
  // line, find returns npos and substr takes the rest of the text.
  const std::size_t at = text.find(part);
  if (at == std::string::npos) return {};
  const std::size_t begin = text.rfind('\n', at) + 1;
  return text.substr(begin, text.find('\n', at) - begin);
}

// population 100/200 adds 0/2, mutation 5/10/20 adds 0/3/6, nothing else:
// V_pop = 1, V_mut = (9 + 0 + 9) / 3 = 6, V = 7.
TEST(SettingEffects, AdditiveEffectsLeaveNoInteraction) {
  // The values are added out of order, 200 before 100 and 20 before 5, yet the factors come back
  // with their values sorted.
  Grid grid;
  for (const auto& [population, a] : {std::pair{200, 2.0}, {100, 0.0}}) {
    for (const auto& [mutation, b] : {std::pair{20, 6.0}, {5, 0.0}, {10, 3.0}}) {
      grid.Add({{"populationSize", population}, {"mutationPerMille", mutation}}, 10 + a + b);
    }
  }
  const auto effects = SettingEffectsOf(grid.configurations, grid.values);
  ASSERT_TRUE(effects);
  ASSERT_EQ(effects->factors.size(), 2u);
  EXPECT_EQ(effects->factors[0].setting->key, "populationSize");
  EXPECT_EQ(effects->factors[0].values, (std::vector<std::int32_t>{100, 200}));
  EXPECT_EQ(effects->factors[1].setting->key, "mutationPerMille");
  EXPECT_EQ(effects->factors[1].values, (std::vector<std::int32_t>{5, 10, 20}));
  // The mean of a is 1 and the mean of b is 3, so the grand mean is 14. Variances divide by the
  // cell count, so 1 + 6 gives 7 with nothing left over.
  EXPECT_DOUBLE_EQ(effects->grandMean, 14);
  EXPECT_DOUBLE_EQ(effects->variance, 7);
  // Population 100 averages 10 + 0 + 3 = 13, and 200 gives 15; mutation 5 averages 10 + 1 + 0 =
  // 11, then 14 and 17.
  EXPECT_EQ(effects->main[0].means, (std::vector<double>{13, 15}));
  EXPECT_EQ(effects->main[1].means, (std::vector<double>{11, 14, 17}));
  EXPECT_NEAR(effects->main[0].share, 1.0 / 7, 1e-12);
  EXPECT_NEAR(effects->main[1].share, 6.0 / 7, 1e-12);
  ASSERT_EQ(effects->pairs.size(), 1u);
  EXPECT_NEAR(effects->pairs[0].share, 0, 1e-12);
  // Pair means are indexed by each factor's sorted values: 10 + 2 + 6 = 18.
  EXPECT_EQ(effects->pairs[0].means[1][2], 18);  // population 200, mutation 20
  EXPECT_NEAR(effects->restShare, 0, 1e-12);
  // MostImportant gives the index of the largest main share: here mutation's 6/7 beats
  // population's 1/7.
  EXPECT_EQ(effects->MostImportant(), 1u);
}

// Cells [[1, 3], [2, 8]]: mean 3.5, population means 2 and 5 (V 2.25),
// mutation means 1.5 and 5.5 (V 4), interaction ±1 (V 1), V = 29/4.
TEST(SettingEffects, TwoByTwoWorkedByHand) {
  Grid grid;
  grid.Add({{"populationSize", 100}, {"mutationPerMille", 5}}, 1);
  grid.Add({{"populationSize", 100}, {"mutationPerMille", 10}}, 3);
  grid.Add({{"populationSize", 200}, {"mutationPerMille", 5}}, 2);
  grid.Add({{"populationSize", 200}, {"mutationPerMille", 10}}, 8);
  const auto effects = SettingEffectsOf(grid.configurations, grid.values);
  ASSERT_TRUE(effects);
  // The cell deviations -2.5, -0.5, -1.5 and 4.5 square to 6.25, 0.25, 2.25 and 20.25, which
  // average 29/4.
  EXPECT_DOUBLE_EQ(effects->variance, 7.25);
  EXPECT_NEAR(effects->main[0].share, 9.0 / 29, 1e-12);
  EXPECT_NEAR(effects->main[1].share, 16.0 / 29, 1e-12);
  EXPECT_NEAR(effects->pairs[0].share, 4.0 / 29, 1e-12);
  EXPECT_NEAR(effects->restShare, 0, 1e-12);
  EXPECT_NEAR(SumOfShares(*effects), 1, 1e-12);
}

// 2 × 2 × 2 in ±1 coding (first value -1): y = c1·x1 + c2·x1·x2 + c3·x1·x2·x3.
TEST(SettingEffects, ThreeFactorsSplitIntoMainPairsAndRest) {
  // With ±1 coding on a balanced grid, each product term adds its coefficient squared to the
  // variance. For "all three" the variance is 4 + 1 + 1 = 6, with shares 4/6, 1/6 and 1/6.
  struct Case {
    const char* name;
    double main, pair, triple;
    double mainShare, pairShare, restShare;
  };
  for (const Case& c : {Case{"pure interaction", 0, 1, 0, 0, 1, 0}, Case{"three-way only", 0, 0, 2, 0, 0, 1},
                        Case{"main and three-way", 1, 0, 1, 0.5, 0, 0.5},
                        Case{"all three", 2, 1, 1, 4.0 / 6, 1.0 / 6, 1.0 / 6}}) {
    SCOPED_TRACE(c.name);
    Grid grid;
    for (const int x1 : {-1, 1}) {
      for (const int x2 : {-1, 1}) {
        for (const int x3 : {-1, 1}) {
          // The -1 level is each setting's smaller value, so it sorts first, as the factors'
          // values do.
          grid.Add({{"populationSize", x1 < 0 ? 100 : 200},
                    {"generationCount", x2 < 0 ? 20 : 40},
                    {"mutationPerMille", x3 < 0 ? 5 : 10}},
                   5 + c.main * x1 + c.pair * x1 * x2 + c.triple * x1 * x2 * x3);
        }
      }
    }
    const auto effects = SettingEffectsOf(grid.configurations, grid.values);
    ASSERT_TRUE(effects);
    ASSERT_EQ(effects->factors.size(), 3u);
    ASSERT_EQ(effects->pairs.size(), 3u);
    // Pairs come in factor order, (0, 1) first; generationCount is factor 1 here, so pairs[0] is
    // population × generations.
    EXPECT_EQ(effects->pairs[0].first, 0u);
    EXPECT_EQ(effects->pairs[0].second, 1u);
    EXPECT_NEAR(effects->main[0].share, c.mainShare, 1e-12);
    // x2 and x3 enter only inside products, which average to 0 over the other factors, so neither
    // has a main effect.
    EXPECT_NEAR(effects->main[1].share, 0, 1e-12);
    EXPECT_NEAR(effects->main[2].share, 0, 1e-12);
    EXPECT_NEAR(effects->pairs[0].share, c.pairShare, 1e-12);  // population × generations
    EXPECT_NEAR(effects->pairs[1].share, 0, 1e-12);
    EXPECT_NEAR(effects->pairs[2].share, 0, 1e-12);
    EXPECT_NEAR(effects->restShare, c.restShare, 1e-12);
    EXPECT_NEAR(SumOfShares(*effects), 1, 1e-12);
  }
}

TEST(SettingEffects, OrderOfConfigurationsDoesNotMatter) {
  Grid grid;
  // Nine cells of a 3 × 3 grid: pool 10, 20 or 30 from i / 3, and pmxFrom 0, 1 or 2 from i % 3.
  const std::vector<double> cells{4, 7, 1, 9, 3, 3, 8, 2, 6};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    grid.Add({{"parentPoolSize", 10 + 10 * static_cast<int>(i / 3)}, {"pmxFrom", static_cast<int>(i % 3)}}, cells[i]);
  }
  const auto forward = SettingEffectsOf(grid.configurations, grid.values);
  std::reverse(grid.configurations.begin(), grid.configurations.end());
  std::reverse(grid.values.begin(), grid.values.end());
  const auto backward = SettingEffectsOf(grid.configurations, grid.values);
  ASSERT_TRUE(forward && backward);
  // pmxTo follows pmxFrom: one factor named by its leader.
  ASSERT_EQ(forward->factors.size(), 2u);
  EXPECT_EQ(forward->factors[1].setting->key, "pmxFrom");
  for (std::size_t i = 0; i < 2; ++i) EXPECT_NEAR(forward->main[i].share, backward->main[i].share, 1e-12);
  EXPECT_NEAR(forward->pairs[0].share, backward->pairs[0].share, 1e-12);
  EXPECT_NEAR(SumOfShares(*forward), 1, 1e-12);
  // Row 10 reads 4, 7, 1 and row 20 reads 9, 3, 3; the gap between rows changes from column to
  // column, so part of the variance is interaction.
  EXPECT_GT(forward->pairs[0].share, 0);
}

TEST(SettingEffects, EqualCellsHaveNoShares) {
  Grid grid;
  for (const int population : {100, 200}) grid.Add({{"populationSize", population}}, 3);
  const auto effects = SettingEffectsOf(grid.configurations, grid.values);
  ASSERT_TRUE(effects);
  // With zero variance, every share is expected to be exactly 0.
  EXPECT_EQ(effects->variance, 0);
  EXPECT_EQ(effects->main[0].share, 0);
  EXPECT_EQ(effects->restShare, 0);
}

TEST(SettingEffects, RefusesWhatIsNotAFullGrid) {
  // Each call returns a fresh full 2 × 2 grid; its values 1, 2, 3 and 5 differ, so there is
  // variance to split.
  const auto full = [] {
    Grid grid;
    for (const int population : {100, 200}) {
      for (const int mutation : {5, 10}) grid.Add({{"populationSize", population}, {"mutationPerMille", mutation}}, 1);
    }
    grid.values = {1, 2, 3, 5};
    return grid;
  };
  ASSERT_TRUE(SettingEffectsOf(full().configurations, full().values));

  Grid missing = full();
  missing.configurations.pop_back();
  missing.values.pop_back();
  EXPECT_FALSE(SettingEffectsOf(missing.configurations, missing.values));

  Grid twice = full();
  twice.configurations[3] = twice.configurations[0];
  // Configuration 3 now repeats (100, 5), and (200, 10) is added back, so every cell is present
  // but one of them twice.
  twice.Add({{"populationSize", 200}, {"mutationPerMille", 10}}, 1);
  EXPECT_FALSE(SettingEffectsOf(twice.configurations, twice.values));  // 5 configurations for 4 cells

  Grid repeated = full();
  repeated.configurations[3] = repeated.configurations[0];  // 4 configurations, one cell twice
  EXPECT_FALSE(SettingEffectsOf(repeated.configurations, repeated.values));

  Grid notFinite = full();
  notFinite.values[2] = std::nan("");
  EXPECT_FALSE(SettingEffectsOf(notFinite.configurations, notFinite.values));

  Grid same;
  // Two default configurations vary no setting, so there is no factor to split by; the grid is
  // refused even though its values differ.
  same.Add({}, 1);
  same.Add({}, 2);
  EXPECT_FALSE(SettingEffectsOf(same.configurations, same.values));

  Grid sizes = full();
  sizes.values.pop_back();
  // Unequal lengths throw, unlike the grids above, which are refused with an empty result.
  EXPECT_THROW(SettingEffectsOf(sizes.configurations, sizes.values), std::invalid_argument);
}

Grid ThreeByThree() {
  Grid grid;
  for (const int population : {100, 200, 400}) {
    for (const int mutation : {5, 10, 20}) {
      // For example, (100, 20) gives 0.5 + 10 + 0.2 = 10.7, the largest value, and (400, 5) gives
      // 0.5 + 2.5 + 0.05 = 3.05, the least.
      grid.Add({{"populationSize", population}, {"mutationPerMille", mutation}},
               0.5 + 1000.0 / population + mutation / 100.0);
    }
  }
  return grid;
}

TEST(EffectPlotsSvg, MainEffectsAndInteractions) {
  const Grid grid = ThreeByThree();
  const auto effects = SettingEffectsOf(grid.configurations, grid.values);
  ASSERT_TRUE(effects);
  const std::string main = MainEffectsSvg(*effects, "mean gap %");
  EXPECT_EQ(main.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
  EXPECT_EQ(main.substr(main.size() - 7), "</svg>\n");
  // One panel and one effect line per factor, each tagged with its setting key.
  EXPECT_EQ(CountOf(main, "class=\"panel\""), 2u);
  EXPECT_NE(main.find("data-setting=\"populationSize\""), std::string::npos);
  EXPECT_NE(main.find("data-setting=\"mutationPerMille\""), std::string::npos);
  EXPECT_EQ(CountOf(main, "class=\"effect-line\""), 2u);
  EXPECT_NE(main.find(">mutation (‰) ("), std::string::npos);
  // Numbers with a dot whatever the locale: the population's share to one decimal.
  const std::string share = ">population (" + FixedText(effects->main[0].share * 100, 1) + " %)</text>";
  EXPECT_NE(main.find(share), std::string::npos) << share;
  EXPECT_NE(share.find('.'), std::string::npos);
  EXPECT_EQ(main.find("points=\"\""), std::string::npos);

  const std::string interactions = InteractionsSvg(*effects, "mean gap %");
  EXPECT_EQ(CountOf(interactions, "class=\"panel\""), 1u);
  // The single pair gets one panel, with one line per value of the second factor, mutation; its
  // three values appear as data-level attributes.
  EXPECT_EQ(CountOf(interactions, "class=\"interaction-line\""), 3u);
  for (const char* level : {"data-level=\"5\"", "data-level=\"10\"", "data-level=\"20\""}) {
    EXPECT_NE(interactions.find(level), std::string::npos) << level;
  }
  Grid single;
  // A lone factor has no pair, so InteractionsSvg throws; SettingEffectsOf must succeed here, as
  // its result is dereferenced.
  for (const int population : {100, 200}) single.Add({{"populationSize", population}}, population);
  EXPECT_THROW(InteractionsSvg(*SettingEffectsOf(single.configurations, single.values), "gap"),
               std::invalid_argument);
}

TEST(EffectPlotsSvg, ParallelCoordinatesColourByValue) {
  Grid grid = ThreeByThree();
  // Configuration 4, (200, 10), gets no value: it is still drawn, with data-value "none" and a
  // grey stroke.
  grid.values[4] = std::nan("");
  const std::string svg = ParallelCoordinatesSvg(grid.configurations, grid.values, "mean gap %");
  EXPECT_EQ(CountOf(svg, "class=\"configuration-line\""), 9u);
  // Two setting axes and the value's.
  EXPECT_EQ(CountOf(svg, "<line class=\"axis\""), 3u);
  // Population 400, mutation 5 (configuration 6) is the least: blue; population
  // 100, mutation 20 (configuration 2) the largest: red.
  EXPECT_NE(LineOf(svg, "data-configuration=\"6\"").find("stroke=\"#2c7bb6\""), std::string::npos);
  EXPECT_NE(LineOf(svg, "data-configuration=\"2\"").find("stroke=\"#d7191c\""), std::string::npos);
  // Values are written with six decimals, so 10.7 appears as 10.700000.
  EXPECT_NE(LineOf(svg, "data-configuration=\"2\"").find("data-value=\"10.700000\""), std::string::npos);
  EXPECT_NE(svg.find("data-configuration=\"4\" data-value=\"none\""), std::string::npos);
  EXPECT_NE(LineOf(svg, "data-configuration=\"4\"").find("stroke=\"#bbbbbb\""), std::string::npos);
  EXPECT_THROW(ParallelCoordinatesSvg({}, {}, "gap"), std::invalid_argument);
}

}  // namespace
}  // namespace sched
