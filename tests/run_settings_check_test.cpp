// The refusal of settings with which a run would index outside the
// population, and its message.

#include "solvers/run_settings_check.h"

#include "model/errors.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace sched {
namespace {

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
      EXPECT_THROW(CheckRunSettings(settings), SettingsError) << c.population << " " << c.pool;
    } else {
      EXPECT_NO_THROW(CheckRunSettings(settings)) << c.population << " " << c.pool;
    }
  }
  GaSettings settings;
  settings.populationSize = 2000;
  settings.parentPoolSize = 1000;
  try {
    CheckRunSettings(settings);
    ADD_FAILURE();
  } catch (const SettingsError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("pula rodzicielska"), std::string::npos) << message;
    EXPECT_NE(message.find("liczba osobników"), std::string::npos) << message;
    EXPECT_NE(message.find("3 · 1000 ≥ 2000"), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace sched
