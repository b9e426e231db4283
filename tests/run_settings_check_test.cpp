// The refusal of settings with which a run would index outside the
// population, and its message.

#include "solvers/run_settings_check.h"

#include "app/settings_refusal_text.h"

#include "model/errors.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace sched {
namespace {

// A setting is refused when the population is below 2, the pool is negative, or three pools reach
// the population: 3 · 1666 = 4998 passes 5000, but 3 · 1667 = 5001 does not. An INT32_MAX pool is
// refused although three of them overflow 32 bits.
TEST(CheckRunSettings, RefusesSettingsThatIndexOutsideThePopulation) {
  struct Case {
    std::int32_t population, pool;
    bool refused;
  } cases[] = {
      {5000, 1000, false}, {5000, 1666, false}, {5000, 1667, true}, {3001, 1000, false}, {3000, 1000, true},
      {50, 10, false},     {2, 0, false},       {1, 0, true},       {0, 0, true},        {5000, -2, true},
      {-3, 0, true},       {INT32_MAX, INT32_MAX / 3, false},     {INT32_MAX, INT32_MAX, true},
  };
  for (const Case& c : cases) {
    GaSettings settings;
    settings.populationSize = c.population;
    settings.parentPoolSize = c.pool;
    if (c.refused) {
      // Only the thrown type is checked here; the refusal and its wording are the next test's
      // concern.
      EXPECT_THROW(CheckRunSettings(settings), SettingsError) << c.population << " " << c.pool;
    } else {
      EXPECT_NO_THROW(CheckRunSettings(settings)) << c.population << " " << c.pool;
    }
  }
}

// The refusal names its rule and numbers; the window words it in Polish (the
// error's message), the command line and study files in English.
TEST(CheckRunSettings, RefusalIsTypedAndWordedByEachFrontEnd) {
  using Rule = SettingsRefusal::Rule;
  // Each case pairs the numbers with the rule it breaks and its two wordings: Polish from the
  // thrown error, English from EnglishRefusalText.
  struct Case {
    std::int32_t population, pool;
    Rule rule;
    std::string polish, english;
  } cases[] = {
      {5000, -2, Rule::poolNotNegative,
       "Nie można uruchomić algorytmu genetycznego: pula rodzicielska (-2) nie może być ujemna.",
       "the genetic algorithm cannot run: the parent pool (-2) cannot be negative"},
      {2000, 1000, Rule::threePoolsBelowPopulation,
       "Nie można uruchomić algorytmu genetycznego: potrójna pula rodzicielska musi być mniejsza niż początkowa "
       "liczba osobników (3 · 1000 ≥ 2000). Zmień pulę rodzicielską lub liczbę osobników.",
       "the genetic algorithm cannot run: three times the parent pool must be less than the population "
       "(3 * 1000 >= 2000)"},
      {1, 0, Rule::populationAtLeastTwo,
       "Nie można uruchomić algorytmu genetycznego: początkowa liczba osobników (1) musi wynosić co najmniej 2.",
       "the genetic algorithm cannot run: the population (1) must be at least 2"},
  };
  for (const Case& c : cases) {
    GaSettings settings;
    settings.populationSize = c.population;
    settings.parentPoolSize = c.pool;
    // The fields go in the order rule, pool, population. Each case breaks one rule only: pool -2
    // gives 3 · -2, which is below 5000, so only the sign rule is named.
    const SettingsRefusal expected{c.rule, c.pool, c.population};
    EXPECT_EQ(FindSettingsRefusal(settings), expected) << c.english;
    EXPECT_EQ(EnglishRefusalText(expected), c.english);
    // CheckRunSettings must throw a RunSettingsError that carries the same refusal and the Polish
    // text; if nothing is thrown, the case fails.
    try {
      CheckRunSettings(settings);
      ADD_FAILURE() << c.english;
    } catch (const RunSettingsError& e) {
      EXPECT_EQ(e.Refusal(), expected);
      EXPECT_EQ(e.Message(), c.polish);
    }
  }
  // Default settings break no rule, so FindSettingsRefusal returns an empty optional.
  GaSettings fine;
  EXPECT_EQ(FindSettingsRefusal(fine), std::nullopt);
}

}  // namespace
}  // namespace sched
